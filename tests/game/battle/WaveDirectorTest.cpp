// The campaign spawner over level shapes, the statistics row rule, and the director's degenerate
// cases (runs of no enemies, failed sends, four areas, areas without slots).
#include <algorithm>
#include <map>

#include "BattleFixture.h"
#include "engine/core/Random.h"
#include "game/battle/BarWave.h"
#include "game/battle/ObjectPooler.h"

using namespace battletest;

namespace {

struct LevelShape {
  const char* name;
  std::vector<Area> areas;
  int slots;
};

/// What a whole level run observed.
struct Outcome {
  std::vector<std::pair<int, std::string>> sends;  ///< (wave, tag) in send order
  std::map<int, int> maxAlive;                     ///< most enemies alive at once per wave
  std::map<int, int> killsBeforeNextArea;          ///< kills of wave w when wave w + 1 sent its first
  int kills = 0;
  bool won = false;
  int lastKills = 0;  ///< kills that Check_Enemy_Win called the level's last
  float wonAt = -1;
  size_t sendsAtWin = 0;
  std::vector<float> sendTimes;
};

class WaveDirectorTest : public BattleTest {
 protected:
  /// Plays the level: the hero leads the camera, every enemy dies `life` seconds after it appears.
  Outcome Play(float seconds, float life = 1.0f) {
    Outcome out;
    float t = 0;
    std::map<int, int> killsPerWave;
    size_t seen = 0;
    Run(seconds, [&] {
      t += kFrame;
      LeadCamera();
      for (; seen < TestEnemy::Sends().size(); ++seen) {
        const auto& s = TestEnemy::Sends()[seen];
        if (!out.sends.empty() && s.wave != out.sends.back().first)
          out.killsBeforeNextArea[out.sends.back().first] = killsPerWave[out.sends.back().first];
        out.sends.push_back({s.wave, s.tag});
        out.sendTimes.push_back(t);
      }
      auto alive = Alive();
      int w = wave().wave;
      out.maxAlive[w] = std::max(out.maxAlive[w], static_cast<int>(alive.size()));
      for (TestEnemy* e : alive) {
        if (e->shownFor < life) continue;
        e->Kill();
        ++out.kills;
        ++killsPerWave[w];
        if (e->lastKill) ++out.lastKills;
      }
      if (!out.won && canvas().isWin) {
        out.won = true;
        out.wonAt = t;
        out.sendsAtWin = TestEnemy::Sends().size();
      }
    });
    return out;
  }

