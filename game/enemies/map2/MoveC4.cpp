/*
 * Flies an enemy to a point beside the hero, then tells managerStateEnemy that the state is
 * complete. SetMove begins an approach or completes it on the spot, and OnUpdate carries it on
 * frame by frame until the stop distance is met. Both ends disable the component and SetMove does
 * not enable it, so OnUpdate depends on its being enabled from outside.
 */
#include "game/enemies/map2/MoveC4.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/ManagerStateEnemy.h"

namespace game {

namespace {

float AnchorX(bool right) {
  engine::Transform* t = HeroLink::AttackAnchor(right);
  return t ? t->position().x : HeroLink::Position().x;
}

float NextDistance() { return ManagerMaths::Instance ? ManagerMaths::Instance->DistanceRandom() : 0.42f; }

// With no bound set, the callers' fallbacks of -1e9 and 1e9 keep the arena test from switching
// sides.
float BoundX(bool right, float fallback) {
  ManagerMaths* maths = ManagerMaths::Instance.get();
  const ObjRef* bound = maths ? (right ? &maths->pointBoundary_Right_A8 : &maths->pointBoundary_Lerp_A8) : nullptr;
  return bound && *bound ? (*bound)->transform().position().x : fallback;
}

}  // namespace

void MoveC4::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = GetComponent<ManagerStateEnemy>();
}

void MoveC4::EnsureStart() {
  // Runs once, from OnStart or an earlier ChooseTarget; a repeat would measure the height from
  // wherever the flight has got to.
  if (started_) return;
  started_ = true;
  pointStart = transform().position().y + liftStart;
  distanceRandom = NextDistance();
  if (distanceRandom <= 0.3f) distanceRandom = 0.42f;
}

void MoveC4::OnStart() { EnsureStart(); }

void MoveC4::ChooseTarget() {
  EnsureStart();
  auto& rnd = engine::Random::Current();
  float x = transform().position().x;
  float y = pointStart + rnd.RangeInclusive(-3, -1);
  if (x < HeroLink::Position().x) {
    // With the left anchor at 10 and a draw of 0.42 the point is 6.58; a left bound at 4 rejects
    // it (below 7), and a right anchor at 12 then gives 15.42 for an equal draw.
    float tx = AnchorX(false) - 3 - NextDistance();
    if (tx < BoundX(false, -1e9f) + 3) {
      tx = AnchorX(true) + 3 + NextDistance();
      y = pointStart + rnd.RangeInclusive(-3, -1);
    }
    pointTarget = {tx, y};
  } else {
    float tx = AnchorX(true) + 3 + NextDistance();
    if (tx > BoundX(true, 1e9f) - 3) {
      tx = AnchorX(false) - 3 - NextDistance();
      y = pointStart + rnd.RangeInclusive(-3, -1);
    }
    pointTarget = {tx, y};
  }
  const auto& children = gameObject().children();
  if (!children.empty()) {
    engine::Transform& body = children.front()->transform();
    engine::Vec3 s = body.localScale();
    body.SetLocalScale({pointTarget.x < x ? -1.f : 1.f, s.y, s.z});
  }
}

void MoveC4::SetMove() {
  oneFirst = true;
  ChooseTarget();
  if (isFirst_Enter && std::fabs(transform().position().x - HeroLink::Position().x) > 6) {
    // Out of range after the first approach: it shoots from where it is.
    if (managerStateEnemy) managerStateEnemy->CompleteState();
    SetEnabled(false);
    return;
  }
  isFirst_Enter = true;
  if (managerStateEnemy) managerStateEnemy->SetAnimRun_Map2(1);
  isMove = true;
}

void MoveC4::OnUpdate() {
  if (!isMove) return;
  // The first frame draws the point again from the hero's position by then; this draw, not
  // SetMove's, is flown to.
  if (oneFirst) {
    oneFirst = false;
    ChooseTarget();
  }
  engine::Vec3 p = transform().position();
  // Only x is tested, so the height may fall short too: over 10 units with a stop distance of
  // 0.42, by up to about 4 % of the climb or drop.
  if (std::fabs(p.x - pointTarget.x) > distanceRandom) {
    step = speed * engine::Time::deltaTime();
    engine::Vec2 next = engine::Vec2::MoveTowards({p.x, p.y}, pointTarget, step);
    transform().SetPosition({next.x, next.y, p.z});
    return;
  }
  isMove = false;
  if (managerStateEnemy) managerStateEnemy->CompleteState();
  SetEnabled(false);
}

}  // namespace game
