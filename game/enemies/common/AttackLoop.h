#pragma once
// Starts an attack every `timerDelay` seconds of game time, but never while the hero is reviving:
// the count goes on meanwhile, so the attack comes on the first frame after the revival.
#include "engine/core/GameObject.h"

namespace game {

class ManagerStateEnemy;

class AttackLoop : public engine::Behaviour {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  float timerCount = 0;
  float timerDelay = 2.5f;
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace game