  static std::vector<std::pair<int, std::string>> Expected(const std::vector<Area>& areas) {
    std::vector<std::pair<int, std::string>> out;
    for (size_t a = 0; a < areas.size(); ++a)
      for (const Group& g : areas[a])
        for (const EnemyRun& r : g)
          for (int i = 0; i < r.amount; ++i)
            out.push_back({static_cast<int>(a), std::string(game::ManagerWave::TagFor(1, r.type))});
    return out;
  }
};

TEST_F(WaveDirectorTest, LevelShapesSendInOrderWithinSlotsAndEndInOneVictory) {
  const std::vector<LevelShape> shapes = {
      {"one area, one run", {{{{1, 1}}}}, 1},
      {"one area, runs of 1 to 5", {{{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}}, 3},
      {"two areas, two groups", {{{{1, 2}}, {{2, 3}}}, {{{3, 1}}, {{4, 2}}}}, 2},
      {"three areas", {{{{1, 3}}}, {{{2, 2}, {6, 2}}}, {{{7, 4}}}}, 1},
      {"four areas of four groups", {{{{1, 1}}, {{2, 1}}, {{3, 1}}, {{4, 1}}},
                                     {{{5, 2}}, {{6, 1}}},
                                     {{{7, 1}}, {{8, 2}}, {{1, 1}}},
                                     {{{2, 3}}, {{3, 1}}, {{4, 1}}, {{5, 1}}}},
       3},
      {"gap in the lists ends early", {{{{1, 2}}}, {}, {{{3, 3}}}}, 2},
  };
  for (const LevelShape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    TearDown();
    SetUp();
    data.DLevel_Easy = {MakeLevel(shape.areas, shape.slots)};
    Start(1, 1);
    Outcome out = Play(300, 4.0f);
    // An empty list ends the level: areas after a gap are never played.
    std::vector<Area> played;
    for (const Area& a : shape.areas) {
      if (a.empty()) break;
      played.push_back(a);
    }
    auto expected = Expected(played);
    EXPECT_EQ(out.sends, expected);
    EXPECT_TRUE(out.won);
    EXPECT_TRUE(wave().victoryDeclared());
    EXPECT_EQ(out.kills, static_cast<int>(expected.size()));
    EXPECT_EQ(out.lastKills, 1) << "exactly the level's last kill is the winning one";
    EXPECT_EQ(out.sendsAtWin, TestEnemy::Sends().size()) << "nothing is sent after the victory";
    for (size_t a = 0; a < played.size(); ++a) {
      int total = 0;
      for (const Group& g : played[a])
        for (const EnemyRun& r : g) total += r.amount;
      EXPECT_EQ(out.maxAlive[static_cast<int>(a)], std::min(total, shape.slots)) << "area " << a;
      if (a + 1 < played.size()) EXPECT_EQ(out.killsBeforeNextArea[static_cast<int>(a)], total) << "area " << a;
    }
    // One enemy per 0.5 to 1 s of a free slot: consecutive sends are never closer than 0.5 s.
    for (size_t i = 1; i < out.sendTimes.size(); ++i)
      EXPECT_GE(out.sendTimes[i] - out.sendTimes[i - 1], 0.5f - kFrame);
  }
}

TEST_F(WaveDirectorTest, TheNextEnemyComesInTheFirstCycleAfterADeath) {
  data.DLevel_Easy = {MakeLevel({{{{1, 5}}}}, 3)};
  Start(1, 1);
  Run(30, [&] { LeadCamera(); });
  ASSERT_EQ(Alive().size(), 3u);
  Run(5);
  EXPECT_EQ(Alive().size(), 3u) << "no fourth while every slot is taken";
  Alive()[0]->Kill();
  EXPECT_EQ(wave().controlAmountEne, 1);
  Run(1.0f + kFrame);
  EXPECT_EQ(Alive().size(), 3u);
  EXPECT_EQ(TestEnemy::Sends().size(), 4u);
}

TEST_F(WaveDirectorTest, NothingIsSentBeforeTheFirstAnchorOrWhileTheGameIsFrozen) {
  data.DLevel_Easy = {MakeLevel({{{{1, 5}}}}, 3)};
  Start(1, 1);
  Run(10);  // the hero stays left of the camera's lock point: no travel, no spawning
  EXPECT_TRUE(TestEnemy::Sends().empty());
  EXPECT_FALSE(wave().checkPointMap);
  Run(20, [&] { LeadCamera(); });
  size_t sent = TestEnemy::Sends().size();
  ASSERT_GT(sent, 0u);
  Alive()[0]->Kill();
  engine::Time::Hold("test");
  Run(10);
  EXPECT_EQ(TestEnemy::Sends().size(), sent);
  engine::Time::Release("test");
  Run(1.1f);
  EXPECT_EQ(TestEnemy::Sends().size(), sent + 1);
}

TEST_F(WaveDirectorTest, RunsOfNoEnemiesAndFailedSendsUseNoSlot) {
  // Type 7 has no pool item, type 11 is not a type of the map, and one run is empty.
  data.DLevel_Easy = {MakeLevel({{{{1, 1}, {2, 0}, {7, 1}, {11, 1}, {3, 2}}}}, 1)};
  Start(1, 1, [] {
    auto& items = game::ObjectPooler::sharedInstance->itemsToPool;
    std::erase_if(items, [](const auto& item) { return item.tag == "EnemyA7"; });
  });
  EXPECT_EQ(wave().currentEnemy, 5);
  Outcome out = Play(60);
  std::vector<std::pair<int, std::string>> expected = {{0, "EnemyA1"}, {0, "EnemyA3"}, {0, "EnemyA3"}};
  EXPECT_EQ(out.sends, expected);
  EXPECT_TRUE(out.won);
  EXPECT_EQ(out.lastKills, 1);
  EXPECT_EQ(wave().controlAmountEne, 1) << "every slot came back";
  EXPECT_LE(wave().amount_Enemy, 0) << "enemies never sent do not hold the level's last kill back";
}

TEST_F(WaveDirectorTest, FourAreasEndAfterTheFourth) {
  data.DLevel_Easy = {MakeLevel({{{{1, 1}}}, {{{2, 1}}}, {{{3, 1}}}, {{{4, 1}}}}, 1)};
  Start(1, 1);
  Outcome out = Play(120);
  EXPECT_EQ(out.sends.size(), 4u);
  EXPECT_TRUE(out.won);
  EXPECT_EQ(wave().wave, 3);
  EXPECT_EQ(canvas().barWave->indexWavePoint, 4) << "laid out once and moved on at each later area";
}

TEST_F(WaveDirectorTest, AnAreaWithoutSlotsIsSkippedInsteadOfLockingTheLevel) {
  data.DLevel_Easy = {MakeLevel({{{{1, 1}}}, {{{2, 2}}}}, 1)};
  data.DLevel_Easy[0].wave2[0].controlAmount = 0;
  Start(1, 1);
  Outcome out = Play(60);
  EXPECT_EQ(out.sends.size(), 1u);
  EXPECT_TRUE(out.won);
}

TEST_F(WaveDirectorTest, AnAreaHoldsWhileAnyEnemyUnderTheSpawnHolderIsShown) {
  data.DLevel_Easy = {MakeLevel({{{{1, 2}}}, {{{2, 1}}}}, 2)};
  Start(1, 1);
  Run(20, [&] { LeadCamera(); });
  ASSERT_EQ(Alive().size(), 2u);
  Alive()[0]->Kill();
  Run(10, [&] { LeadCamera(); });
  EXPECT_EQ(wave().wave, 0);
  EXPECT_FALSE(wave().CheckEneDieAll());
  Alive()[0]->Kill();
  EXPECT_TRUE(wave().CheckEneDieAll());
  Run(1.1f);
  EXPECT_EQ(wave().wave, 1);
  EXPECT_FALSE(wave().checkPointMap) << "the next area waits for the camera";
}

// ---------------- the statistics row ----------------

struct RowCase {
  int mode;
  int level;  // "LevelChoose"
  int type;
  int minLevel, maxLevel;
  std::vector<int> rows;  // the rows the draw can give, in order of the draw's unit value
};

TEST_F(WaveDirectorTest, RowRuleOverModeTypeAndRange) {
  const std::vector<RowCase> cases = {
      {3, 1, 1, 2, 2, {6}},          // 2 + 5 - 1
      {1, 1, 1, 2, 2, {1}},
      {2, 1, 1, 2, 2, {4}},
      {1, 1, 1, 1, 9, {0, 1, 2}},    // narrowed to 1..3
      {3, 1, 1, 12, 14, {16, 17, 18}},  // above 10: kept, offset 5
      {3, 1, 2, 12, 14, {11, 12, 13}},  // EnemyA2 above 10: no offset
      {3, 1, 2, 2, 2, {6}},          // EnemyA2 within 1..10: offset
      {3, 1, 9, 2, 2, {1}},          // the map-1 mini-boss never
      {3, 1, 10, 2, 2, {1}},         // nor the boss
      {3, 16, 9, 2, 2, {6}},         // the map-2 mini-boss always
      {3, 16, 10, 12, 12, {16}},     // the map-2 boss above 10 too
      {3, 31, 9, 1, 1, {5}},         // map-3 mini-boss
      {3, 31, 10, 1, 1, {5}},        // map-3 boss
      {3, 16, 3, 12, 12, {11}},      // EnemyC3 above 10: no offset
      {3, 31, 7, 12, 12, {11}},      // EnemyE7 above 10: no offset
      {3, 31, 1, 12, 12, {16}},      // EnemyE1: offset
      {3, 46, 1, 1, 9, {0, 1, 2}},   // map 4: no offset, narrowed
      {2, 46, 9, 12, 12, {11}},      // map 4 (EnemyC10): no offset
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " level " << c.level << " type " << c.type
                                      << " range " << c.minLevel << ".." << c.maxLevel);
    std::vector<int> got;
    for (size_t k = 0; k < c.rows.size(); ++k) {
      TearDown();
      SetUp();
      std::vector<game::DLevel>* list = c.mode == 1 ? &data.DLevel_Easy : c.mode == 2 ? &data.DLevel_Normal
                                                                                      : &data.DLevel_Hard;
      list->assign(static_cast<size_t>(c.level), MakeLevel({{{{1, 1}}}}, 1));
      Start(c.mode, c.level);
      // The pick's unit value: k of the range's width.
      double unit = c.rows.size() == 1 ? 0 : (static_cast<double>(k) + 0.5) / static_cast<double>(c.rows.size());
      engine::Random::Current().ClearScript();
      engine::Random::Current().Script({0.0, unit});  // the side draw, then the pick
      ASSERT_TRUE(wave().SpawnEnemy(c.type, wave().spawn.get(), c.minLevel, c.maxLevel));
      got.push_back(TestEnemy::Sends().back().row);
    }
    EXPECT_EQ(got, c.rows);
  }
}

// ---------------- bonus coins, finisher marks, the winning kill ----------------

TEST_F(WaveDirectorTest, BonusCoinKillsFollowTheKillCount) {
  data.DLevel_Easy = {MakeLevel({{{{1, 7}}}}, 2)};
  Start(1, 1);
  ASSERT_EQ(wave().list_Coin.size(), 2u) << "7 x 0.4 = 2.8 truncated";
  std::vector<int> chosen = wave().list_Coin;
  std::vector<int> coinKills;
  int kill = 0;
  Run(60, [&] {
    LeadCamera();
    for (TestEnemy* e : Alive())
      if (e->shownFor >= 1) {
        e->Kill();
        if (e->coinKill) coinKills.push_back(kill);
        ++kill;
      }
  });
  EXPECT_EQ(kill, 7);
  EXPECT_EQ(coinKills, chosen);
  EXPECT_TRUE(wave().list_Coin.empty());
}

TEST_F(WaveDirectorTest, SetListCoinDrawsFortyPercentTruncated) {
  data.DLevel_Easy = {MakeLevel({{{{1, 2}}}}, 1)};
  Start(1, 1);
  EXPECT_TRUE(wave().list_Coin.empty()) << "2 x 0.4 = 0.8";
  wave().list_Coin.clear();
  wave().Set_ListCoin(25);
  ASSERT_EQ(wave().list_Coin.size(), 10u);
  EXPECT_TRUE(std::is_sorted(wave().list_Coin.begin(), wave().list_Coin.end()));
  EXPECT_EQ(std::adjacent_find(wave().list_Coin.begin(), wave().list_Coin.end()), wave().list_Coin.end());
  EXPECT_GE(wave().list_Coin.front(), 0);
  EXPECT_LT(wave().list_Coin.back(), 25);
}

TEST_F(WaveDirectorTest, FinisherMarksFollowTheSpawnOrderAndAreClearedOnEverySend) {
  data.DLevel_Easy = {MakeLevel({{{{1, 6}}}}, 1)};
  data.dFinish.Level = {{2}};
  Start(1, 1);
  ASSERT_EQ(wave().list_Finish.size(), 2u);
  std::vector<int> marked;
  int sent = 0;
  size_t seen = 0;
  Run(60, [&] {
    LeadCamera();
    for (; seen < TestEnemy::Sends().size(); ++seen, ++sent) {
      // The one shown enemy is the one just sent (one slot).
      auto alive = Alive();
      ASSERT_EQ(alive.size(), 1u);
      auto* state = alive[0]->gameObject().GetComponent<game::ManagerStateEnemy>();
      if (state->isKetLieu) marked.push_back(sent);
      // Mark every enemy as it dies: a reused one must come back unmarked unless drawn again.
      state->isKetLieu = true;
    }
    for (TestEnemy* e : Alive())
      if (e->shownFor >= 1) e->Kill();
  });
  EXPECT_EQ(sent, 6);
  EXPECT_EQ(marked, wave().list_Finish);
}

TEST_F(WaveDirectorTest, SetUpReadsTheLevelAndLaysTheBarOut) {
  data.DLevel_Normal.assign(20, MakeLevel({{{{1, 1}}}}, 1));
  data.DLevel_Normal[17] = MakeLevel({{{{1, 2}, {2, 1}}, {{3, 1}}}, {{{4, 2}}}, {{{5, 1}}}}, 2);
  data.dManager = {0, 0.4f, 3};
  Start(2, 18);
  EXPECT_EQ(wave().indexLevel, 17);
  EXPECT_EQ(wave().indexMap, 2);
  EXPECT_EQ(wave().amount_Enemy, 7);
  EXPECT_EQ(wave().currentEnemy, 4);
  EXPECT_EQ(wave().totalWave, 2);
  EXPECT_EQ(wave().controlAmountEne, 2);
  EXPECT_EQ(wave().indexWin, 9) << "the third list's one group";
  EXPECT_EQ(canvas().barWave->indexType, 3);
  EXPECT_TRUE(canvas().barWave->objType3->activeSelf());
  EXPECT_FALSE(wave().bg_Map1->activeSelf());
  EXPECT_TRUE(wave().bg_Map3->activeSelf()) << "level 18 is in the third background band";
}

}  // namespace
