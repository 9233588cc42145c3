#include "game/enemies/map3/BulletEnemyE6.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/MainCamera.h"
#include "game/hero/HeathPlayer.h"

namespace game {

void BulletEnemyE6::Launch(engine::Vec3 at, bool right, float dmg) {
  transform().SetPosition(at);
  // Turned about the vertical axis when it flies right: its left axis then points right.
  engine::Vec3 s = transform().localScale();
  transform().SetLocalScale({right ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
  damage = dmg;
  gameObject().SetActive(true);
}

void BulletEnemyE6::OnStart() { _bl = this; }

void BulletEnemyE6::OnUpdate() {
  if (!spr || !spr->activeSelf()) return;
  float dir = transform().localScale().x < 0 ? 1.f : -1.f;
  engine::Vec3 p = transform().position();
  transform().SetPosition({p.x + dir * 20 * engine::Time::deltaTime(), p.y, p.z});
  if (std::abs(p.x - MainCameraX()) > kFarOut) Park();
}

void BulletEnemyE6::OnTriggerEnter(engine::Collider& other) {
  // Only a flying rocket bursts: a hero's collider that touches the explosion is not hurt again.
  if (!other.gameObject().CompareTag("Player") || !spr || !spr->activeSelf()) return;
  spr->SetActive(false);
  if (picture) picture->SetEnabled(false);
  float length = 0;
  if (allAnim) {
    allAnim->gameObject().SetActive(true);
    length = allAnim->SetAnimation(0, "Step4_sung1", false)->duration();
  }
  StartSequence(DellayOff(length));
  if (auto* heath = other.transform().root().gameObject().GetComponent<HeathPlayer>())
    heath->SetHeath(damage, nullptr, false, true);
}

engine::Sequence BulletEnemyE6::DellayOff(float timer) {
  co_await engine::WaitSeconds{timer};
  Park();
}

void BulletEnemyE6::Park() {
  gameObject().SetActive(false);
  if (allAnim) allAnim->gameObject().SetActive(false);
  if (spr) spr->SetActive(true);
  if (picture) picture->SetEnabled(true);
}

void BulletEnemyE6::OnBecameInvisible() {
  // Hiding its body at a burst, or being hidden, is not leaving the view.
  if (!gameObject().activeInHierarchy() || !spr || !spr->activeSelf() || !_bl) return;
  Park();
}

}  // namespace game
