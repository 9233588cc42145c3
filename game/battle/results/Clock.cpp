/*
 * Adds up frame time and maps it to ring and hand: at 4 seconds the fill is 4 * 0.25 * 180 / 360 =
 * 0.5 and the hand stands at -180 degrees.
 */
#include "game/battle/results/Clock.h"

#include "engine/core/Time.h"

namespace game {

void Clock::OnUpdate() {
  if (runClock) return;
  heathValue += engine::Time::deltaTime();
  amount = heathValue * 0.25f * 180 / 360;
  if (bar) bar->SetFillAmount(amount);
  buttonAngel = amount * 360;
  if (button) button->transform().SetLocalRotation(-amount * 360);
  if (heathValue >= 8) runClock = true;
}

}  // namespace game
