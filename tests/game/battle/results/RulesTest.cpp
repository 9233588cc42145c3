// The star rules, the unlock chain, the coin values, the kill draw and the item gifts.
#include <map>
#include <set>

#include "ResultsFixture.h"
#include "engine/core/Random.h"
#include "game/battle/results/BattleDrops.h"
#include "game/battle/results/StarRules.h"
#include "game/battle/results/UnlockChain.h"

namespace resultstest {
namespace {

using game::StarInputs;

// ---------------- unlock chain ----------------

struct UnlockCase {
  // Names the rule the row is about and is printed when the row fails.
  const char* what;
  // The difficulty played, 1 for easy, 2 for normal and 3 for hard, and the level just won.
  int mode, level;
  // The highest playable level of easy, normal and hard, in that order, before and after the win.
  game::Unlocks before, after;
};

TEST(UnlockChainTest, TableOverDifficultyAndLevel) {
  // One win can move two numbers. From {59, 15, 1}, winning easy 59 first makes easy 60, and that
  // same 60 then lifts normal from 15 to 16. The crossing needs normal at exactly 15: at 9 it
  // stays, and at 20 it is already past. Hard 15 is stricter still, as it opens 16 with normal at
  // 45 but not at 44 or 60.
  const UnlockCase cases[] = {
      {"easy: the highest playable level opens the next", 1, 7, {7, 1, 1}, {8, 1, 1}},
      {"easy: a replay below the highest changes nothing", 1, 5, {7, 1, 1}, {7, 1, 1}},
      {"easy 59 makes 60 and crosses to normal 16", 1, 59, {59, 15, 1}, {60, 16, 1}},
      {"easy 59 without normal at 15 does not cross", 1, 59, {59, 9, 1}, {60, 9, 1}},
      {"easy at 60 rewrites 60 and crosses", 1, 60, {60, 15, 1}, {60, 16, 1}},
      {"easy above 60 is brought back to 60", 1, 3, {61, 20, 1}, {60, 20, 1}},
      {"normal 15 with easy below 60 stays 15", 2, 15, {40, 15, 1}, {40, 15, 1}},
      {"normal 15 with easy at 60 opens 16", 2, 15, {60, 15, 1}, {60, 16, 1}},
      {"normal 15 replayed with easy at 60 only crosses", 2, 15, {60, 20, 15}, {60, 20, 16}},
      {"normal advance crosses to hard 16", 2, 20, {60, 20, 15}, {60, 21, 16}},
      {"normal replay below the highest does not cross", 2, 18, {60, 20, 15}, {60, 20, 15}},
      {"normal at 60: any win crosses", 2, 33, {60, 60, 15}, {60, 60, 16}},
      {"hard: the highest playable level opens the next", 3, 30, {60, 60, 30}, {60, 60, 31}},
      {"hard 15 opens 16 with normal at exactly 45", 3, 15, {60, 45, 15}, {60, 45, 16}},
      {"hard 15 with normal at 44 stays", 3, 15, {60, 44, 15}, {60, 44, 15}},
      {"hard 15 with normal at 60 stays", 3, 15, {60, 60, 15}, {60, 60, 15}},
      {"hard 15 replayed at 16 stays", 3, 15, {60, 45, 16}, {60, 45, 16}},
      {"hard at 60 stays 60", 3, 60, {60, 60, 60}, {60, 60, 60}},
      {"another mode changes nothing", 4, 1, {1, 1, 1}, {1, 1, 1}},
  };
  for (const UnlockCase& c : cases) {
    game::Unlocks got = game::NextUnlocks(c.before, c.mode, c.level);
    EXPECT_EQ(got, c.after) << c.what << ": got " << got.u1 << "/" << got.u2 << "/" << got.u3;
  }
}

TEST(UnlockChainTest, StoredKeysFollowTheChainAndAreSaved) {
  engine::Prefs prefs;
  prefs.SetInt("Unlock1", 59);
  prefs.SetInt("Unlock2", 15);
  prefs.SetInt("Unlock3", 1);
  // The same crossing as in the table, this time read from the store and written back to it.
  game::ApplyUnlockChain(prefs, 1, 59);
  EXPECT_EQ(prefs.GetInt("Unlock1"), 60);
  EXPECT_EQ(prefs.GetInt("Unlock2"), 16);
  EXPECT_TRUE(prefs.dirty());

  // Winning normal 15 while easy is below 60, then an easy win that reaches 60.
  engine::Prefs later;
  later.SetInt("Unlock1", 58);
  later.SetInt("Unlock2", 15);
  later.SetInt("Unlock3", 1);
  // Normal 15 is won too early here, with easy at 58, so normal is held at 15.
  game::ApplyUnlockChain(later, 2, 15);
  EXPECT_EQ(later.GetInt("Unlock2"), 15);
  EXPECT_FALSE(later.dirty()) << "nothing changed, nothing written";
  // Easy goes from 58 to 59, which is still short of 60, so normal stays where it is.
  game::ApplyUnlockChain(later, 1, 58);
  EXPECT_EQ(later.GetInt("Unlock1"), 59);
  EXPECT_EQ(later.GetInt("Unlock2"), 15);
  // Easy reaches 60 and normal, still waiting at 15, opens 16. The earlier normal win does not
  // have to be repeated.
  game::ApplyUnlockChain(later, 1, 59);
  EXPECT_EQ(later.GetInt("Unlock2"), 16);
}

// ---------------- star rules ----------------

StarInputs Passing() {
  // Inputs that meet all the conditions at once, so a test can spoil one of them and know which
  // one failed. The two revive flags keep their defaults, which count as no revive.
  StarInputs in;
  in.sec = 30;
  in.hpPercent = 100;
  in.combo = 10;
  in.crit3Enemy = 5;
  in.level2_10Enemy = 20;
  return in;
}

// Pairs a condition with a function that moves the one input it reads. The lambdas in the table
// capture nothing, so they convert to this plain function pointer.
struct ConditionCase {
  game::StarCondition condition;
  void (*edge)(StarInputs&, bool pass);  // puts the input at the threshold (pass) or just beyond it
};

TEST(StarRulesTest, EveryConditionAtItsThreshold) {
  using C = game::StarCondition;
  // The limits are inclusive on both kinds: 90 seconds still passes and 91 does not, 10 percent
  // health passes and 9.9 does not. The flag withoutReviving is set once the hero has revived, so
  // NoRevive is met while it is false, which is why both flags are given the opposite of p.
  const ConditionCase cases[] = {
      {C::TimeAtMost90, [](StarInputs& in, bool p) { in.sec = p ? 90 : 91; }},
      {C::TimeAtMost120, [](StarInputs& in, bool p) { in.sec = p ? 120 : 121; }},
      {C::HpAtLeast10, [](StarInputs& in, bool p) { in.hpPercent = p ? 10 : 9.9f; }},
      {C::HpAtLeast20, [](StarInputs& in, bool p) { in.hpPercent = p ? 20 : 19.9f; }},
      {C::HpAtLeast30, [](StarInputs& in, bool p) { in.hpPercent = p ? 30 : 29.9f; }},
      {C::HpAtLeast40, [](StarInputs& in, bool p) { in.hpPercent = p ? 40 : 39.9f; }},
      {C::HpAtLeast50, [](StarInputs& in, bool p) { in.hpPercent = p ? 50 : 49.9f; }},
      {C::ComboAtLeast5, [](StarInputs& in, bool p) { in.combo = p ? 5 : 4; }},
      {C::ComboAtLeast6, [](StarInputs& in, bool p) { in.combo = p ? 6 : 5; }},
      {C::CritsAtLeast3, [](StarInputs& in, bool p) { in.crit3Enemy = p ? 3 : 2; }},
      {C::UpgradedKillsAtLeast10, [](StarInputs& in, bool p) { in.level2_10Enemy = p ? 10 : 9; }},
      {C::NoRevive, [](StarInputs& in, bool p) { in.withoutReviving = !p; }},
      {C::NoBossRevive, [](StarInputs& in, bool p) { in.isBossRevival = !p; }},
  };
  for (const ConditionCase& c : cases) {
    // Each row starts again from passing inputs, so no change from an earlier row carries over.
    // The second call to edge overwrites the field the first one set.
    StarInputs in = Passing();
    c.edge(in, true);
    EXPECT_TRUE(game::StarConditionMet(c.condition, in)) << static_cast<int>(c.condition);
    c.edge(in, false);
    EXPECT_FALSE(game::StarConditionMet(c.condition, in)) << static_cast<int>(c.condition);
  }
}

TEST(StarRulesTest, LevelsReadTheirOwnConditions) {
  using C = game::StarCondition;
  // The second and third stars are the ones with a condition. The first has none.
  struct Row {
    int level;
    C star2, star3;
  };
  // One level of each row of the table, and the ends of the range.
  const Row rows[] = {{1, C::TimeAtMost120, C::HpAtLeast20},  {3, C::HpAtLeast30, C::NoRevive},
                      {4, C::HpAtLeast40, C::TimeAtMost120},  {5, C::HpAtLeast20, C::HpAtLeast40},
                      {6, C::HpAtLeast40, C::ComboAtLeast5},  {7, C::TimeAtMost90, C::ComboAtLeast5},
                      {8, C::CritsAtLeast3, C::HpAtLeast20},  {29, C::HpAtLeast30, C::UpgradedKillsAtLeast10},
                      {15, C::HpAtLeast10, C::NoBossRevive},  {18, C::CritsAtLeast3, C::NoRevive},
                      {20, C::HpAtLeast10, C::NoRevive},      {55, C::HpAtLeast20, C::NoRevive},
                      {47, C::TimeAtMost90, C::HpAtLeast20},  {49, C::HpAtLeast40, C::TimeAtMost90},
                      {52, C::TimeAtMost90, C::HpAtLeast30},  {54, C::HpAtLeast30, C::HpAtLeast50},
                      {56, C::TimeAtMost120, C::HpAtLeast30}, {57, C::HpAtLeast30, C::TimeAtMost90},
                      {58, C::HpAtLeast30, C::ComboAtLeast6}, {59, C::HpAtLeast30, C::ComboAtLeast5},
                      {60, C::HpAtLeast10, C::NoBossRevive}};
  for (const Row& r : rows) {
    auto rule = game::StarRuleOf(r.level);
    // The rule is empty for a level outside the table, so the test has to stop here before it is
    // dereferenced.
    ASSERT_TRUE(rule) << r.level;
    EXPECT_EQ(rule->star2, r.star2) << "level " << r.level;
    EXPECT_EQ(rule->star3, r.star3) << "level " << r.level;
  }
  // 0 and 61 lie just outside the levels, next to the 1 and 60 in the rows above.
  EXPECT_FALSE(game::StarRuleOf(0));
  EXPECT_FALSE(game::StarRuleOf(61));
}

TEST(StarRulesTest, StarOneAlwaysAndNothingOutsideTheLevels) {
  // Level 3 asks for 30 percent health and no revive. These inputs miss both, which leaves just
  // the first star.
  StarInputs poor;
  poor.sec = 500;
  poor.hpPercent = 1;
  poor.withoutReviving = true;
  poor.isBossRevival = true;
  EXPECT_EQ(game::StarsEarned(3, poor), (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(game::StarsEarned(3, Passing()), (std::array<bool, 3>{true, true, true}));
  // The inputs are good enough for all three stars, so it is the level alone that denies even the
  // first one.
  EXPECT_EQ(game::StarsEarned(0, Passing()), (std::array<bool, 3>{false, false, false}));
  // A revive with no boss active keeps the boss-revive star of the boss levels.
  StarInputs revived = Passing();
  revived.withoutReviving = true;
  for (int level : {15, 30, 45, 60}) EXPECT_TRUE(game::StarsEarned(level, revived)[2]) << level;
  // Level 20 asks for no revive at all, so the same inputs that kept the third star on the boss
  // levels lose it here.
  EXPECT_FALSE(game::StarsEarned(20, revived)[2]);
}

TEST(StarRulesTest, KeysPerDifficulty) {
  // The key is a prefix, the star and the level run together: star 1 of level 5 is "Star15" and
  // star 3 of level 60 is "Star360". Easy has no prefix, while normal and hard put their number in
  // front. The star takes one digit, so the keys of different stars and levels do not clash.
  EXPECT_EQ(game::StarKeyFor(1, 1, 5), "Star15");
  EXPECT_EQ(game::StarKeyFor(1, 3, 60), "Star360");
  EXPECT_EQ(game::StarKeyFor(2, 1, 5), "2Star15");
  EXPECT_EQ(game::StarKeyFor(3, 2, 15), "3Star215");
  EXPECT_FALSE(game::StarKeyFor(0, 1, 5));
  EXPECT_FALSE(game::StarKeyFor(4, 1, 5));
  engine::Prefs prefs;
  prefs.SetInt("Star15", 1);
  EXPECT_TRUE(game::StarHeld(prefs, 1, 1, 5));
  // The same star and level under another difficulty has its own key, and a difficulty with no key
  // counts as not held.
  EXPECT_FALSE(game::StarHeld(prefs, 2, 1, 5));
  EXPECT_FALSE(game::StarHeld(prefs, 4, 1, 5));
}

TEST(StarRulesTest, FirstEarningPaysInFullAndARepeatPaysThirtyPercentOfTheGemsHalvesToEven) {
  game::DCoinMission::Info row;
  row.coinStar1 = 100;
  row.dolaStar1 = 5;
  row.expStar1 = 40;
  row.coinStar2 = 50;
  row.dolaStar2 = 15;
  row.expStar2 = 20;
  row.dolaStar3 = 1;
  game::StarRewards first;
  // The last argument tells whether the star was already held. False pays coins, gems and
  // experience in full.
  game::AddStarReward(first, row, 1, false);
  EXPECT_EQ(first.amountCoin, 100);
  EXPECT_EQ(first.amountDola, 5);
  EXPECT_EQ(first.amountExp, 40);

  struct Share {
    int star;
    int gems;
  };
  // 5 x 0.3 = 1.5 -> 2; 15 x 0.3 = 4.5 -> 4; 1 x 0.3 -> 0, and the floor then gives 1.
  for (Share s : {Share{1, 2}, Share{2, 4}, Share{3, 1}}) {
    // The totals start from zero for each star, since AddStarReward adds to what is already there.
    game::StarRewards again;
    game::AddStarReward(again, row, s.star, true);
    EXPECT_EQ(again.amountDola, s.gems) << "star " << s.star;
    EXPECT_EQ(again.amountCoin, 0);
    EXPECT_EQ(again.amountExp, 0);
  }
  game::StarRewards floor;
  // The share of the third star is 1 x 0.3, which rounds to 0. The running total is already 3, so
  // it stays 3: the floor looks at the total and not at the share of this one star.
  floor.amountDola = 3;
  game::AddStarReward(floor, row, 3, true);
  EXPECT_EQ(floor.amountDola, 3) << "the floor only lifts a zero";
}

TEST(StarRulesTest, RewardRowFollowsTheDifficulty) {
  game::DCoinMission data;
  data.Easy_Level.resize(60);
  data.Normal_Level.resize(60);
  // Just two rows, so level 5 points past the end and the result is null instead of a read outside
  // the list.
  data.Hard_Level.resize(2);
  // Rows count from 0 and levels from 1, so level 5 is row 4.
  data.Normal_Level[4].coinStar1 = 7;
  EXPECT_EQ(game::CoinMissionRow(data, 2, 5)->coinStar1, 7);
  // The result points into the data itself and is no copy, so the data must outlive it and must
  // not be resized while it is in use.
  EXPECT_EQ(game::CoinMissionRow(data, 1, 5), &data.Easy_Level[4]);
  EXPECT_EQ(game::CoinMissionRow(data, 3, 5), nullptr) << "too short a list";
  EXPECT_EQ(game::CoinMissionRow(data, 0, 5), nullptr);
}

// ---------------- drops ----------------

TEST(DropsTest, CoinValuesShareTheLevelsCoinsOverItsCoinKills) {
  game::DCoinMission::Info row;
  row.coin = 100;
  row.coinEnemy = 30;
  // The arguments are the enemies of the level, its reward row, whether this is the campaign, and
  // the previous values. 25 enemies give 10 coin kills, so 100 coins make 10 a kill and 30 make 3.
  game::CoinValues v = game::ComputeCoinValues(25, &row, true, {});
  EXPECT_EQ(v.choose_Enemy_Drop_Coin, 10);
  EXPECT_FLOAT_EQ(v.valueCoin, 10);
  EXPECT_FLOAT_EQ(v.valueEnemy, 3);
  EXPECT_EQ(v.heroAmountCoin, 10);

  row.coin = 4;
  row.coinEnemy = 0;
  // 4 coins over 10 kills is 0.4 and 0 over 10 is 0. Both would come out below one coin, so the
  // floor of 1 applies to each.
  v = game::ComputeCoinValues(25, &row, true, {});
  EXPECT_FLOAT_EQ(v.valueCoin, 1) << "a coin is worth at least 1";
  EXPECT_FLOAT_EQ(v.valueEnemy, 1) << "the label shows at least 1";
  EXPECT_EQ(v.heroAmountCoin, 1);

  // Halves to even: 25 coins over 10 kills is 2.5 -> 2; 35 is 3.5 -> 4.
  row.coin = 25;
  row.coinEnemy = 125;
  // The label's value follows the same rounding: 125 over 10 is 12.5 and becomes 12, while 135 in
  // the next case is 13.5 and becomes 14.
  v = game::ComputeCoinValues(25, &row, true, {});
  EXPECT_EQ(v.heroAmountCoin, 2);
  EXPECT_FLOAT_EQ(v.valueEnemy, 12);
  row.coin = 35;
  row.coinEnemy = 135;
  v = game::ComputeCoinValues(25, &row, true, {});
  EXPECT_EQ(v.heroAmountCoin, 4);
  EXPECT_FLOAT_EQ(v.valueEnemy, 14);
}

TEST(DropsTest, CoinValuesOutsideTheCampaignAndForTinyLevels) {
  game::DCoinMission::Info row;
  row.coin = 100;
  row.coinEnemy = 30;
  EXPECT_EQ(game::ComputeCoinValues(25, &row, false, {}).heroAmountCoin, 1)
      << "survival and PvP coins are worth 1";
  // Fewer than three enemies make no coin kill; the values do not divide by zero.
  game::CoinValues tiny = game::ComputeCoinValues(2, &row, true, {});
  EXPECT_EQ(tiny.choose_Enemy_Drop_Coin, 0);
  // With no coin kill to share them, the level's 100 coins stay whole.
  EXPECT_FLOAT_EQ(tiny.valueCoin, 100);
  EXPECT_EQ(tiny.heroAmountCoin, 100);
  // With no row (a mode outside 1..3) the previous values stand, then get their floors.
  game::CoinValues previous;
  previous.valueCoin = 6;
  // The label's value starts at 0 so that its floor shows, while the 6 set for the coin is above
  // the floor and comes through unchanged.
  previous.valueEnemy = 0;
  game::CoinValues kept = game::ComputeCoinValues(25, nullptr, true, previous);
  EXPECT_FLOAT_EQ(kept.valueCoin, 6);
  EXPECT_FLOAT_EQ(kept.valueEnemy, 1);
}

TEST(DropsTest, KillDrawPicksDistinctIndicesAscending) {
  engine::Random random(5);
  std::set<int> union_;
  for (int round = 0; round < 50; ++round) {
    std::vector<int> pool, chosen;
    game::Random_Index(pool, chosen, 12, 4, random);
    // The chosen indices are taken out of the pool, which is why 12 candidates leave 8 behind once
    // 4 are drawn.
    ASSERT_EQ(chosen.size(), 4u);
    EXPECT_TRUE(std::is_sorted(chosen.begin(), chosen.end()));
    // Sorted order alone would allow equal neighbours. The set drops repeats, so a size of 4
    // proves the indices distinct.
    EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), 4u);
    EXPECT_EQ(pool.size(), 8u);
    for (int c : chosen) {
      EXPECT_GE(c, 0);
      EXPECT_LT(c, 12);
      union_.insert(c);
    }
  }
  // One round misses a given index with a chance of 8 in 12. Over 50 rounds that falls to about 2
  // in a billion, so a gap here would mean the draw cannot reach some index.
  EXPECT_EQ(union_.size(), 12u) << "every kill can be chosen";
  // More stones than kills: every kill drops one, nothing more.
  std::vector<int> pool, chosen;
  // Both lists are new, as the draw fills them itself. Asking for 5 out of 3 ends when the
  // candidates run out.
  game::Random_Index(pool, chosen, 3, 5, random);
  EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2}));
}

