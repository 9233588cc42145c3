/*
 * Handles clip events by looking up the target at each call, doing nothing when it is absent.
 */
#include "game/hero/Body_Sword1.h"

#include "game/battle/CameraShake.h"
#include "game/hero/Player.h"

namespace game {

void Body_Sword1::Shake() {
  if (CameraShake* shake = CameraShake::OnMainCamera()) shake->ShakeOnce(8, 6, 0.02f, 1);
}

// Outside PvP, HeathPlayer::SetHeath ignores hits until this flag is cleared.
void Body_Sword1::End_Skill() {
  if (Player::Instance) Player::Instance->isSkilling = false;
}

}  // namespace game
