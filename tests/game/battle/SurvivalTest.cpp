// The survival run in the battle scene: the row walk of a wave and of the next, the heal at a wave's
// end, the base that wraps at 295, the 20th wave's pause and map change, the sends' placements, the
// milestones and the best wave, the alive counter with its label and the end at 45, and the mends:
// a send that sends nothing counts nothing, and a counter that reaches 45 while the hero lies dead
// ends the run once the hero is revived.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/battle/GameController.h"
#include "game/battle/MainCamera.h"
#include "game/battle/results/RevivalPanel.h"
#include "game/hero/HeathPlayer.h"
#include "tests/game/battle/BattleFixture.h"

namespace battletest {
namespace {

using engine::Time;

/// Codes the test table cycles through (rows are told apart by the row the enemy is given).
const char* const kCodes[] = {"A1", "C3", "E8", "A9", "C10", "E2"};

// Runs the battle scene in survival mode over a 300-row table and judges it mostly by the row
// numbers that `TestEnemy` records for each send. The helpers tick the world frame by frame until
// a count or a condition is met. Tests that need a late state write the wave director's fields
// directly after `Start`, before the first send, instead of playing up to it.
class SurvivalTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    game::ManagerMenu::typeMode = 1;
    // A base can reach 294 before it wraps, and the walk goes three rows further, so the table has
    // to hold at least row 297.
    data.survival_mod.Level.resize(300);
    for (int r = 0; r < 300; ++r)
      data.survival_mod.Level[r] = {kCodes[r % 6], static_cast<float>(r), 100, 10};
    data.DLevel_Easy = {MakeLevel({{{{1, 3}}}}, 2)};
  }
  void TearDown() override {
    // `typeMode` is static: left at 1, it would put later battle tests into survival.
    game::ManagerMenu::typeMode = 0;
    Time::ReleaseAll();
    Time::SetTimeScale(1);
  }

  // `count` is a length, not an end index: `Rows(15, 4)` gives sends 15 to 18. Fewer rows come
  // back when fewer were sent.
  std::vector<int> Rows(size_t from = 0, size_t count = 1000) {
    std::vector<int> rows;
    const auto& sends = TestEnemy::Sends();
    for (size_t i = from; i < sends.size() && i < from + count; ++i) rows.push_back(sends[i].row);
    return rows;
  }
  size_t Sent() { return TestEnemy::Sends().size(); }
  /// Runs until `n` enemies have been sent (at most `limit` seconds).
  bool RunUntilSent(size_t n, float limit = 40) {
    // The limit is game time turned into frames, so a slow machine doesn't change the result.
    int frames = static_cast<int>(limit / kFrame);
    for (int i = 0; i < frames && Sent() < n; ++i) world.Tick(kFrame);
    return Sent() >= n;
  }
  // `done` is called before each tick and once more for the return value, so it runs again after
  // it has come true. Predicates that record something must bear a repeat with no tick in between.
  template <class F>
  bool RunUntil(F done, float limit) {
    int frames = static_cast<int>(limit / kFrame);
    for (int i = 0; i < frames && !done(); ++i) world.Tick(kFrame);
    return done();
  }
  /// A survival kill as the death sequence counts it.
  void Kill(TestEnemy* e) {
    // Does the bookkeeping by hand: the alive target falls, the kill count rises, and each 15th
    // kill opens a stage. The count rises before the test, so the first banner comes at kill 15
    // and not at 0.
    game::ManagerWave& w = wave();
    w.processSliderSurvival -= 1;
    w.numberKillEnemy += 1;
    if (w.numberKillEnemy % 15 == 0) {
      w.numberStage += 1;
      w.ShowStageSurvival();
    }
    e->gameObject().SetActive(false);
  }
  void KillAll() {
    for (TestEnemy* e : Alive()) Kill(e);
  }
  game::Player& player() { return *game::Player::Instance; }
  game::HeathPlayer& health() { return *player().heathPlayer; }
  // This is the slider's displayed value, which trails the real count in `processSliderSurvival`.
  float AliveShown() { return wave().slSurvival->value(); }
};

