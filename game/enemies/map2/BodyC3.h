#pragma once
// The body relay of EnemyC3: Enb1..Dis4 switch the four hit boxes, DisObj all four, CompleteState
// ends the enemy's state (the attack clips and the block clip).
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyC3;

class BodyC3 : public BodyEnemy {
 public:
  engine::Ref<EnemyC3> enemyC3;
  void CompleteState() override;
};

}  // namespace game
