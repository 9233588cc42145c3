/*
 * Moves a boss projectile and settles what its contacts do. Stoppers and ground are tested before
 * the hero and end both kinds, but only the mini-boss's bullet shows a burst.
 */
#include "game/enemies/map2/Bullet_C9_10_Map2.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/ManagerMaths.h"
#include "game/hero/HeathPlayer.h"

namespace game {

void Bullet_C9_10_Map2::OnEnable() { hurtHero_ = false; }

void Bullet_C9_10_Map2::OnUpdate() {
  if (!pointTarget) return;
  engine::Vec3 p = transform().position();
  engine::Vec3 goal = pointTarget->transform().position();
  // The offset is left unnormalised, so the distance to the point scales the speed: a point 2
  // units ahead with speed 1 gives 2 units per second.
  dir = {goal.x - p.x, goal.y - p.y};
  float step = speed * engine::Time::deltaTime();
  transform().SetPosition({p.x + dir.x * step, p.y + dir.y * step, p.z});
}

void Bullet_C9_10_Map2::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  engine::Vec3 p = transform().position();
  if (o.CompareTag("DisWeapon") || o.CompareTag("Ground")) {
    if (isC9 && ManagerMaths::Instance) ManagerMaths::Instance->Set_Ex_Bullet_BossMap1({p.x, p.y});
    gameObject().SetActive(false);
    return;
  }
  if (!o.CompareTag("Player")) return;
  auto* heathPlayer = other.transform().root().gameObject().GetComponent<HeathPlayer>();
  if (isC9) {
    if (ManagerMaths::Instance) ManagerMaths::Instance->Set_Ex_Bullet_BossMap1({p.x, p.y});
    if (heathPlayer) heathPlayer->SetHeath(dmg, nullptr, false, true);
    gameObject().SetActive(false);
  } else if (isC10 && !hurtHero_) {
    // Set on the first contact, even if no HeathPlayer is found; OnEnable clears it for the next
    // showing.
    hurtHero_ = true;
    if (heathPlayer) heathPlayer->SetHeath(dmg, nullptr, false, true);
  }
}

}  // namespace game
