/*
 * Counts game time each frame and asks the dispatcher for an attack once the count passes
 * timerDelay and the hero is not reviving.
 */
#include "game/enemies/common/AttackLoop.h"

#include "engine/core/Time.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/ManagerStateEnemy.h"

namespace game {

void AttackLoop::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = gameObject().GetComponentInParent<ManagerStateEnemy>();
}

void AttackLoop::OnUpdate() {
  timerCount += engine::Time::deltaTime();
  if (timerCount > timerDelay && !HeroLink::CheckHeroRevival()) {
    // Restarts from zero, so any overshoot is dropped.
    timerCount = 0;
    if (managerStateEnemy) managerStateEnemy->SetAnimAttack();
  }
}

}  // namespace game
