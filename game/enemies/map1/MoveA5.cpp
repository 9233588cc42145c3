/*
 * Picks a far point on the enemy's own side of the hero and walks the enemy there. The point is
 * chosen again each frame, so the walk follows a moving hero and waits, still enabled, while no
 * point exists.
 */
#include "game/enemies/map1/MoveA5.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/ManagerStateEnemy.h"

namespace game {

engine::GameObject* FarShootingPoint(float x) {
  Player* hero = HeroLink::Hero();
  if (!hero) return nullptr;
  ManagerMaths* maths = ManagerMaths::Instance.get();
  bool left = x < hero->transform().position().x;
  engine::GameObject* anchor = left ? hero->transAttackLerpFar.get() : hero->transAttackRightFar.get();
  engine::GameObject* bound =
      maths ? (left ? maths->pointBoundary_Lerp_A8.get() : maths->pointBoundary_Right_A8.get()) : nullptr;
  if (!anchor) return bound;
  if (!bound) return anchor;
  float a = anchor->transform().position().x, b = bound->transform().position().x;
  // The nearer of the two wins, so the goal stays within the arena bound: on the left, an anchor
  // at -12 with a bound at -9 gives the bound, and MoveA5 then walks to -9.3.
  return (left ? a < b : a > b) ? bound : anchor;
}

void MoveA5::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = GetComponent<ManagerStateEnemy>();
}

void MoveA5::OnUpdate() {
  engine::Vec3 me = transform().position();
  trans_Target = FarShootingPoint(me.x);
  if (!trans_Target) return;
  bool left = me.x < HeroLink::Position().x;
  float goal = trans_Target->transform().position().x + (left ? -0.3f : 0.3f);
  float next = engine::Mathf::MoveTowards(me.x, goal, speed * engine::Time::deltaTime());
  transform().SetPosition({next, me.y, me.z});
  if (std::fabs(next - goal) < 0.1f) {
    if (managerStateEnemy) {
      managerStateEnemy->SetAnimIdle();
      managerStateEnemy->CompleteState();
    }
    SetEnabled(false);
  }
}

}  // namespace game
