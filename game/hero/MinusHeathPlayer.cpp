/*
 * Counts time against a threshold that moves up one interval with each tick, and stops once the
 * total duration has passed.
 */
#include "game/hero/MinusHeathPlayer.h"

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"

namespace game {

void MinusHeathPlayer::OnStart() {
  Player* hero = Player::Instance.get();
  int row = engine::Prefs::Global().GetInt("LevelHero");
  // With no hero or no such row, dmg keeps its earlier value.
  if (hero && row >= 0 && row < static_cast<int>(hero->dPlayer.LevelPlayer.size()))
    dmg = hero->dPlayer.LevelPlayer[row].def + 5;
}

void MinusHeathPlayer::SetMinus() {
  timeCountMinus = 0;
  timeDelayMinus = timeDelayMinusDeafult;
  isMinus = true;
}

void MinusHeathPlayer::OnUpdate() {
  if (!isMinus) return;
  timeCountMinus += engine::Time::deltaTime();
  // At most one tick per frame: with 0.2 s frames the run ends at 1.6 s after 8 ticks.
  if (timeCountMinus <= timeDelayMinus) return;
  if (heathPlayer) heathPlayer->SetHeath(dmg, nullptr, false, false);
  timeDelayMinus += timeDelayMinusDeafult;
  if (timeCountMinus > timeDelayMinusAmount) {
    isMinus = false;
    gameObject().SetActive(false);
  }
}

}  // namespace game
