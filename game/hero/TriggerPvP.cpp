/*
 * Takes the PvP damage from the health on the root of a touched "Player" collider, once for
 * repeated contacts with that root in one frame.
 */
#include "game/hero/TriggerPvP.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/GameController.h"
#include "game/hero/HeathPlayer.h"

namespace game {

void TriggerPvP::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  engine::GameObject& root = other.transform().root().gameObject();
  uint64_t frame = engine::Time::frameCount();
  if (frame == lastHitFrame_ && lastHitRoot_ == &root) return;
  auto* health = root.GetComponent<HeathPlayer>();
  GameController* gc = GameController::Instance.get();
  if (!health || !gc) return;
  // Noted only when the hit goes through, so a contact without health or controller does not use
  // up the frame.
  lastHitFrame_ = frame;
  lastHitRoot_ = &root;
  health->SetHeath(gc->damage_PvP, nullptr, false, false);
}

}  // namespace game
