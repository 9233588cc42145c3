/*
 * Approaches the hero's melee anchor at one of two paces. SetMove picks the anchor, completes at
 * once if it is near enough, and otherwise chooses walk or run by the distance to the hero.
 * OnUpdate moves in x, and a walk that outlasts its clock turns into a run. Arrival completes the
 * state and disables the mover.
 */
#include "game/enemies/common/MoveTargetPlayer_Map2.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"

namespace game {

void MoveTargetPlayer_Map2::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = GetComponent<ManagerStateEnemy>();
}

void MoveTargetPlayer_Map2::EnsureStopDistance() {
  if (hasStopDistance_) return;
  hasStopDistance_ = true;
  distanceRandom = ApproachStopDistance();
  distanceCurrent = distanceRandom;
}

void MoveTargetPlayer_Map2::OnStart() { EnsureStopDistance(); }

void MoveTargetPlayer_Map2::SetMove() {
  EnsureStopDistance();
  oneFirst = true;
  // Drops a walk clock left over from an earlier approach, which would otherwise fire during a
  // run.
  isClock_Walk = false;
  if (!(transCurrent = ChooseAttackAnchor(gameObject()))) return;
  float x = transform().position().x;
  if (std::fabs(x - transCurrent->transform().position().x) < distanceRandom) {
    if (managerStateEnemy) managerStateEnemy->CompleteState();
    SetEnabled(false);
    return;
  }
  // Measured to the hero himself, unlike the stop test above, which uses the anchor.
  if (std::fabs(x - HeroLink::Position().x) < 5) {
    if (managerStateEnemy) managerStateEnemy->SetAnimRun_Map2(2);
    isWalk = true;
    isClock_Walk = true;
    time_Count_Clock_Walk = 0;
  } else {
    isWalk = false;
    if (managerStateEnemy) managerStateEnemy->SetAnimRun_Map2(1);
  }
  isMove = true;
}

void MoveTargetPlayer_Map2::OnUpdate() {
  if (!isMove) return;
  if (oneFirst) {
    oneFirst = false;
    if (!(transCurrent = ChooseAttackAnchor(gameObject()))) return;
  }
  if (!transCurrent) return;
  // With a drawn distance of 0.42 this stops a walk at 0.42 and a run at 3.42. When the walk clock
  // runs out inside 3.42, the next frame therefore counts as arrival.
  if (isC6) distanceCurrent = isWalk ? distanceRandom : distanceRandom + 3;
  engine::Vec3 me = transform().position();
  float targetX = transCurrent->transform().position().x;
  if (std::fabs(me.x - targetX) > distanceCurrent) {
    step = (isWalk ? speed_Walk : speed_Run) * engine::Time::deltaTime();
    engine::Vec2 next = engine::Vec2::MoveTowards({me.x, me.y}, {targetX, me.y}, step);
    transform().SetPosition({next.x, next.y, me.z});
  } else {
    isMove = false;
    if (managerStateEnemy) managerStateEnemy->CompleteState();
    SetEnabled(false);
    // Leaving here keeps the walk clock from starting the run animation after the state has
    // completed.
    return;
  }
  if (isClock_Walk) {
    time_Count_Clock_Walk += engine::Time::deltaTime();
    if (time_Count_Clock_Walk > time_Daylay_Clock_Walk) {
      time_Count_Clock_Walk = 0;
      isClock_Walk = false;
      isWalk = false;
      if (managerStateEnemy) managerStateEnemy->SetAnimRun_Map2(1);
    }
  }
}

}  // namespace game
