/*
 * Each enable resets the bomb and launches it at the hero's position of that moment; the first
 * touch of ground or hero stops it and sets off the explosion.
 */
#include "game/enemies/map1/Boom.h"

#include "engine/physics/Collider.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/SetTrajectory.h"
#include "game/enemies/common/HeroLink.h"

namespace game {

void Boom::OnCreate() {
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
}

void Boom::OnEnable() {
  burst_ = false;
  engine::Vec3 hero = HeroLink::Position();
  target = {hero.x, hero.y};
  if (anim) anim->SetEnabled(true);
  if (!rb) return;
  // A burst freezes the rotation, so a reused bomb needs its constraints cleared before the next
  // launch.
  rb->SetConstraints(engine::kConstraintsNone);
  // A bomb taken back from the ring in flight starts its new lob from rest.
  rb->SetVelocity({});
  rb->SetAngularVelocity(0);
  SetTrajectory(*rb, target, 20, kArch);
}

void Boom::OnTriggerEnter(engine::Collider& other) {
  if (burst_) return;
  engine::GameObject& o = other.gameObject();
  if (!o.CompareTag("Ground") && !o.CompareTag("Player")) return;
  // Set first, so touching ground and hero together still gives one explosion.
  burst_ = true;
  if (rb) {
    rb->SetFreezeRotation(true);
    rb->SetVelocity({});
  }
  if (anim) anim->SetEnabled(false);
  DelayEx();
}

void Boom::DelayEx() {
  if (ManagerMaths::Instance) ManagerMaths::Instance->Set_EX_Boom(transform().position(), dmg);
  gameObject().SetActive(false);
}

}  // namespace game
