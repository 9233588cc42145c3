#pragma once
// The body relay of EnemyC1: Enb1..Dis3 switch the three hit boxes, DisObj all of them,
// CompleteState ends the enemy's state and Set_Bullet plays the shot's sound and fires it.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyC1;

class BodyC1 : public BodyEnemy {
 public:
  engine::Ref<EnemyC1> enemyC1;
  void CompleteState() override;
  void Set_Bullet();

  ENGINE_METHODS(BodyC1, BodyEnemy, ENGINE_METHOD(Set_Bullet))
};

}  // namespace game
