/*
 * Appear starts the clip and a DellayOff sequence of the same length, which hides the pool when it
 * ends. Meanwhile OnTriggerStay hurts the hero and sets timeDellay and checkAt together, and
 * OnUpdate runs them down and releases them.
 */
#include "game/enemies/map3/ToxicbeachEne10.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/ManagerWave.h"
#include "game/hero/HeathPlayer.h"

namespace game {

void ToxicbeachEne10::OnEnable() {
  timeDellay = 0;
  checkAt = false;
}

void ToxicbeachEne10::Appear() {
  float length = 0;
  // Without a skeleton the length stays 0 and the pool is put away after a zero wait.
  if (allAnimBall) length = allAnimBall->SetAnimation(0, "atk2", false)->duration();
  StartSequence(DellayOff(length));
}

engine::Sequence ToxicbeachEne10::DellayOff(float time) {
  co_await engine::WaitSeconds{time};
  gameObject().SetActive(false);
  // The skeleton's own active flag is set while its parent is hidden, so it shows at the next use.
  if (allAnimBall) allAnimBall->gameObject().SetActive(true);
  ManagerWave* wave = ManagerWave::Instance.get();
  if (wave && wave->point_Spawn_Enemy_Camera_Lerp)
    transform().SetPosition(wave->point_Spawn_Enemy_Camera_Lerp->transform().position());
}

void ToxicbeachEne10::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || checkAt) return;
  timeDellay = 1;
  checkAt = true;
  // The collider touched may sit on a child, so the health is looked up on the root.
  if (auto* heath = other.transform().root().gameObject().GetComponent<HeathPlayer>())
    heath->SetHeath(damage, nullptr, false, true);
}

void ToxicbeachEne10::OnUpdate() {
  if (timeDellay > 0) timeDellay -= engine::Time::deltaTime();
  if (timeDellay <= 0) checkAt = false;
}

void ToxicbeachEne10::OnBecameInvisible() {
  if (!gameObject().activeInHierarchy()) return;  // hidden, not out of the view
  if (allAnimBall) allAnimBall->gameObject().SetActive(true);
  gameObject().SetActive(false);
}

}  // namespace game