TEST(DropsTest, GiftTypesNameTheirPieces) {
  struct Case {
    int type;
    const char* stem;
  };
  // A sample of the types from 1 to 28, including both ends. The last ones are listed closely
  // because neighbours such as 25 and 26 belong to different stems.
  for (Case c : {Case{1, "NhanThuong"}, Case{5, "NhanPhuongHoang"}, Case{10, "VongCoPhuongHoang"},
                 Case{15, "DaiLungPhuongHoang"}, Case{20, "KinhPhuongHoang"}, Case{21, "KiemTrang"},
                 Case{23, "GayTrang"}, Case{25, "ChuyTrang"}, Case{26, "ChuyLuc"}, Case{27, "HammerTrang"},
                 Case{28, "HammerLuc"}}) {
    EXPECT_EQ(game::GiftStem(c.type), c.stem) << c.type;
  }
  // 0 and 29 are the first values outside the range, and they have no stem.
  EXPECT_FALSE(game::GiftStem(0));
  EXPECT_FALSE(game::GiftStem(29));
}

TEST(DropsTest, GiftGrantAddsOnePieceAndSaves) {
  engine::Prefs prefs;
  // The returned key is the stem of type 26 followed by the 4 passed in. A second grant adds to
  // the stored count, so the key then holds 2.
  EXPECT_EQ(game::GrantGiftPiece(prefs, 26, 4), "ChuyLuc4");
  EXPECT_EQ(game::GrantGiftPiece(prefs, 26, 4), "ChuyLuc4");
  EXPECT_EQ(prefs.GetInt("ChuyLuc4"), 2);
  // Type 25 with the same number has its own key, so its count starts at 1 whatever type 26
  // already holds.
  EXPECT_EQ(game::GrantGiftPiece(prefs, 25, 4), "ChuyTrang4");
  EXPECT_EQ(prefs.GetInt("ChuyTrang4"), 1);
  EXPECT_TRUE(prefs.dirty());
  engine::Prefs none;
  EXPECT_FALSE(game::GrantGiftPiece(none, 31, 4)) << "an unknown type grants nothing";
  // An empty store shows that the refused grant did not even leave a key holding zero.
  EXPECT_EQ(none.size(), 0u);
}

TEST(DropsTest, GiftChanceIsAPercentOfAHundredDraws) {
  engine::Random random(3);
  int hits = 0;
  for (int i = 0; i < 1000; ++i) {
    // The two ends are certain, so they are checked on each pass: a chance of 100 always hits and
    // a chance of 0 never does.
    EXPECT_TRUE(game::DrawGift(random, 100));
    EXPECT_FALSE(game::DrawGift(random, 0));
    // The result adds 1 for a hit and 0 for a miss. A chance of 30 gives about 300 in 1000, and
    // the bounds of 240 and 360 lie some four standard deviations away on either side.
    hits += game::DrawGift(random, 30);
  }
  EXPECT_GT(hits, 240);
  EXPECT_LT(hits, 360);
  random.Script({0.0, 0.99});  // r = 1, then r = 100
  // A draw hits when r is not above the chance: r = 1 passes a chance of 1, and r = 100 fails a
  // chance of 99. The two scripted values are used up in this order.
  EXPECT_TRUE(game::DrawGift(random, 1));
  EXPECT_FALSE(game::DrawGift(random, 99));
}

}  // namespace
}  // namespace resultstest
