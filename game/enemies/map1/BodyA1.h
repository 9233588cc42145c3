#pragma once
// The body relay of EnemyA1: its clips switch the three hit boxes through obj1..obj3 and end their
// state with CompleteState, which goes straight to the enemy (not through the dispatcher).
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyA1;

class BodyA1 : public BodyEnemy {
 public:
  engine::Ref<EnemyA1> enemyA1;
  void CompleteState() override;
};

}  // namespace game
