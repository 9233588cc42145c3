/*
 * Decides which campaign stars a battle earns and what they pay. StarsEarned takes the level's
 * rule from a constant table and tests its two conditions against the battle figures. StarHeld
 * tells whether a star is already stored; AddStarReward takes such an answer, with a row as
 * CoinMissionRow returns it, and adds to the running totals. The preferences are read but not
 * written here, so storing a new star is up to the caller.
 */
#include "game/battle/results/StarRules.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/Prefs.h"
#include "game/menu/SavedKeys.h"

namespace game {

namespace {

using C = StarCondition;

/// Levels 1..60, row = level - 1.
constexpr std::array<StarRule, 60> kRules = [] {
  // An entry left unset would hold the first enum value, TimeAtMost90, for both stars without any
  // error, so each level has to appear in one of the lists below. A level listed twice would keep
  // the later rule.
  std::array<StarRule, 60> t{};
  auto set = [&t](std::initializer_list<int> levels, C s2, C s3) {
    // Level 15 fills row 14. The table is evaluated at compile time, so a level outside 1 to 60 in
    // a list stops the build.
    for (int l : levels) t[l - 1] = {s2, s3};
  };
  set({1, 2, 11, 12}, C::TimeAtMost120, C::HpAtLeast20);
  set({3, 13, 33, 48}, C::HpAtLeast30, C::NoRevive);
  set({4, 10, 14}, C::HpAtLeast40, C::TimeAtMost120);
  set({5, 21, 35, 50}, C::HpAtLeast20, C::HpAtLeast40);
  set({6, 16, 36, 51}, C::HpAtLeast40, C::ComboAtLeast5);
  set({7, 17}, C::TimeAtMost90, C::ComboAtLeast5);
  set({8}, C::CritsAtLeast3, C::HpAtLeast20);
  set({9, 19, 22, 23, 24, 26, 27, 28, 29}, C::HpAtLeast30, C::UpgradedKillsAtLeast10);
  set({15, 30, 45, 60}, C::HpAtLeast10, C::NoBossRevive);
  set({18}, C::CritsAtLeast3, C::NoRevive);
  set({20}, C::HpAtLeast10, C::NoRevive);
  set({25, 40, 55}, C::HpAtLeast20, C::NoRevive);
  set({31, 32, 46, 47}, C::TimeAtMost90, C::HpAtLeast20);
  set({34, 49}, C::HpAtLeast40, C::TimeAtMost90);
  set({37, 52}, C::TimeAtMost90, C::HpAtLeast30);
  set({38, 39, 53, 54}, C::HpAtLeast30, C::HpAtLeast50);
  set({41, 56}, C::TimeAtMost120, C::HpAtLeast30);
  set({42, 57}, C::HpAtLeast30, C::TimeAtMost90);
  set({43, 58}, C::HpAtLeast30, C::ComboAtLeast6);
  set({44, 59}, C::HpAtLeast30, C::ComboAtLeast5);
  return t;
}();

}  // namespace

std::optional<StarRule> StarRuleOf(int level) {
  // Checked before the lookup, since level 0 would index row -1 and level 61 would run past the
  // end.
  if (level < 1 || level > 60) return std::nullopt;
  return kRules[level - 1];
}

bool StarConditionMet(StarCondition c, const StarInputs& in) {
  switch (c) {
    case C::TimeAtMost90:
      return in.sec <= 90;
    case C::TimeAtMost120:
      return in.sec <= 120;
    case C::HpAtLeast10:
      return in.hpPercent >= 10;
    case C::HpAtLeast20:
      return in.hpPercent >= 20;
    case C::HpAtLeast30:
      return in.hpPercent >= 30;
    case C::HpAtLeast40:
      return in.hpPercent >= 40;
    case C::HpAtLeast50:
      return in.hpPercent >= 50;
    case C::ComboAtLeast5:
      return in.combo >= 5;
    case C::ComboAtLeast6:
      return in.combo >= 6;
    case C::CritsAtLeast3:
      return in.crit3Enemy >= 3;
    case C::UpgradedKillsAtLeast10:
      return in.level2_10Enemy >= 10;
    case C::NoRevive:
      // The flag is true after a revival, the opposite of what its name suggests, hence the
      // negation.
      return !in.withoutReviving;
    case C::NoBossRevive:
      // Looser than NoRevive: a revival with no such boss active still passes.
      return !in.isBossRevival;
  }
  // Reached for a value without a case, so a condition added to the enum but not to the switch
  // counts as not met.
  return false;
}

std::array<bool, 3> StarsEarned(int level, const StarInputs& in) {
  std::optional<StarRule> rule = StarRuleOf(level);
  if (!rule) return {false, false, false};
  // Stars 2 and 3 are tested apart, so star 3 can be earned without star 2. On level 8, 3 critical
  // hits with 15 percent health earn stars 1 and 2 but not 3. Star 1 is not tested at all, so the
  // caller must ask only for a completed level.
  return {true, StarConditionMet(rule->star2, in), StarConditionMet(rule->star3, in)};
}

std::optional<std::string> StarKeyFor(int mode, int star, int level) {
  if (mode < 1 || mode > 3) return std::nullopt;
  return StarKey(mode, star, level);
}

bool StarHeld(const engine::Prefs& prefs, int mode, int star, int level) {
  std::optional<std::string> key = StarKeyFor(mode, star, level);
  // The key is tested first, so an invalid mode gives false without a read of the preferences.
  return key && prefs.GetInt(*key) == 1;
}

const DCoinMission::Info* CoinMissionRow(const DCoinMission& data, int mode, int level) {
  const std::vector<DCoinMission::Info>* list = mode == 1   ? &data.Easy_Level
                                                : mode == 2 ? &data.Normal_Level
                                                : mode == 3 ? &data.Hard_Level
                                                            : nullptr;
  // An unknown difficulty returns quietly, while a missing row of a known one is logged.
  if (!list) return nullptr;
  if (level < 1 || level > static_cast<int>(list->size())) {
    engine::Log::Error("level rewards: difficulty " + std::to_string(mode) + " has no row for level " +
                       std::to_string(level));
    return nullptr;
  }
  // Points into `data`, so it stays valid only while that list lives and is not resized.
  return &(*list)[level - 1];
}

void AddStarReward(StarRewards& rewards, const DCoinMission::Info& row, int star, bool heldBefore) {
  // A star other than 1 or 2 is read as star 3, here and in the two lines below.
  int coin = star == 1 ? row.coinStar1 : star == 2 ? row.coinStar2 : row.coinStar3;
  int dola = star == 1 ? row.dolaStar1 : star == 2 ? row.dolaStar2 : row.dolaStar3;
  int exp = star == 1 ? row.expStar1 : star == 2 ? row.expStar2 : row.expStar3;
  if (!heldBefore) {
    rewards.amountCoin += coin;
    rewards.amountDola += dola;
    rewards.amountExp += exp;
  } else {
    // A star worth 10 gems pays 3 when already held; one worth 4 gives 1.2 and pays 1.
    float share = static_cast<float>(dola) * 0.3f;
    rewards.amountDola += engine::Mathf::RoundToInt(share);
  }
  // The minimum applies to the running total, not to this star. A held star worth 1 gem gives 0.3,
  // which rounds to 0: a total of 0 then becomes 1, while a total of 4 stays 4.
  if (rewards.amountDola == 0) rewards.amountDola = 1;
}

}  // namespace game
