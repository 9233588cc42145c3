#include "game/enemies/map3/BulletEnemy15.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/hero/HeathPlayer.h"

namespace game {

void BulletEnemy15::OnStart() { bl = this; }

void BulletEnemy15::OnUpdate() { BulletMove(); }

void BulletEnemy15::BulletMove() {
  if (checkMove) return;
  // The left axis: -x, or +x once the shooter has turned the shot round.
  float dir = transform().localScale().x < 0 ? 1.f : -1.f;
  engine::Vec3 p = transform().position();
  transform().SetPosition({p.x + dir * 10 * engine::Time::deltaTime(), p.y, p.z});
}

void BulletEnemy15::ShowExplosion(bool shown) {
  if (allAnim) allAnim->gameObject().SetActive(shown);
}

void BulletEnemy15::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag("DisWeapon")) {
    gameObject().SetActive(false);
    return;
  }
  // The hero's body may meet the shot with more than one collider: it hurts once.
  if (!obj.CompareTag("Player") || checkMove) return;
  if (auto* heath = other.transform().root().gameObject().GetComponent<HeathPlayer>())
    heath->SetHeath(damage, nullptr, false, true);
  checkMove = true;
  if (imgBullet) imgBullet->SetEnabled(false);
  ShowExplosion(true);
  float length = 0;
  if (allAnim) length = allAnim->SetAnimation(0, explosion, false)->duration();
  StartSequence(DellayOff(length));
}

engine::Sequence BulletEnemy15::DellayOff(float timer) {
  co_await engine::WaitSeconds{timer};
  ShowExplosion(false);
  gameObject().SetActive(false);
  if (imgBullet) imgBullet->SetEnabled(true);
  checkMove = false;
}

void BulletEnemy15::OnBecameInvisible() {
  // Hiding its own picture at a burst, or being hidden, is not leaving the view.
  if (!gameObject().activeInHierarchy() || (imgBullet && !imgBullet->enabled())) return;
  if (!bl) return;
  if (imgBullet) imgBullet->SetEnabled(true);
  checkMove = false;
  ShowExplosion(false);
  gameObject().SetActive(false);
}

}  // namespace game
