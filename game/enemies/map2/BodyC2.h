#pragma once
// The body relay of EnemyC2: Enb1..Dis5 switch the five hit boxes, DisObj all five, CompleteState
// ends the enemy's state and Anim_Run ends the run wind-up.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyC2;

class BodyC2 : public BodyEnemy {
 public:
  engine::Ref<engine::GameObject> obj5;
  engine::Ref<EnemyC2> enemyC2;
  void Enb5() {
    if (obj5) obj5->SetActive(true);
  }
  void Dis5() {
    if (obj5) obj5->SetActive(false);
  }
  void DisObj() override;
  void CompleteState() override;
  void Anim_Run();

  ENGINE_METHODS(BodyC2, BodyEnemy, ENGINE_METHOD(Enb5), ENGINE_METHOD(Dis5), ENGINE_METHOD(Anim_Run))
};

}  // namespace game
