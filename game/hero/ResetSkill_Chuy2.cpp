/*
 * Clears the effect's leftover parts on enable and, on disable, releases `isSkilling` if a hero
 * still exists.
 */
#include "game/hero/ResetSkill_Chuy2.h"

#include "game/hero/Player.h"

namespace game {

void ResetSkill_Chuy2::OnEnable() {
  SetShown(dis1, false);
  SetShown(dis2, false);
  SetShown(dis3, false);
}

void ResetSkill_Chuy2::OnDisable() {
  if (Player::Instance) Player::Instance->isSkilling = false;
}

}  // namespace game
