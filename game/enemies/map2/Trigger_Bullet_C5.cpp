/*
 * Resolves a tail bullet's contacts by the tag of what it meets; only the hero's branch asks for
 * isAttacking, while stoppers and the ground end the bullet whether it is armed or not.
 */
#include "game/enemies/map2/Trigger_Bullet_C5.h"

#include "engine/physics/Collider.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/hero/HeathPlayer.h"

namespace game {

void Trigger_Bullet_C5::HideBullet() {
  engine::GameObject* bullet = gameObject().parent();
  (bullet ? bullet : &gameObject())->SetActive(false);
}

void Trigger_Bullet_C5::Burst() {
  if (ManagerMaths::Instance) ManagerMaths::Instance->Set_EX_Bullet_Tail(transform().position());
}

void Trigger_Bullet_C5::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  if (o.CompareTag("Player") && isAttacking) {
    engine::Vec3 at = transform().position();
    HideBullet();
    // Cleared after the hide because OnDisable sets it to true; a second hero collider met before
    // the next showing then does no damage.
    isAttacking = false;
    if (ManagerMaths::Instance) ManagerMaths::Instance->Set_EX_Bullet_Tail(at);
    if (auto* heathPlayer = other.transform().root().gameObject().GetComponent<HeathPlayer>())
      heathPlayer->SetHeath(dmg, heathEnemy.get(), true, isTuXa);
  }
  if (o.CompareTag("DisWeapon")) {
    HideBullet();
    isAttacking = false;
  }
  if (o.CompareTag("Ground")) {
    HideBullet();
    isAttacking = false;
    Burst();
  }
}

}  // namespace game
