/*
 * Runs the charge along x toward a bound fixed when SetTarget is called, so a hero who changes
 * sides midway does not turn it.
 */
#include "game/enemies/map1/MoveHulk.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/ManagerStateEnemy.h"

namespace game {

void MoveHulk::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = GetComponent<ManagerStateEnemy>();
}

void MoveHulk::SetTarget() {
  if (ManagerMaths* maths = ManagerMaths::Instance.get()) {
    targetLerp = maths->pointBoundary_Lerp_A8;
    targetRight = maths->pointBoundary_Right_A8;
  }
  transCurrent = transform().position().x > HeroLink::Position().x ? targetLerp : targetRight;
  isMove = true;
}

void MoveHulk::OnUpdate() {
  if (!isMove) return;
  engine::Vec3 me = transform().position();
  // Without a target the goal is the present position, so the charge ends on this frame and the
  // state still completes.
  float goal = transCurrent ? transCurrent->transform().position().x : me.x;
  if (std::fabs(goal - me.x) > 0.1f) {
    transform().SetPosition(
        {engine::Mathf::MoveTowards(me.x, goal, speed * engine::Time::deltaTime()), me.y, me.z});
    return;
  }
  // The charge is switched off before the state completes, so one started from within
  // CompleteState would not be cancelled here.
  isMove = false;
  SetEnabled(false);
  if (managerStateEnemy) managerStateEnemy->CompleteState();
}

}  // namespace game