TEST_F(SurvivalTest, AWaveWalksFourRowsFromItsBaseAndTheNextStartsOneRowOn) {
  Start(1, 1);
  EXPECT_EQ(wave().wave_Survival, 1);
  EXPECT_EQ(wave().slSurvival->maxValue(), 45);
  EXPECT_TRUE(wave().clockSurvival->activeSelf());
  EXPECT_FALSE(wave().barProcessCampain->activeSelf());
  // Half health leaves room for the heal to show: 0.5 + 0.1 gives the 0.6 checked below.
  health().heath = health().heathDefault / 2;
  // A wave is 15 sends, so 19 reaches four sends into the second one.
  ASSERT_TRUE(RunUntilSent(19));
  EXPECT_EQ(Rows(0, 15), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2}));
  // The first wave broke off on row 2, yet the second starts on row 1: the start comes from the
  // base moved on by one, not from where the walk stopped.
  EXPECT_EQ(Rows(15, 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(wave().wave_Survival, 2);
  EXPECT_EQ(wave().currentEnemy, 19);
  EXPECT_EQ(wave().processSliderSurvival, 19);
  EXPECT_NEAR(health().heath, health().heathDefault * 0.6f, 0.01f)
      << "a tenth of full health at the wave's end";
  // Each row sends its code's enemy.
  for (const auto& send : TestEnemy::Sends())
    EXPECT_EQ(send.tag, game::ManagerWave::SurvivalTag(kCodes[send.row % 6])) << send.row;
}

TEST_F(SurvivalTest, TheBaseWrapsToARandomRowBelow250OnceItWouldReach295) {
  Start(1, 1, [&] {
    // The base and the walking index are moved together, so that the first send already comes from
    // row 294.
    wave().milesInssEndless = 294;
    wave().indexEneSurvival = 294;
  });
  ASSERT_TRUE(RunUntilSent(17));
  // Only the base wraps. Rows 295 to 297 are still sent while the base is 294; the next base would
  // be 295, so it is drawn anew.
  EXPECT_EQ(Rows(0, 8), (std::vector<int>{294, 295, 296, 297, 294, 295, 296, 297}));
  const int base = wave().milesInssEndless;
  EXPECT_GE(base, 50);
  EXPECT_LT(base, 250);
  EXPECT_EQ(Rows(15, 2), (std::vector<int>{base, base + 1}));
}

TEST_F(SurvivalTest, TheTwentiethWaveWaitsForAClearFieldThenChangesTheMap) {
  Start(1, 1);
  // Set before the first send, so the 15 enemies that follow make up the 20th wave.
  wave().wave_Survival = 20;
  auto shownMap = [&] {
    for (int m = 0; m < 3; ++m) {
      const game::ObjRef* maps[] = {&wave().bg_survival_map1, &wave().bg_survival_map2,
                                    &wave().bg_survival_map3};
      if ((*maps[m])->activeSelf()) return m;
    }
    return -1;
  };
  const int mapBefore = shownMap();
  ASSERT_GE(mapBefore, 0);
  const int minCoin = player().minCoin, maxCoin = player().maxCoin;
  health().heath = health().heathDefault / 2;
  ASSERT_TRUE(RunUntilSent(15));
  EXPECT_TRUE(wave().inssEneSurvival);
  // Long enough for further sends and a heal to show up, were the wave not waiting for its enemies
  // to die.
  Run(5);
  EXPECT_EQ(Sent(), 15u) << "nothing is sent while the wave's enemies live";
  EXPECT_NEAR(health().heath, health().heathDefault / 2, 0.01f) << "no heal at the 20th wave's end";
  KillAll();
  // The map change: the victory pose, the curtain, another background, the entrance, the heal.
  bool curtain = false, hidden = false, pose = false;
  // The curtain, the hidden hero and the pose are passing states that need not share a frame, so
  // each is latched with `|=` until the wave number turns 21.
  ASSERT_TRUE(RunUntil(
      [&] {
        curtain |= wave().animNextMap->enabled();
        hidden |= !player().mesh->enabled();
        pose |= player().animPlayer->GetInteger("WinAnim") == 1;
        return wave().wave_Survival == 21;
      },
      15));
  EXPECT_TRUE(curtain && hidden && pose);
  EXPECT_FALSE(wave().animNextMap->enabled());
  EXPECT_TRUE(player().mesh->enabled());
  EXPECT_FALSE(wave().inssEneSurvival);
  EXPECT_NE(shownMap(), mapBefore);
  // `shownMap()` gives -1 when no background is active, and that would also differ from
  // `mapBefore`.
  EXPECT_GE(shownMap(), 0);
  EXPECT_EQ(player().minCoin, minCoin + 3);
  EXPECT_EQ(player().maxCoin, maxCoin + 3);
  EXPECT_NEAR(health().heath, health().heathDefault * 0.6f, 0.01f) << "the map change heals";
  EXPECT_EQ(Sent(), 15u);
  ASSERT_TRUE(RunUntilSent(16, 5));
  // The map change moves the base on as an ordinary wave's end does, from row 0 to row 1.
  EXPECT_EQ(Rows(15, 1), std::vector<int>{1});
}

TEST_F(SurvivalTest, MilestonesPassStrictlyAboveTheirThresholdAndClaimedOnesStay) {
  data.miles_survival.Level.resize(4);
  // The thresholds are 0, 1, 2 and 3. With `numberStage` at 3 the first three are passed, and the
  // fourth is not, because 3 > 3 fails.
  for (int k = 0; k < 4; ++k) data.miles_survival.Level[k].crrwave = k;
  auto& prefs = engine::Prefs::Global();
  prefs.SetInt("stage2", 2);  // claimed
  prefs.SetInt("beststagesurvival", 0);
  Start(1, 1);
  wave().numberStage = 3;
  // The wave number differs from the stage number, so the stored best shows which of the two it
  // was taken from.
  wave().wave_Survival = 4;
  ASSERT_TRUE(RunUntilSent(1));
  Run(0.3f);
  EXPECT_EQ(prefs.GetInt("stage1"), 1);
  EXPECT_EQ(prefs.GetInt("stage2"), 2);
  EXPECT_EQ(prefs.GetInt("stage3"), 1);
  EXPECT_EQ(prefs.GetInt("stage4"), 0) << "3 stages do not pass the threshold 3";
  EXPECT_EQ(prefs.GetInt("beststagesurvival"), 4) << "the best run counts waves";
  wave().wave_Survival = 2;
  Run(1.5f);
  EXPECT_EQ(prefs.GetInt("beststagesurvival"), 4) << "only a better run writes it";
}

TEST_F(SurvivalTest, TheCounterTrailsAtFiveASecondAndTheRunEndsWhenItShows45) {
  Start(1, 1);
  // At 5 a second the counter shows 10 after 2 s and 45 after 9 s. A target of 60 keeps it
  // climbing all the way.
  wave().processSliderSurvival = 60;  // far ahead of the counter
  Run(2);
  EXPECT_NEAR(AliveShown(), 10, 0.1f);
  EXPECT_EQ(wave().txtNumberEne->text(), "10 enemies");
  size_t sentAt45 = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (AliveShown() < 45) {
          EXPECT_FALSE(canvas().isWin) << "not before 45";
          return false;
        }
        sentAt45 = Sent();
        return true;
      },
      10));
  // No tick runs between the predicate seeing 45 and this check, so the win must fall in that same
  // frame.
  EXPECT_TRUE(canvas().isWin) << "in the frame the counter shows 45";
  EXPECT_EQ(player().gameObject().layer, engine::Physics::NameToLayer("Default"));
  Run(3);
  EXPECT_EQ(Sent(), sentAt45) << "nothing is sent after the end";
  // The counter falls as fast when enemies die, and its label rounds halves to even.
  EXPECT_EQ(AliveShown(), 45) << "at the end the counter stands still";
}

