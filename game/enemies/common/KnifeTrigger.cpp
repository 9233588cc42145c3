/*
 * Ends the knife on contact with a stopper or the hero, who first takes the damage stored in
 * MoveForward.
 */
#include "game/enemies/common/KnifeTrigger.h"

#include "engine/physics/Collider.h"
#include "game/enemies/common/MoveForward.h"
#include "game/hero/HeathPlayer.h"

namespace game {

void KnifeTrigger::OnCreate() {
  if (!moveForward) moveForward = GetComponent<MoveForward>();
}

void KnifeTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  if (o.CompareTag("DisWeapon")) {
    gameObject().SetActive(false);
  } else if (o.CompareTag("Player")) {
    // Cleared before the damage call, so a second contact deals nothing until OnEnable arms the
    // knife again.
    if (isAttacking) {
      isAttacking = false;
      if (auto* heathPlayer = other.transform().root().gameObject().GetComponent<HeathPlayer>())
        heathPlayer->SetHeath(moveForward ? moveForward->dmgGun : 0.f, nullptr, false, true);
    }
    gameObject().SetActive(false);
  }
}

}  // namespace game
