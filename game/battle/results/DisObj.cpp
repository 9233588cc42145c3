#include "game/battle/results/DisObj.h"

#include "game/hero/Player.h"

namespace game {

void DisObj::OnEnable() {
  // Each showing waits the full time: a call left pending by the last showing is dropped.
  CancelInvoke("DelayDis");
  Invoke("DelayDis", time);
}

void DisObj::DelayDis() {
  if (isSkill && Player::Instance) Player::Instance->isSkilling = false;
  gameObject().SetActive(false);
}

}  // namespace game
