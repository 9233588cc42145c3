#pragma once
// The body relay of EnemyA7: its swing clips switch obj2..obj4 (Enb2 / Dis2 and so on), the throw
// clip throws through SetBoom, and every attack clip ends with CompleteState.
#include "game/enemies/common/BodyEnemy.h"

namespace game {

class EnemyA7;

class BodyA7 : public BodyEnemy {
 public:
  engine::Ref<EnemyA7> enemyA7;
  void SetBoom();
  void CompleteState() override;

  ENGINE_METHODS(BodyA7, BodyEnemy, ENGINE_METHOD(SetBoom))
};

}  // namespace game
