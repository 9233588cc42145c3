#pragma once
// The body relay of EnemyA2: its clips switch the three attack hit boxes through obj1..obj3 and end
// their state with CompleteState, which goes straight to the enemy.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyA2;

class BodyA2 : public BodyEnemy {
 public:
  engine::Ref<EnemyA2> enemyA2;
  void CompleteState() override;
};

}  // namespace game
