#pragma once
// The body relay of EnemyC4 (and EnemyC7): Set_Bullet fires a volley; CompleteState ends the
// attack at every `completeEvery`-th call (3 for EnemyC4, 1 for EnemyC7), counted in `countAttack`;
// DisObj switches nothing.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyC4;

class BodyC4 : public BodyEnemy {
 public:
  engine::Ref<EnemyC4> enemyC4;
  int countAttack = 0;
  int completeEvery = 3;
  void CompleteState() override;
  void Set_Bullet();

  ENGINE_METHODS(BodyC4, BodyEnemy, ENGINE_METHOD(Set_Bullet))
};

}  // namespace game
