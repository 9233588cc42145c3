/*
 * Walks the enemy to a point that the hero supplies once, in SetMove, so later hero movement does
 * not change the goal. OnUpdate closes the gap in x and, on arrival, ends the state and switches
 * the mover off.
 */
#include "game/enemies/common/MoveTargetChoosed.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/ManagerStateEnemy.h"

namespace game {

void MoveTargetChoosed::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = GetComponent<ManagerStateEnemy>();
}

void MoveTargetChoosed::EnsureStopDistance() {
  if (hasStopDistance_) return;
  hasStopDistance_ = true;
  distanceRandom = ManagerMaths::Instance ? ManagerMaths::Instance->DistanceRandom() : 0.f;
}

void MoveTargetChoosed::OnStart() { EnsureStopDistance(); }

void MoveTargetChoosed::SetMove() {
  EnsureStopDistance();
  engine::Vec3 me = transform().position();
  if (Player* hero = HeroLink::Hero()) pointTargetCurrent = hero->GetCheckDisTarget(me.x, me.y);
  if (managerStateEnemy) managerStateEnemy->SetAnimRun(pointTargetCurrent);
  isMove = true;
}

void MoveTargetChoosed::OnUpdate() {
  if (!isMove) return;
  engine::Vec3 me = transform().position();
  // For a point at x 4, an enemy at 4.6 still steps and one at 4.4 has arrived.
  if (std::fabs(me.x - pointTargetCurrent.x) > 0.5f) {
    engine::Vec2 next = engine::Vec2::MoveTowards({me.x, me.y}, {pointTargetCurrent.x, me.y},
                                                  speed * engine::Time::deltaTime());
    transform().SetPosition({next.x, next.y, me.z});
  } else {
    isMove = false;
    if (managerStateEnemy) {
      // Idle comes first so that it cannot replace an animation started by completing the state.
      managerStateEnemy->SetAnimIdle();
      managerStateEnemy->CompleteState();
    }
    SetEnabled(false);
  }
}

}  // namespace game
