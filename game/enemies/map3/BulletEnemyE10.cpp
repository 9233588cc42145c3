#include "game/enemies/map3/BulletEnemyE10.h"

#include "engine/core/Time.h"
#include "game/battle/ManagerWave.h"
#include "game/hero/HeathPlayer.h"

namespace game {

void BulletEnemyE10::Show(const engine::Ref<engine::SkeletonAnimation>& part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

void BulletEnemyE10::OnEnable() {
  // A ball put back in the middle of a burst (a projectile stopper, the view) flies again.
  checkMove = false;
  // The burst shows only once it bursts (its end leaves both parts shown).
  Show(allAnimBox, false);
  Show(allAnimBall, true);
  if (picture) picture->SetEnabled(true);
}

void BulletEnemyE10::OnUpdate() {
  if (checkMove || engine::Time::timeScale() == 0) return;
  engine::Vec3 p = transform().position();
  engine::Vec3 to{p.x + (flip ? distanceBullet : -distanceBullet), p.y - 8, 0};
  transform().SetPosition(engine::Vec3::Lerp(p, to, 0.05f));
}

void BulletEnemyE10::Burst() {
  checkMove = true;
  Show(allAnimBall, false);
  Show(allAnimBox, true);
  if (picture) picture->SetEnabled(false);
  if (allAnimBox) allAnimBox->SetAnimation(0, "atk4", false);
}

void BulletEnemyE10::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& obj = other.gameObject();
  auto burstLength = [&] {
    engine::TrackEntry* e = allAnimBox ? allAnimBox->GetCurrent(0) : nullptr;
    return e ? e->duration() : 0.f;
  };
  if (obj.CompareTag("Player") && boxAt && boxAt->enabled()) {
    Burst();
    // The hero's body may meet the ball with two colliders at once: one hurt for them.
    double step = engine::Time::time();
    auto* heath = other.transform().root().gameObject().GetComponent<HeathPlayer>();
    if (heath && step != lastHurt) heath->SetHeath(damage, nullptr, false, true);
    lastHurt = step;
    StartSequence(DellayOff(burstLength()));
  }
  if (obj.CompareTag("Ground")) {
    Burst();
    StartSequence(DellayOff(burstLength()));
  }
  if (obj.CompareTag("DisWeapon")) gameObject().SetActive(false);
}

engine::Sequence BulletEnemyE10::DellayOff(float time) {
  co_await engine::WaitSeconds{time};
  // Hiding the ball ends every other end of a burst still waiting.
  gameObject().SetActive(false);
  Show(allAnimBox, true);
  Show(allAnimBall, true);
  if (picture) picture->SetEnabled(true);
  ManagerWave* wave = ManagerWave::Instance.get();
  if (wave && wave->point_Spawn_Enemy_Camera_Lerp)
    transform().SetPosition(wave->point_Spawn_Enemy_Camera_Lerp->transform().position());
  checkMove = false;
}

void BulletEnemyE10::OnBecameInvisible() {
  // Hidden, or its picture put out by a burst: not out of the view.
  if (!gameObject().activeInHierarchy() || checkMove) return;
  gameObject().SetActive(false);
  Show(allAnimBox, false);
  Show(allAnimBall, true);
}

}  // namespace game
