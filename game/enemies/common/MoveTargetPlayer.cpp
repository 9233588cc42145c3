/*
 * Brings an enemy to the hero's melee anchor and holds the facing, anchor and stop-distance
 * helpers that the map-2 mover also uses. SetMove picks the anchor and either completes at once or
 * starts the run. OnUpdate follows the anchor's current x until the gap is within the stop
 * distance, then completes the state and disables the mover.
 */
#include "game/enemies/common/MoveTargetPlayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/ManagerStateEnemy.h"

namespace game {

void FaceTowards(engine::GameObject& enemyRoot, float x) {
  if (enemyRoot.transform().childCount() == 0) return;
  engine::Transform& body = enemyRoot.transform().GetChild(0);
  engine::Vec3 s = body.localScale();
  // Overwrites the body's x scale with 1 or -1, so a different width set there is lost; y and z
  // are kept.
  body.SetLocalScale({enemyRoot.transform().position().x > x ? -1.f : 1.f, s.y, s.z});
}

engine::GameObject* ChooseAttackAnchor(engine::GameObject& enemyRoot) {
  // An enemy at exactly the hero's x counts as being on the right.
  bool right = enemyRoot.transform().position().x >= HeroLink::Position().x;
  engine::Transform* anchor = HeroLink::AttackAnchor(right);
  if (!anchor) return nullptr;
  FaceTowards(enemyRoot, anchor->position().x);
  return &anchor->gameObject();
}

float ApproachStopDistance() {
  float d = ManagerMaths::Instance ? ManagerMaths::Instance->DistanceRandom() : 0.42f;
  // A drawn 0.3 or less becomes 0.42, while 0.35 passes through unchanged.
  return d <= 0.3f ? 0.42f : d;
}

void MoveTargetPlayer::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = GetComponent<ManagerStateEnemy>();
}

void MoveTargetPlayer::EnsureStopDistance() {
  if (hasStopDistance_) return;
  hasStopDistance_ = true;
  distanceRandom = ApproachStopDistance();
}

void MoveTargetPlayer::OnStart() { EnsureStopDistance(); }

void MoveTargetPlayer::SetMove() {
  // The enemy enables the mover just before this call, ahead of its first start.
  EnsureStopDistance();
  oneFirst = true;
  if (!(transCurrent = ChooseAttackAnchor(gameObject()))) return;
  // Already close enough: the state completes without the run animation ever starting.
  if (std::fabs(transform().position().x - transCurrent->transform().position().x) < distanceRandom) {
    if (managerStateEnemy) managerStateEnemy->CompleteState();
    SetEnabled(false);
    return;
  }
  if (managerStateEnemy) managerStateEnemy->SetAnimRun(transCurrent->transform().position());
  isMove = true;
}

void MoveTargetPlayer::OnUpdate() {
  if (!isMove) return;
  // The side is chosen again on the first moving frame, as the hero may have crossed over since
  // SetMove. After that the anchor stays the same for this approach.
  if (oneFirst) {
    oneFirst = false;
    if (!(transCurrent = ChooseAttackAnchor(gameObject()))) return;
  }
  if (!transCurrent) return;
  engine::Vec3 me = transform().position();
  float targetX = transCurrent->transform().position().x;
  if (std::fabs(me.x - targetX) > distanceRandom) {
    engine::Vec2 next =
        engine::Vec2::MoveTowards({me.x, me.y}, {targetX, me.y}, speed * engine::Time::deltaTime());
    transform().SetPosition({next.x, next.y, me.z});
  } else {
    isMove = false;
    if (managerStateEnemy) managerStateEnemy->CompleteState();
    SetEnabled(false);
  }
}

}  // namespace game