TEST_F(SurvivalTest, TheLabelRoundsHalvesToEven) {
  Start(1, 1);
  // Frames still tick at scale 0, so the label is refreshed while the slider stays on the value
  // set by hand.
  Time::SetTimeScale(0);  // the counter holds its value
  // Rounding halves up would turn 12.5 into 13, while 13.5 gives 14 either way; the first pair
  // tells the two rules apart.
  for (auto [value, label] : {std::pair{12.5f, "12 enemies"}, std::pair{13.5f, "14 enemies"}}) {
    wave().slSurvival->SetValue(value);
    wave().processSliderSurvival = 20;
    world.Tick(kFrame);
    EXPECT_EQ(wave().txtNumberEne->text(), label);
  }
  Time::SetTimeScale(1);
  wave().slSurvival->SetValue(20);
  wave().processSliderSurvival = 10;
  Run(1);
  EXPECT_NEAR(AliveShown(), 15, 0.1f) << "down at 5 a second too";
}

TEST_F(SurvivalTest, ASendThatSendsNothingCountsNothing) {
  // Rows 1 and 3 name no enemy: they are walked past without a send, and without a phantom on the
  // alive count that would never die.
  data.survival_mod.Level[1].nameEne = "";
  // An empty name and an unknown code are two ways for a send to fail, and both must leave the
  // counts untouched.
  data.survival_mod.Level[3].nameEne = "Z7";
  Start(1, 1);
  ASSERT_TRUE(RunUntilSent(4));
  // The walk still steps over rows 1 and 3, so four real sends take two rounds of the four rows.
  EXPECT_EQ(Rows(), (std::vector<int>{0, 2, 0, 2}));
  EXPECT_EQ(wave().processSliderSurvival, 4);
  EXPECT_EQ(wave().currentEnemy, 4);
  EXPECT_EQ(wave().wave_Survival, 1);
}

