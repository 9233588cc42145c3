/*
 * Starts a sequence at each enable that waits `timeOff` seconds and then deactivates the object.
 */
#include "game/battle/results/DestroyObject.h"

namespace game {

void DestroyObject::OnEnable() { StartSequence(DellayOff()); }

engine::Sequence DestroyObject::DellayOff() {
  co_await engine::WaitSeconds{timeOff};
  gameObject().SetActive(false);
}

}  // namespace game
