#pragma once
// The body relay of EnemyC8: its clips switch the three melee hit boxes through obj1..obj3, end
// their state, and end the charge's hold (End_Hulk).
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyC8;

class BodyC8 : public BodyEnemy {
 public:
  engine::Ref<EnemyC8> enemyC8;
  void CompleteState() override;
  void End_Hulk();

  ENGINE_METHODS(BodyC8, BodyEnemy, ENGINE_METHOD(End_Hulk))
};

}  // namespace game
