/*
 * Schedules the showing of the first child by method name, dropping a pending call first so each
 * enable waits the full time.
 */
#include "game/battle/results/EnbObj.h"

namespace game {

void EnbObj::OnEnable() {
  CancelInvoke("Enb_Obj");
  Invoke("Enb_Obj", time);
}

void EnbObj::Enb_Obj() {
  if (!gameObject().children().empty()) gameObject().children().front()->SetActive(true);
}

}  // namespace game
