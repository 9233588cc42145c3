/*
 * Counts game time once armed, then completes the enemy's state and switches the component off.
 */
#include "game/enemies/common/IdleEnemy.h"

#include "engine/core/Time.h"
#include "game/enemies/common/ManagerStateEnemy.h"

namespace game {

void IdleEnemy::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = GetComponent<ManagerStateEnemy>();
}

void IdleEnemy::SetTimeCheckUp(float timer) {
  // Arming again restarts the wait from zero; until the first arming OnUpdate does nothing.
  timerUpCount = 0;
  timerUpDelay = timer;
  istimerUp = true;
}

void IdleEnemy::OnUpdate() {
  if (!istimerUp) return;
  timerUpCount += engine::Time::deltaTime();
  if (timerUpCount > timerUpDelay) {
    timerUpCount = 0;
    istimerUp = false;
    if (managerStateEnemy) managerStateEnemy->CompleteState();
    SetEnabled(false);
  }
}

}  // namespace game
