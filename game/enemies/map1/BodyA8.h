#pragma once
// The body relay of EnemyA8: the swing clip switches `obj1` (Enb1 / Dis1), the throw clip throws
// through SetKnife, and both end with CompleteState.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyA8;

class BodyA8 : public BodyEnemy {
 public:
  engine::Ref<EnemyA8> enemyA8;
  void SetKnife();
  void CompleteState() override;

  ENGINE_METHODS(BodyA8, BodyEnemy, ENGINE_METHOD(SetKnife))
};

}  // namespace game
