/*
 * Walks the enemy to a point picked when the component is enabled. SetMove must follow enabling,
 * since it reads that point to decide between arriving at once and starting the run. OnUpdate then
 * steps towards the point until Arrive completes the state and switches the mover off.
 */
#include "game/enemies/common/MoveOnePoint.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"

namespace game {

void MoveOnePoint::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = GetComponent<ManagerStateEnemy>();
}

void MoveOnePoint::EnsureStopDistance() {
  // SetMove can run before OnStart, so both come here and the flag keeps the first draw.
  if (hasStopDistance_) return;
  hasStopDistance_ = true;
  distanceRandom = ManagerMaths::Instance ? ManagerMaths::Instance->DistanceRandom() : 0.f;
}

void MoveOnePoint::OnEnable() {
  // A point of the spawn area the enemy stands in: its parent's place among its siblings names it.
  if (ManagerMaths::Instance) pointTarget = ManagerMaths::Instance->Choose1From4Target(transform().parent());
}

void MoveOnePoint::OnStart() { EnsureStopDistance(); }

void MoveOnePoint::SetMove() {
  EnsureStopDistance();
  if (std::fabs(transform().position().x - pointTarget.x) < 1.5f) {
    Arrive();
    return;
  }
  FaceTowards(gameObject(), pointTarget.x);
  if (managerStateEnemy) managerStateEnemy->SetAnimRun(pointTarget);
  isMove = true;
}

void MoveOnePoint::Arrive() {
  isMove = false;
  if (managerStateEnemy) managerStateEnemy->CompleteState();
  SetEnabled(false);
}

void MoveOnePoint::OnUpdate() {
  if (!isMove) return;
  engine::Vec3 me = transform().position();
  // Only x decides arrival, although the step below moves in y as well.
  if (std::fabs(me.x - pointTarget.x) > distanceRandom) {
    engine::Vec2 next =
        engine::Vec2::MoveTowards({me.x, me.y}, pointTarget, speed * engine::Time::deltaTime());
    transform().SetPosition({next.x, next.y, me.z});
  } else {
    Arrive();
  }
}

}  // namespace game
