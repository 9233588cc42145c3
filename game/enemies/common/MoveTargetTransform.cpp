/*
 * Follows the x of a given object, read afresh each frame so a moving target is tracked, and
 * completes the state once close.
 */
#include "game/enemies/common/MoveTargetTransform.h"

#include "engine/core/Time.h"
#include "game/enemies/common/ManagerStateEnemy.h"

namespace game {

void MoveTargetTransform::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = GetComponent<ManagerStateEnemy>();
}

void MoveTargetTransform::SetMove(engine::GameObject* transTarget) {
  transAppear = transTarget;
  isMove = true;
}

void MoveTargetTransform::OnUpdate() {
  // A target that is absent only pauses the move; isMove stays set.
  if (!isMove || !transAppear) return;
  engine::Vec3 me = transform().position();
  engine::Vec2 target{transAppear->transform().position().x, me.y};
  engine::Vec2 next = engine::Vec2::MoveTowards({me.x, me.y}, target, speed * engine::Time::deltaTime());
  transform().SetPosition({next.x, next.y, me.z});
  // Tested after the step, so arrival completes in the same frame; both points share y, leaving
  // only the x gap.
  if (engine::Vec2::Distance(next, target) < 0.1f) {
    isMove = false;
    if (managerStateEnemy) managerStateEnemy->CompleteState();
    SetEnabled(false);
  }
}

}  // namespace game
