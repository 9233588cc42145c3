/*
 * Counts a stored boost down on screen. Set_Begine loads the seconds and the boost type; OnUpdate
 * then gathers frame time until a tick is due, takes one from both the widget's count and the
 * stored key, and redraws.
 */
#include "game/battle/results/TimeX2.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/menu/SavedKeys.h"

namespace game {

const char* TimeX2::KeyOf(int type) {
  switch (type) {
    case 1:
      return "X2Coin";
    case 2:
      return "X2Exp";
    case 3:
      return "Mang_VoCung";
    default:
      return nullptr;
  }
}

std::string TimeX2::TwoDigits(int value) {
  return (value <= 9 && value >= 0 ? "0" : "") + std::to_string(value);
}

// 125 seconds gives amountMinus 2 and amountSec 5; both are set even while the clock is hidden,
// because SecGame reads them.
void TimeX2::ShowTime() {
  amountMinus = timeAmountSec / 60;
  amountSec = timeAmountSec % 60;
  if (!isShow) return;
  SetLabel(textClockSec, TwoDigits(amountSec));
  SetLabel(textClockMinus, TwoDigits(amountMinus));
}

void TimeX2::Set_Begine(int amount, int t) {
  type = t;
  timeAmountSec = amount;
  ShowTime();
}

void TimeX2::OnUpdate() {
  if (timeAmountSec <= 0) {
    // A boost that has run out: nothing left to count or to store.
    gameObject().SetActive(false);
    return;
  }
  timeCount += engine::Time::deltaTime();
  if (timeCount <= timeDelay) return;
  timeAmountSec -= 1;
  // Time past the delay is dropped, not carried into the next tick.
  timeCount = 0;
  if (const char* key = KeyOf(type)) {
    engine::Prefs& prefs = PlayerPrefs();
    prefs.SetInt(key, std::max(0, prefs.GetInt(key) - 1));
    prefs.Save();
  }
  ShowTime();
}

}  // namespace game
