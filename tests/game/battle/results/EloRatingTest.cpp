// The Elo rating of a PvP result: the K factor by the rating before the fight, half-even rounding of
// a win, the dropped fraction of a loss, the floor at 1 and the cap of the win rating at 100.
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "game/battle/results/EloRating.h"

namespace {

struct Case {
  const char* what;
  int ra, rb;
  float winrating;
  bool win;
  int k;
  int elo;
  const char* shownWinrating;  ///< as the result screen shows it, 2 decimals
};

std::string Shown(float v) { return engine::FormatGeneral(engine::Mathf::RoundHalfEven(v, 2)); }

TEST(EloRating, TheCasesOfTheRules) {
  const Case cases[] = {
      {"first fight won: 13.5 goes to the even 14, the win rate capped", 1, 1, 100, true, 25, 14, "100"},
      {"first fight lost: the floor", 1, 1, 100, false, 25, 1, "75"},
      {"1600 uses K 20: win", 1600, 1600, 50, true, 20, 1610, "50.31"},
      {"1600 uses K 20: loss", 1600, 1600, 50, false, 20, 1590, "49.69"},
      {"1599 still uses K 25: 1611.5 to 1612", 1599, 1599, 50, true, 25, 1612, "50.39"},
      {"1598: 1610.5 to the even 1610, not 1611", 1598, 1598, 50, true, 25, 1610, "50.39"},
      {"2400 uses K 10", 2400, 2400, 50, true, 10, 2405, "50.1"},
      {"a loss to 1.72 floors at 1 and cuts the win rate to 0.75 / 14", 14, 20, 60, false, 25, 1, "3.21"},
      {"the worked example, won", 1000, 1010, 80, true, 25, 1013, "81.03"},
      {"the worked example, lost: the fraction dropped", 1000, 1010, 80, false, 25, 987, "79.03"},
      {"a missing rating is read as 1, never divided by", 0, 1, 100, true, 25, 14, "100"},
  };
  for (const Case& c : cases) {
    game::EloOutcome o = game::RateFight(c.ra, c.rb, c.winrating, c.win);
    EXPECT_EQ(o.k, c.k) << c.what;
    EXPECT_EQ(o.elo, c.elo) << c.what;
    EXPECT_EQ(Shown(o.winrating), c.shownWinrating) << c.what;
  }
}

TEST(EloRating, TheWorkedExampleKeepsTheUnroundedRating) {
  game::EloOutcome o = game::RateFight(1000, 1010, 80, true);
  EXPECT_NEAR(o.expected, 0.4856f, 1e-4f);
  EXPECT_NEAR(o.unrounded, 1012.86f, 1e-2f);
}

}  // namespace
