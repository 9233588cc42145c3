// The exits of the battle scene, the survival result, and the drops and gifts of a fight.
#include "BattleResultsFixture.h"
#include "game/battle/ManagerWave.h"
#include "game/menu/LoadRankPvP.h"

namespace resultstest {
namespace {

class ExitsTest : public BattleResultsTest {};

TEST_F(ExitsTest, EachExitWritesSaveDirAndReportsOnThePanelsStillOpen) {
  struct Case {
    const char* what;
    const char* panel;  // shown before the exit ("" none)
    void (game::ManagerCanvas::*exit)();
    const char* scene;
    int saveDir;  // -1: untouched (stays 7)
    std::vector<std::string> popup;
  };
  using C = game::ManagerCanvas;
  // The same exit reports differently depending on the panel that is open: Btn_Start gives
  // pause_popup, lose_popup or win_popup. With no panel open, the reload case expects no event at
  // all.
  const Case cases[] = {
      {"home from the pause", "objPause", &C::Btn_Start, "FadeMenu", 0, {"pause_popup=click_home"}},
      {"home from the loss", "objLosePanel", &C::Btn_Start, "FadeMenu", 0, {"lose_popup=click_home"}},
      {"home from the win", "objWin", &C::Btn_Start, "FadeMenu", 0, {"win_popup=click_home"}},
      {"retry from the pause", "objPause", &C::BtnRetry, "GamePlay", -1, {"pause_popup=click_replay"}},
      {"retry from the loss", "objLosePanel", &C::BtnRetry, "GamePlay", -1, {"lose_popup=click_play_again"}},
      {"the map", "objWin", &C::Btn_Menu, "FadeMenu", 1, {"win_popup=click_next_level"}},
      {"upgrades from the loss",
       "objLosePanel",
       &C::Btn_Upgrade,
       "FadeMenu",
       2,
       {"lose_popup=click_upgrade"}},
      {"reload", "", &C::Btn_ReLoad, "GamePlay", -1, {}},
  };
  for (const Case& c : cases) {
    Start(1, 1);
    services().analytics().Clear();
    // 7 is a value that none of these exits writes, so an exit that leaves SaveDir alone can be
    // told from one that writes 0, 1 or 2.
    Store().SetInt("SaveDir", 7);
    Store().SetInt("Stamina", 50);
    if (*c.panel) world.FindAny(c.panel)->SetActive(true);
    (canvas().*c.exit)();
    // Reported in the frame of the load request, before the scene goes.
    EXPECT_EQ(Events("win_lose_revive_pause_popup"), c.popup) << c.what;
    EXPECT_EQ(Store().GetInt("SaveDir"), c.saveDir < 0 ? 7 : c.saveDir) << c.what;
    // The scene change is requested by the exit and carried out in the next frame, hence the tick
    // between the event check and the scene check.
    world.Tick(kFrame);
    EXPECT_EQ(world.activeScene(), c.scene) << c.what;
    // Retry costs 5 stamina, from 50 to 45. Btn_ReLoad leads to the same GamePlay scene but takes
    // nothing.
    EXPECT_EQ(Store().GetInt("Stamina"), c.exit == &C::BtnRetry ? 45 : 50) << c.what;
  }
}

TEST_F(ExitsTest, RetryAndTheNextLevelNeedFiveStamina) {
  Start(1, 3);
  // One short of the price of 5: the retry turns into a return to the map, with SaveDir 1 and the
  // menu scene, and the 4 points are kept.
  Store().SetInt("Stamina", 4);
  canvas().BtnRetry();
  EXPECT_EQ(Store().GetInt("SaveDir"), 1);
  world.Tick(kFrame);
  EXPECT_EQ(world.activeScene(), "FadeMenu");
  EXPECT_EQ(Store().GetInt("Stamina"), 4);

  // Level 4 has to be unlocked for NextLevel to go on from level 3. It then takes 5 of the 10
  // stamina and moves LevelChoose to 4.
  Store().SetInt("Unlock1", 10);
  Start(1, 3);
  Store().SetInt("Stamina", 10);
  canvas().NextLevel();
  EXPECT_TRUE(canvas().obj_Lock_Panel->activeSelf());
  world.Tick(kFrame);
  EXPECT_EQ(world.activeScene(), "FadeGamePlay");
  EXPECT_EQ(Store().GetInt("Stamina"), 5);
  EXPECT_EQ(Store().GetInt("LevelChoose"), 4);
}

TEST_F(ExitsTest, TheNextLevelOfALockedOrLastLevelGoesBackToTheMapAndTakesNoStamina) {
  // Level 16 is still locked. Stamina is set to 10, more than the price, so the return to the map
  // is due to the lock and not to a lack of stamina.
  Store().SetInt("Unlock1", 15);
  Start(1, 15);
  Store().SetInt("Stamina", 10);
  canvas().NextLevel();
  world.Tick(kFrame);
  EXPECT_EQ(world.activeScene(), "FadeMenu");
  EXPECT_EQ(Store().GetInt("SaveDir"), 1);
  EXPECT_EQ(Store().GetInt("Stamina"), 10);
  EXPECT_EQ(Store().GetInt("LevelChoose"), 15);
}

TEST_F(ExitsTest, SurvivalAndPvPMenuButtons) {
  game::ManagerMenu::typeMode = 1;
  Start(1, 1);
  canvas().Btn_Menu();
  world.Tick(kFrame);
  EXPECT_EQ(world.activeScene(), "GamePlay") << "the survival menu button restarts the run";
  EXPECT_EQ(Store().GetInt("SaveDir"), 1);

  // The state is static, so it is cleared before the check and again at the end of the test; a
  // leftover 1 would hide whether Btn_Menu had set it.
  game::LoadRankPvP::statePvP = 0;
  game::ManagerMenu::typeMode = 2;
  Store().SetInt("SaveDir", 7);
  Start(1, 1);
  canvas().Btn_Menu();
  EXPECT_EQ(game::LoadRankPvP::statePvP, 1);
  EXPECT_EQ(Store().GetInt("SaveDir"), 7);
  world.Tick(kFrame);
  EXPECT_EQ(world.activeScene(), "FadeMenu");
  game::LoadRankPvP::statePvP = 0;
}

TEST_F(ExitsTest, LeavingAfterALossThatFollowedTheOfferTakesNoFreezeAlong) {
  Start(1, 1);
  // Opening the offer freezes the clock, and declining it through Btn_Exit turns into the loss,
  // with the time scale still at 0.
  canvas().RevivalPanelEnb();
  canvas().revivalPanel->Btn_Exit();
  ASSERT_TRUE(canvas().isLose);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  canvas().Btn_Start();
  // The offer's hold on the clock and the time scale are separate. The hold must be gone when the
  // battle is left, or the next scene could set its scale to 1 and still stand still.
  EXPECT_FALSE(engine::Time::IsHeld(game::ManagerCanvas::kReviveHold));
  EXPECT_EQ(engine::Time::timeScale(), 0.f) << "still frozen until the next scene runs the clock";
  world.Tick(kFrame);
  engine::Time::SetTimeScale(1);  // what the menu does when it starts
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

// ---------------- survival result ----------------

TEST_F(ExitsTest, SurvivalResultSumsTheWaveRewardsAndKeepsTheBests) {
  game::ManagerMenu::typeMode = 1;
  data.reward_survival.Level = {{2, 10.7f, 1.2f}, {5, 20, 2}, {6, 40, 4}};
  // One saved best lies above this run's result and one below it: wave 9 against 6 must stay, and
  // 5 coins against 30 must be replaced.
  Store().SetInt("beststagesurvival", 9);
  Store().SetInt("bestgoldsurvival", 5);
  Start(1, 1);
  game::ManagerWave& w = wave();
  w.wave_Survival = 6;
  w.numberKillEnemy = 0;
  w.numberStage = 0;
  int coins = Store().GetInt("Coin");
  canvas().WinPanel();
  ASSERT_TRUE(RunUntil([&] { return canvas().oneExp; }, 3));
  game::ManagerCanvas& c = canvas();
  // The rows of waves 2 and 5 count and the row of wave 6 does not: 10.7 + 20 = 30.7 gives 30
  // coins, and 1.2 + 2 = 3.2 gives 3 gems.
  EXPECT_EQ(c.amountCoin, 30) << "rows below wave 6, truncated";
  EXPECT_EQ(c.amountDola, 3);
  EXPECT_EQ(Store().GetInt("Coin"), coins + 30);
  EXPECT_EQ(Store().GetInt("bestgoldsurvival"), 30);
  EXPECT_EQ(Store().GetInt("beststagesurvival"), 9) << "six waves do not beat nine";
  EXPECT_EQ(c.text_Star1->text(), "<color=red>BEST WAVE</color> : 9");
  EXPECT_EQ(c.text_Star2->text(), "WAVE : 6");
  // Searching backwards from position 0 can match just at the start, so this checks the prefix and
  // leaves out the time, which depends on how long the run took.
  EXPECT_EQ(c.text_Star3->text().rfind("TIME : ", 0), 0u);
  EXPECT_FALSE(c.text_Star1->gameObject().activeSelf());
  EXPECT_TRUE(c.inforSurvival->activeSelf());
  EXPECT_FALSE(c.btnNext->activeSelf());
  EXPECT_FALSE(c.objStar1->parent()->activeSelf()) << "the win panel's star part is hidden";
  EXPECT_TRUE(c.btnX2Surival->interactable());
  EXPECT_EQ(Events("levels_survival").back(), "win_level=win_level_01") << "stage 0 is reported as 1";
}

TEST_F(ExitsTest, ASurvivalRunWithoutCoinsLocksItsBonusVideo) {
  game::ManagerMenu::typeMode = 1;
  data.reward_survival.Level.clear();
  // With no reward rows the run earns 0 coins whatever wave it reaches, so there is nothing for
  // the bonus to add to and its button must stay disabled.
  Start(1, 1);
  canvas().WinPanel();
  ASSERT_TRUE(RunUntil([&] { return canvas().oneExp; }, 3));
  EXPECT_FALSE(canvas().btnX2Surival->interactable());
  EXPECT_EQ(canvas().txtX2CoinSurvival->text(), "0");
}

// ---------------- drops and gifts ----------------

TEST_F(ExitsTest, ChosenKillsDropThePreparedStonesInOrder) {
  // Index 0 is level 1. The upper bound of a drop row is not reached, so {2, 3} means two stones
  // in any run and the test does not depend on the draw.
  data.dItemDrop.Easy_Level[0] = {2, 3};  // always two stones
  Start(1, 1);
  Run(0.5f);
  game::ManagerCanvas& c = canvas();
  ASSERT_EQ(c.List_Stone_Cap1.size(), 2u);
  ASSERT_EQ(c.List_Select.size(), 2u);
  // The chosen kill numbers are distinct and ascending, which lets the first stone belong to the
  // earliest chosen kill.
  EXPECT_LT(c.List_Select[0], c.List_Select[1]);
  // 40 % of 3 is 1.2, which comes down to one enemy that drops coins.
  EXPECT_EQ(c.choose_Enemy_Drop_Coin, 1) << "40 % of three enemies";
  EXPECT_FLOAT_EQ(c.valueCoin, 90);
  EXPECT_FLOAT_EQ(c.valueEnemy, 30);
  EXPECT_EQ(hero().amountCoin, 90);
  std::vector<engine::GameObject*> stones = {c.List_Stone_Cap1[0].get(), c.List_Stone_Cap1[1].get()};
  for (auto* s : stones) EXPECT_FALSE(s->activeSelf());
  // The stones and the chosen numbers are copied before the kills, so the checks do not depend on
  // what Spawn_Stone does to the lists.
  std::vector<int> chosen = c.List_Select;
  for (int kill = 0; kill < 3; ++kill) {
    c.Spawn_Stone({static_cast<float>(kill), 3});
    int dropped = 0;
    // Kills count from 0. If 0 and 2 were chosen, one stone would lie there after the first and
    // second kill and two after the third.
    for (int i : chosen) dropped += i <= kill;
    EXPECT_EQ(stones[0]->activeSelf() + stones[1]->activeSelf(), dropped) << "after kill " << kill;
  }
  // Kill number n happens at x = n, so the position of the first stone tells which kill dropped
  // it.
  EXPECT_FLOAT_EQ(stones[0]->transform().position().x, static_cast<float>(chosen[0]));
  EXPECT_EQ(c.count_Die_Enemy, 3);
}

TEST_F(ExitsTest, TheBossDropsAllItsStonesWhereItDies) {
  Start(1, 1);
  game::ManagerCanvas& c = canvas();
  // The list is copied because Spawn_Cap2 empties the original, and the stones have to be checked
  // afterwards.
  std::vector<game::ObjRef> stones = c.List_Stone_Cap2;
  ASSERT_EQ(stones.size(), 3u);
  c.Spawn_Cap2({5, 2});
  for (auto& s : stones) {
    EXPECT_TRUE(s->activeSelf());
    EXPECT_FLOAT_EQ(s->transform().position().x, 5);
  }
  EXPECT_TRUE(c.List_Stone_Cap2.empty());
}

TEST_F(ExitsTest, ItemGiftsFollowTheirChanceAndTheDifficultysRow) {
  // Rows are indexed from 0, so index 6 is level 7. Chances of 0 and 100 make the outcome certain:
  // the first gift never comes, the second one does.
  auto& row = data.dCoinMission.Normal_Level[6];
  row.typeItem1 = 21, row.levelItem1 = 2, row.percent1 = 0;
  row.typeItem2 = 26, row.levelItem2 = 4, row.percent2 = 100;
  data.dCoinMission.Easy_Level[6].percent1 = 100;  // not the row of a Normal win
  data.dCoinMission.Easy_Level[6].typeItem1 = 1;
  Store().SetInt("Unlock2", 7);
  Start(2, 7);
  WinAndPay();
  game::ManagerCanvas& c = canvas();
  // The key is the stem of the gift's type followed by its level, so type 26 at level 4 is counted
  // under ChuyLuc4.
  EXPECT_EQ(Store().GetInt("ChuyLuc4"), 1);
  EXPECT_EQ(Store().GetInt("KiemTrang2"), 0);
  EXPECT_EQ(Store().GetInt("NhanThuong1"), 0);
  EXPECT_EQ(c.str, "ChuyLuc4");
  EXPECT_EQ(c.level_Item2->text(), "4");
  EXPECT_EQ(c.ig_Item2->spriteName(), "chuyLuc");
  EXPECT_EQ(Rows(c.trans_Show).back(), "Row_Item2");
  EXPECT_FALSE(c.obj_Item1->activeSelf());
  // The second gift has a chance of 100, so a second draw would surely raise its count to 2.
  c.Set_Gift_Item();
  EXPECT_EQ(Store().GetInt("ChuyLuc4"), 1) << "gifts are drawn once";
}

TEST_F(ExitsTest, AGiftOfNoKnownTypeGrantsNothing) {
  auto& row = data.dCoinMission.Easy_Level[0];
  // Type 40 lies beyond the 28 types whose keys are checked as registered. At a chance of 100 the
  // draw itself cannot fail, so the unknown type alone has to stop the gift.
  row.typeItem1 = 40, row.levelItem1 = 1, row.percent1 = 100;
  Start(1, 1);
  WinAndPay();
  EXPECT_FALSE(canvas().obj_Item1->activeSelf());
  for (const std::string& r : Rows(canvas().trans_Show)) EXPECT_NE(r, "Row_Item1");
}

}  // namespace
}  // namespace resultstest
