#pragma once
// The body relay of EnemyA3. Its clips switch the three hit boxes: Enb1 / Dis1 the swing's `obj1`,
// Enb2 / Dis2 the second swing's `obj_Atk2` (the relay's obj2), Enb3 / Dis3 the combo's `obj_Pose1`
// (its obj3); CompleteState goes straight to the enemy.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyA3;

class BodyA3 : public BodyEnemy {
 public:
  engine::Ref<engine::GameObject>& obj_Atk2 = obj2;
  engine::Ref<engine::GameObject>& obj_Pose1 = obj3;
  engine::Ref<EnemyA3> enemyA3;
  void CompleteState() override;
};

}  // namespace game
