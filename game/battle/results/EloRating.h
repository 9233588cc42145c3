#pragma once
// The Elo rating of a PvP result, in single precision as the stored keys are.

namespace game {

struct EloOutcome {
  int k = 0;           ///< the K factor by the rating before the fight
  float expected = 0;  ///< the expected score
  float unrounded = 0; ///< the new rating before rounding
  int elo = 1;         ///< the new stored "elo"
  float winrating = 0; ///< the new stored "winrating"
};

/// The outcome of a fight of a player rated `ra` (read as 1 below 1) against `rb`, with the stored
/// win rating `winrating`. A win rounds the new rating half to even; a loss drops its fraction, and
/// a loss that would leave 2 or less sets 1 and cuts the win rating to 0.75 / ra of itself. The win
/// rating never exceeds 100.
EloOutcome RateFight(int ra, int rb, float winrating, bool win);

}  // namespace game
