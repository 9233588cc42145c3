#include "game/enemies/common/MoveForward.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/standins/HeathPlayer.h"

namespace game {

void MoveForward::SetMove(engine::Vec3 direction, float speed, float xscale, float damage) {
  transform().SetLocalScale({xscale > 0 ? 1.f : -1.f, 1, 1});
  isMove = true;
  dir = direction.Normalized();
  force = speed;
  dmgGun = damage;
}

void MoveForward::OnUpdate() {
  if (!isMove) return;
  transform().Translate(dir * (engine::Time::deltaTime() * force));
}

void KnifeTrigger::OnCreate() {
  if (!moveForward) moveForward = GetComponent<MoveForward>();
}

void KnifeTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  if (o.CompareTag("DisWeapon")) {
    gameObject().SetActive(false);
  } else if (o.CompareTag("Player")) {
    if (isAttacking) {
      isAttacking = false;
      if (auto* heathPlayer = other.transform().root().gameObject().GetComponent<HeathPlayer>())
        heathPlayer->SetHeath(moveForward ? moveForward->dmgGun : 0.f, nullptr, false, true);
    }
    gameObject().SetActive(false);
  }
}

}  // namespace game