TEST_F(SurvivalTest, ATableShorterThanTheWalkSendsOnlyItsRows) {
  // Rows 2 and 3 of the walk now lie past the table's end and are passed over like rows without an
  // enemy.
  data.survival_mod.Level.resize(2);
  Start(1, 1);
  ASSERT_TRUE(RunUntilSent(4));
  EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(wave().processSliderSurvival, 4);
}

TEST_F(SurvivalTest, NothingIsSentWhileTheHeroLiesDead) {
  Start(1, 1);
  ASSERT_TRUE(RunUntilSent(1));
  player().SetDie();
  const size_t sent = Sent();
  Run(3);
  EXPECT_EQ(Sent(), sent);
}

TEST_F(SurvivalTest, ACounterAt45WhileTheHeroLiesDeadEndsTheRunAfterTheRevival) {
  Start(1, 1);
  ASSERT_TRUE(RunUntilSent(1));
  // The missing 0.05 takes about 0.01 s at 5 a second, so the counter reaches 45 just after the
  // death set below and long before any revival.
  wave().slSurvival->SetValue(44.95f);
  wave().processSliderSurvival = 45;
  player().SetDie();
  ASSERT_TRUE(RunUntil([&] { return AliveShown() >= 45; }, 2));
  ASSERT_TRUE(RunUntil([&] { return canvas().objPanelRevival->activeSelf(); }, 5))
      << "the revive offer opens";
  EXPECT_FALSE(canvas().isWin) << "the dead hero's run waits for the offer";
  canvas().BtnRevival(0);
  ASSERT_TRUE(RunUntil([&] { return canvas().isWin; }, 2)) << "revived at 45, the run ends";
}

TEST_F(SurvivalTest, EachCodeIsPlacedOnItsSide) {
  Start(1, 1);
  game::ManagerWave& w = wave();
  const engine::Vec3 left = w.pointInssEneSurvival_Left->transform().position();
  const engine::Vec3 right = w.pointInssEneSurvival_Right->transform().position();
  const float camX = game::MainCameraX();
  enum Where { Sides, Right, Strip, SidesOrStrip };
  const std::pair<const char*, Where> cases[] = {
      {"A3", Sides}, {"A10", Sides}, {"C5", Sides}, {"C7", Right},        {"E1", Sides},
      {"E2", Sides}, {"E9", Sides},  {"E5", Strip}, {"E4", SidesOrStrip}, {"E6", SidesOrStrip}};
  // Some codes may land in more than one place, so each is sent six times and every landing must
  // be an allowed one.
  for (auto [code, where] : cases)
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(code);
      ASSERT_TRUE(w.Survival_Enemy(code, w.spawn.get(), 0));
      engine::Vec3 p = w.objInstance->transform().position();
      // The coordinates are compared exactly, so a side placement has to sit on the marker's own
      // x.
      const bool onSide = (p.x == left.x || p.x == right.x) && p.y == left.y;
      // The strip spans 6 units to either side of the camera, at the height of the right marker.
      const bool inStrip = p.x >= camX - 6 && p.x <= camX + 6 && p.y == right.y;
      switch (where) {
        case Sides:
          EXPECT_TRUE(onSide) << p.x;
          break;
        case Right:
          EXPECT_EQ(p.x, right.x);
          break;
        case Strip:
          EXPECT_TRUE(inStrip) << p.x;
          break;
        case SidesOrStrip:
          EXPECT_TRUE(onSide || inStrip) << p.x;
          break;
      }
      EXPECT_EQ(p.z, 0);
      EXPECT_TRUE(w.objInstance->activeSelf());
      w.objInstance->SetActive(false);
    }
  // A code without a placement returns false, which is how a caller learns that nothing was sent.
  EXPECT_FALSE(w.Survival_Enemy("B1", w.spawn.get(), 0));
}

TEST_F(SurvivalTest, EveryFifteenthKillShowsTheStageBanner) {
  Start(1, 1);
  ASSERT_TRUE(RunUntilSent(15, 30));
  game::ManagerWave& w = wave();
  std::vector<TestEnemy*> alive = Alive();
  ASSERT_EQ(alive.size(), 15u);
  // Fourteen kills must leave the banner hidden; the 15th makes `numberStage` 1, hence "STAGE 1".
  for (size_t i = 0; i < 14; ++i) Kill(alive[i]);
  EXPECT_FALSE(w.animShowStage->gameObject().activeSelf());
  Kill(alive[14]);
  EXPECT_TRUE(w.animShowStage->gameObject().activeSelf());
  EXPECT_EQ(w.animShowStage->GetCurrentStateName(), "ShowStageAnim");
  EXPECT_EQ(w.txtStage->text(), "STAGE 1");
  Run(2);
  EXPECT_FALSE(w.animShowStage->gameObject().activeSelf()) << "the banner goes by itself";
}

}  // namespace
}  // namespace battletest
