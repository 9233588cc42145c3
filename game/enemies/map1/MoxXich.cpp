/*
 * Drives the hook through two phases, reaching out (isCatch) and pulling back (isDisCatch), with
 * speedCurrent as the distance covered in the present phase. Contacts reported by BoxMoc, or full
 * reach, turn the first phase into the second. A caught hero is parented to the carry point until
 * LetGo, which each way of ending the hook goes through.
 */
#include "game/enemies/map1/MoxXich.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/map1/MiniBoss1.h"

namespace game {

void MoxXich::OnEnable() {
  speedCurrent = 0;
  isDisCatch = false;
  isCatch = true;
  SetReach(0);
}

void MoxXich::OnDisable() {
  // Hidden with the hero still on it (a stagger, a death, the pool): the hero never stays held.
  if (holding_) LetGo();
  isCatch = isDisCatch = false;
}

void MoxXich::SetReach(float x) {
  xDistance = x;
  if (anim) anim->SetFloat("Blend", x);
  if (transTip) {
    engine::Vec3 p = transTip->transform().localPosition();
    transTip->transform().SetLocalPosition({x, p.y, p.z});
  }
}

void MoxXich::OnUpdate() {
  float dt = engine::Time::deltaTime();
  if (isCatch) {
    speedCurrent += speed * dt;
    SetReach(engine::Mathf::Lerp(0, kReach, std::clamp(speedCurrent / kReach, 0.f, 1.f)));
    if (xDistance > 9.9f) StartBack();
  } else if (isDisCatch) {
    speedCurrent += speed * dt;
    // The pull-back starts from the reach at the turn: caught at 8 with speed 16, it takes about
    // half a second. A turn at reach 0 would divide by zero, so it counts as finished.
    float t = xDistanceDown > 0 ? std::clamp(speedCurrent / xDistanceDown, 0.f, 1.f) : 1.f;
    float x = engine::Mathf::Lerp(xDistanceDown, 0, t);
    if (x < 0.1f) {
      isDisCatch = false;
      SetReach(0);
      // The hero is detached before this object is hidden, so OnDisable finds nothing left to
      // release.
      LetGo();
      if (miniBoss1) {
        miniBoss1->SetAnimDisMocXich();
        miniBoss1->CompleteState();
      }
      gameObject().SetActive(false);
      return;
    }
    SetReach(x);
  }
  // The caught hero hangs at the carry point as the chain comes back.
  if (holding_ && transMocPlayer)
    if (Player* hero = HeroLink::Hero()) {
      // Only x follows the carry point; the hero keeps their own height and depth.
      engine::Vec3 at = transMocPlayer->transform().position();
      engine::Vec3 h = hero->transform().position();
      hero->transform().SetPosition({at.x, h.y, h.z});
    }
}

void MoxXich::StartBack() {
  isCatch = false;
  isDisCatch = true;
  speedCurrent = 0;
  xDistanceDown = xDistance;
}

void MoxXich::SetTriggerPlayer() {
  // Turning back comes first, so the chain returns even when there is no hero to hold.
  StartBack();
  Player* hero = HeroLink::Hero();
  if (!hero) return;
  hero->MocPlayer();
  holding_ = true;
  if (transMocPlayer) hero->transform().SetParent(&transMocPlayer->transform(), true);
}

void MoxXich::SetTriggerLock() { StartBack(); }

void MoxXich::LetGo() {
  if (!holding_) return;
  // Cleared first, so a second call, such as Release followed by OnDisable, does nothing.
  holding_ = false;
  Player* hero = HeroLink::Hero();
  if (!hero) return;
  hero->transform().SetParent(nullptr, true);
  if (hero->isMoc) hero->DisMoc();
}

void MoxXich::Release() {
  LetGo();
  isCatch = isDisCatch = false;
  SetReach(0);
}

void BoxMoc::OnTriggerEnter(engine::Collider& other) {
  if (isOne || !moxXich) return;
  engine::GameObject& o = other.gameObject();
  if (o.CompareTag("Player")) {
    Player* hero = HeroLink::Hero();
    if (hero && hero->isSkilling) {
      moxXich->SetTriggerLock();
    } else if (hero && hero->isGrounded) {
      // Only a catch sets this, and it then shuts out further contacts, stoppers included, until
      // the box is enabled again.
      isOne = true;
      moxXich->SetTriggerPlayer();
    }
  }
  if (o.CompareTag("DisWeapon")) moxXich->SetTriggerLock();
}

}  // namespace game
