/*
 * Computes a new rating and win rating from the expected score, the K factor and the result,
 * keeping no state between calls.
 */
#include "game/battle/results/EloRating.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace game {

EloOutcome RateFight(int raStored, int rb, float winrating, bool win) {
  EloOutcome o;
  // A missing or broken rating would divide by zero below.
  const float ra = static_cast<float>(std::max(raStored, 1));
  o.expected = 1.f / (1.f + std::pow(10.f, (static_cast<float>(rb) - ra) / 400.f));
  o.k = ra < 1600 ? 25 : ra < 2000 ? 20 : ra < 2400 ? 15 : 10;
  const float s = win ? 1.f : 0.f;
  // At 1000 against 1000 the expected score is 0.5 and K is 25: a win gives 1012.5, stored as
  // 1012, a loss 987.5, stored as 987.
  o.unrounded = ra + (s - o.expected) * static_cast<float>(o.k);
  if (win) {
    o.elo = engine::Mathf::RoundToInt(o.unrounded);
    o.winrating = std::min(100.f, winrating * o.unrounded / ra);
  } else if (o.unrounded > 2) {
    o.elo = engine::Mathf::TruncToInt(o.unrounded);
    o.winrating = std::min(100.f, winrating * o.unrounded / ra);
  } else {
    o.elo = 1;
    o.winrating = std::min(100.f, winrating * 0.75f / ra);
  }
  return o;
}

}  // namespace game
