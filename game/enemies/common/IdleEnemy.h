#pragma once
// The idle timer of an animator-driven enemy: enabled by the enemy's idle state, it waits its delay
// in game time, then completes the state through the dispatcher and switches itself off.
#include "engine/core/GameObject.h"

namespace game {

class ManagerStateEnemy;

class IdleEnemy : public engine::Behaviour {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  float timerUpCount = 0;
  float timerUpDelay = 1;
  bool istimerUp = false;

  void OnCreate() override;
  void OnUpdate() override;
  /// Arms the timer for `timer` seconds; the enemy enables the component after.
  void SetTimeCheckUp(float timer);
};

}  // namespace game
