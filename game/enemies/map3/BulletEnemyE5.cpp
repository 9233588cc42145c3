/*
 * Carries a shot through flight, burst and after-burst by switching its parts on and off.
 * checkMove marks the landing: OnTriggerEnter sets it, swaps box for boxAt and starts
 * DellayExplosion, which times both animations and hides the object. OnTriggerStay deals damage
 * only while boxAt is on, and OnEnable restores the flight state for the next use.
 */
#include "game/enemies/map3/BulletEnemyE5.h"

#include "engine/core/Time.h"
#include "game/hero/HeathPlayer.h"

namespace game {

void BulletEnemyE5::Show(const engine::Ref<engine::SkeletonAnimation>& part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

void BulletEnemyE5::OnEnable() {
  if (sprt) sprt->SetEnabled(true);
  if (box) box->SetEnabled(true);
  checkMove = false;
  if (boxAt) boxAt->SetEnabled(false);
}

void BulletEnemyE5::OnStart() { bl = this; }

void BulletEnemyE5::OnUpdate() {
  // The step below does not use deltaTime, so a frozen game has to be tested for here.
  if (checkMove || engine::Time::timeScale() == 0) return;
  engine::Vec3 p = transform().position();
  engine::Vec3 to{p.x + (flip ? 5.f : -5.f), p.y - 8, 0};
  // Thrown left from (10, 6), the shot goes to (9.75, 5.6); the target's z is 0, so any depth
  // shrinks by 5 % a frame.
  transform().SetPosition(engine::Vec3::Lerp(p, to, 0.05f));
}

void BulletEnemyE5::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag("DisWeapon")) {
    gameObject().SetActive(false);
    return;
  }
  // Land once: the burst area that comes on touches the ground too.
  if (!obj.CompareTag("Ground") || checkMove) return;
  checkMove = true;
  if (box) box->SetEnabled(false);
  if (sprt) sprt->SetEnabled(false);
  Show(allAnimEx, true);
  if (allAnimEx) allAnimEx->SetAnimation(0, "atk2", false);
  if (boxAt) boxAt->SetEnabled(true);
  timeDellay = allAnimEx ? allAnimEx->GetCurrent(0)->duration() : 0;
  StartSequence(DellayExplosion(timeDellay));
}

engine::Sequence BulletEnemyE5::DellayExplosion(float time) {
  co_await engine::WaitSeconds{time};
  Show(allAnimEx, false);
  Show(allAnimAt, true);
  if (allAnimAt) allAnimAt->SetAnimation(0, "atk2", false);
  timeDellay = allAnimAt ? allAnimAt->GetCurrent(0)->duration() : 0;
  co_await engine::WaitSeconds{timeDellay};
  Show(allAnimAt, false);
  // Hidden before the picture and box come back on, so the shot does not reappear where it burst.
  gameObject().SetActive(false);
  if (sprt) sprt->SetEnabled(true);
  if (box) box->SetEnabled(true);
  if (boxAt) boxAt->SetEnabled(false);
}

void BulletEnemyE5::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || !boxAt || !boxAt->enabled()) return;
  double step = engine::Time::time();
  // Colliders met in one physics step read the same time, so only the first one hurts.
  if (step == lastHurt) return;
  lastHurt = step;
  if (auto* heath = other.transform().root().gameObject().GetComponent<HeathPlayer>())
    heath->SetHeath(damage, nullptr, false, true);
}

void BulletEnemyE5::OnBecameInvisible() {
  // Hiding its own picture at the landing, or being hidden, is not leaving the view.
  if (!gameObject().activeInHierarchy() || (sprt && !sprt->enabled())) return;
  if (!bl) return;
  // boxAt needs no reset here: a shot whose picture is still on has not landed, and OnEnable
  // turned the area off.
  Show(allAnimEx, false);
  Show(allAnimAt, false);
  gameObject().SetActive(false);
  if (sprt) sprt->SetEnabled(true);
  if (box) box->SetEnabled(true);
}

}  // namespace game
