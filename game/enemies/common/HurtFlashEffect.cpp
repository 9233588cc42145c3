/*
 * Runs the flash as a countdown of game time, from which flashing() works out the visible
 * half-periods on demand.
 */
#include "game/enemies/common/HurtFlashEffect.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void HurtFlashEffect::Flash() {
  ++flashes;
  left_ = flashCount * 2 * interval;
}

bool HurtFlashEffect::flashing() const {
  if (left_ <= 0 || interval <= 0) return false;
  // Odd half-periods counted from the start show the colour.
  float played = flashCount * 2 * interval - left_;
  // With interval 0.05, 0.07 s played floors to 1, so the colour is off.
  return static_cast<int>(std::floor(played / interval)) % 2 == 0;
}

void HurtFlashEffect::OnUpdate() {
  if (left_ > 0) left_ -= engine::Time::deltaTime();
}

void HurtFlashEffect::OnDisable() { left_ = 0; }

}  // namespace game
