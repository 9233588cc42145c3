#pragma once
// The star rules of the campaign: star 1 for completing a level, stars 2 and 3 for a condition of the
// level (the same on every difficulty) over what happened in the battle. A star earned once is kept
// under its own key per star, level and difficulty; the first time it pays its coins, gems and
// experience, later times 30 % of its gems.
#include <array>
#include <optional>
#include <string>

#include "game/data/LevelData.h"

namespace engine {
class Prefs;
}

namespace game {

/// One condition of a star; thresholds are inclusive.
enum class StarCondition {
  TimeAtMost90,
  TimeAtMost120,
  HpAtLeast10,
  HpAtLeast20,
  HpAtLeast30,
  HpAtLeast40,
  HpAtLeast50,
  ComboAtLeast5,
  ComboAtLeast6,
  CritsAtLeast3,
  UpgradedKillsAtLeast10,
  NoRevive,
  NoBossRevive,
};

/// The conditions of stars 2 and 3 of one level.
struct StarRule {
  StarCondition star2;
  StarCondition star3;
};

/// What the battle did, as the star conditions read it.
struct StarInputs {
  float sec = 0;                 ///< whole seconds on the battle clock at the win
  float hpPercent = 0;           ///< hero health left, percent
  int combo = 0;                 ///< best combo of the battle
  int crit3Enemy = 0;            ///< critical hits dealt
  int level2_10Enemy = 0;        ///< kills made with an upgraded weapon (level 2 or more)
  bool withoutReviving = false;  ///< true once the hero has been revived
  bool isBossRevival = false;    ///< the revival happened while a map-1 or map-2 boss was active
};

/// The rule of level number `level` (1..60); nothing outside.
std::optional<StarRule> StarRuleOf(int level);

bool StarConditionMet(StarCondition condition, const StarInputs& in);

/// Which stars the battle earns on level number `level`: star 1 always, stars 2 and 3 by the rule;
/// none outside 1..60.
std::array<bool, 3> StarsEarned(int level, const StarInputs& in);

/// The key of star `star` (1..3) of level number `level` on difficulty "Mode" `mode`; nothing for a
/// mode outside 1..3.
std::optional<std::string> StarKeyFor(int mode, int star, int level);

/// Whether the star is held on the difficulty (its key is 1); false for a mode outside 1..3.
bool StarHeld(const engine::Prefs& prefs, int mode, int star, int level);

/// The reward accumulators the stars fill.
struct StarRewards {
  int amountCoin = 0;
  int amountDola = 0;
  int amountExp = 0;
};

/// The reward row of level number `level` on difficulty `mode`, or nothing when the list has no such
/// row (an authoring fault, reported).
const DCoinMission::Info* CoinMissionRow(const DCoinMission& data, int mode, int level);

/// Adds the reward of star `star` of `row` to `rewards`: coins, gems and experience when the star is
/// not held yet, else 30 % of its gems (single precision, halves to even); then at least one gem.
void AddStarReward(StarRewards& rewards, const DCoinMission::Info& row, int star, bool heldBefore);

}  // namespace game
