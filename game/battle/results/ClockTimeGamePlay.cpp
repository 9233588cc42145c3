/*
 * Gathers frame time until it exceeds timeDelay, then advances the clock by one second and
 * rewrites both labels.
 */
#include "game/battle/results/ClockTimeGamePlay.h"

#include "engine/core/Time.h"
#include "game/battle/results/TimeX2.h"

namespace game {

void ClockTimeGamePlay::OnCreate() { clockTimeGamePlay = this; }

void ClockTimeGamePlay::OnUpdate() {
  if (isPause) return;
  timeCount += engine::Time::deltaTime();
  if (timeCount <= timeDelay) return;
  timeCount = 0;
  amountSec += 1;
  // Seconds stay within 0..59: the step after 00:59 shows 01:00, and SecGame gives 60.
  if (amountSec == 60) {
    amountSec = 0;
    amountMinus += 1;
    SetLabel(textClockSec, "00");
  } else {
    SetLabel(textClockSec, TimeX2::TwoDigits(amountSec));
  }
  SetLabel(textClockMinus, TimeX2::TwoDigits(amountMinus));
}

}  // namespace game
