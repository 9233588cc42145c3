// The survival panel through the menu scene: the bests and the texts in the player's language, the
// milestone buttons by their state, a claim and its rewards paid once, the boost videos and the
// button they lock; and the ten-second countdown the other screens borrow.
#include "EconomyFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Localization.h"
#include "game/menu/TimeCountDown.h"

namespace {

// Drives the survival panel through the stored keys and the scene's buttons. A test sets its keys
// first, then loads or opens the panel, because the panel takes its state from the store.
class SurvivalPanelTest : public econtest::EconomyTest {
 protected:
  void Open() {
    if (!Shown(menu().survivalPanel)) Press("btnSurvival");
    Frames(1);  // a panel shown for the first time binds its buttons when it starts
  }
  // Counts from 0 while the keys count from 1: Claim(0) belongs to "stage1".
  engine::Button& Claim(int i) { return *survival().btnClaimSurvival[i]; }
  // Relies on the label being the button's first child; another child placed before it in the
  // scene would break this.
  std::string Label(int i) {
    return Claim(i).gameObject().children()[0]->GetComponent<engine::Text>()->text();
  }
};

// A stage key holds 0 for not reached, 1 for ready to claim and 2 for already paid; the four
// buttons cover these and one value outside them.
TEST_F(SurvivalPanelTest, TheBestsAndTheMilestoneButtonsFollowTheStore) {
  Set("beststagesurvival", 23);
  Set("besttimesurvival", 150);
  Set("bestgoldsurvival", 4100);
  Set("bestdiamondsurvival", 37);
  Set("stage1", 2);
  Set("stage2", 1);
  Set("stage3", 0);
  Set("stage4", 7);  // not a state: the button stays as the scene made it
  LoadMenu();
  Open();
  EXPECT_EQ(survival().txtBestStage->text(), "BEST WAVE 23");
  EXPECT_EQ(survival().txtTime->text(), "Time 2.5m") << "stored seconds, shown in minutes";
  EXPECT_EQ(survival().txtBestGold->text(), "4100 Gold");
  EXPECT_EQ(survival().txtBestDiamond->text(), "37 Diamond");
  auto image = [&](int i) { return Claim(i).gameObject().GetComponent<engine::UIImage>(); };
  EXPECT_EQ(Label(0), "RECEIVED!");
  EXPECT_FALSE(image(0)->enabled());
  EXPECT_FALSE(Claim(0).interactable());
  EXPECT_EQ(Label(1), "CLAIM");
  EXPECT_EQ(image(1)->sprite(), survival().claimOn);
  EXPECT_TRUE(Claim(1).interactable());
  EXPECT_EQ(image(2)->sprite(), survival().claimOff);
  EXPECT_FALSE(Claim(2).interactable());
  EXPECT_TRUE(Claim(3).interactable());
  EXPECT_EQ(image(3)->sprite(), nullptr);
}

TEST_F(SurvivalPanelTest, AClaimPaysItsRowAndPieceOnceThenShowsReceived) {
  struct Case {
    int index;
    const char* piece;
  };
  const game::CSV_MilesRewardSurvival& miles = content::BattleGameData().miles_survival;
  // Rows with a piece and one without, taken from the game's own table, so the amounts follow the
  // content when it changes.
  for (Case c :
       {Case{4, "KiemTrang9"}, Case{0, nullptr}, Case{9, "KiemLuc3"}, Case{14, "NhanPhuongHoang1"},
        Case{16, "VongCoPhuongHoang1"}, Case{18, "KinhPhuongHoang1"}, Case{19, "DaiLungPhuongHoang1"}}) {
    SCOPED_TRACE(c.index);
    const std::string stage = "stage" + std::to_string(c.index + 1);
    Set(stage, 1);
    LoadMenu();
    Open();
    const auto& row = miles.Level[c.index];
    auto before = Ints();
    Press(Claim(c.index).gameObject().name);
    // The stage entry is a difference like the others: the key goes from 1 to 2, hence 1.
    std::map<std::string, int> expected = {
        {"Coin", static_cast<int>(row.gold)},         {"DoLa", static_cast<int>(row.diamond)},
        {"Stamina", static_cast<int>(row.stamina)},   {"Luc_TamGiac", static_cast<int>(row.daluc)},
        {"Lam_TamGiac", static_cast<int>(row.dalam)}, {stage, 1}};
    if (c.piece) expected[c.piece] = 1;
    // Changed lists only the keys that moved, so a reward of 0 in the row must not stand in the
    // expected map.
    std::erase_if(expected, [](const auto& kv) { return kv.second == 0; });
    EXPECT_EQ(Changed(before, Ints()), expected);
    EXPECT_EQ(Int(stage), 2);
    EXPECT_EQ(Label(c.index), "RECEIVED!");
    EXPECT_EQ(menu().coinTexts[0]->text(), std::to_string(Int("Coin")));
    EXPECT_EQ(game::ManagerDataItem::Instance->text_Luc_TamGiac->text(), std::to_string(Int("Luc_TamGiac")));
    // Again: the button refuses, and a claim that reaches the panel anyway pays nothing.
    Refused(Claim(c.index).gameObject().name);
    before = Ints();
    // Calls the handler past the disabled button: the panel itself has to refuse a stage that is
    // already at 2.
    survival().BtnClaim(c.index);
    EXPECT_TRUE(Changed(before, Ints()).empty());
  }
}

TEST_F(SurvivalPanelTest, ARowWithFractionsPaysItsWholeParts) {
  Set("stage3", 1);
  Open();
  // Written into the panel's own table, which the claim pays from. Rounding would give 6 stamina,
  // 301 coins and 3 Luc_TamGiac; cutting gives 5, 300 and 2, and the 0.5 pays nothing, so
  // Lam_TamGiac is absent below.
  survival().miles_survival.Level[2] = {2, 5.9f, 300.7f, 10.2f, 2.99f, 0.5f, {}};
  auto before = Ints();
  Press(Claim(2).gameObject().name);
  EXPECT_EQ(Changed(before, Ints()),
            (std::map<std::string, int>{
                {"Coin", 300}, {"DoLa", 10}, {"Stamina", 5}, {"Luc_TamGiac", 2}, {"stage3", 1}}));
}

TEST_F(SurvivalPanelTest, TheIntroductionAndRulesFollowTheSystemLanguage) {
  const game::IntroductionSurvival& intro = content::BattleGameData().intro;
  for (const char* language : {"vi", "en"}) {
    SCOPED_TRACE(language);
    engine::Localization::SetLanguage(language);
    // The language is set before the load, so that the new panel fills its texts in it.
    LoadMenu();
    Open();
    const auto& texts = std::string(language) == "vi" ? intro.VietNam : intro.Anh;
    EXPECT_EQ(survival().txtInfoIntro->text(), texts[0]);
    EXPECT_EQ(survival().txtInfoRules->text(), texts[1] + "\n" + texts[2] + "\n" + texts[3]);
  }
}

TEST_F(SurvivalPanelTest, ABoostVideoSetsItsBoostAndLocksItsButton) {
  struct Case {
    const char* button;
    int* boost;
  };
  // A static field, so it outlives the scene loads in the loop.
  game::ManagerMenu::typeMode = 1;  // back from a survival run
  for (Case c : {Case{"btnDef", &game::ManagerMenu::itemDef}, Case{"btnHp", &game::ManagerMenu::itemHp},
                 Case{"btnAtk", &game::ManagerMenu::itemAtk}}) {
    SCOPED_TRACE(c.button);
    LoadMenu();  // the menu start clears the boosts
    ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 1));
    Open();
    Press(c.button);
    // The press only starts the video; the boost comes when the video closes.
    EXPECT_EQ(*c.boost, 0);
    VideoEnds();
    EXPECT_EQ(*c.boost, 1);
    // The sum shows that the other two boosts stayed at 0, so no button sets a neighbour's.
    EXPECT_EQ(game::ManagerMenu::itemDef + game::ManagerMenu::itemHp + game::ManagerMenu::itemAtk, 1);
    Refused(c.button);
  }
  // A video closed early buys nothing and leaves the button.
  LoadMenu();
  ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 1));
  ads().SetWatchToEnd(false);
  Open();
  Press("btnHp");
  VideoEnds();
  EXPECT_EQ(game::ManagerMenu::itemHp, 0);
  EXPECT_TRUE(survival().btnHp->interactable());
}

TEST_F(SurvivalPanelTest, TheMainScreenMarkerReportsTheStartScreenAtEveryMenuLoad) {
  auto count = [&] {
    int n = 0;
    // Adds 1 for an event whose whole parameter list matches; an extra or different parameter
    // would not count.
    for (const auto& e : menutest::Events(world, "main_screen"))
      n += e.parameters == std::vector<engine::AnalyticsParameter>{{"click_on_main", "on_main"}};
    return n;
  };
  // The first event comes from the menu load made before the test body runs.
  EXPECT_EQ(count(), 1);
  LoadMenu();
  EXPECT_EQ(count(), 2);
}

TEST_F(SurvivalPanelTest, TheCountdownShowsTenToZeroAtOneSecondStepsAndFreezesWithTheGame) {
  // The shop's coin countdown.
  Press("btnShop");
  Press("btn_Shop_Coin");
  game::ManagerShop& s = shop();
  // No video is watched here, so the test puts up the cover and starts the countdown by hand.
  s.obj_Blur_Lock_Coin_TimeDown->SetActive(true);
  game::TimeCountDown& countdown = *s.TimeCountDown_Video_Coin;
  countdown.SetTime();
  std::vector<std::string> shown = {countdown.textTime->text()};
  // 690 frames are 11.5 seconds at 60 frames a second: enough for the ten steps, and for a step
  // past 0 to show up.
  for (int frame = 0; frame < 11 * 60 + 30; ++frame) {
    // Frame 200 is about 3.3 seconds in, between two steps. If the frozen five seconds counted,
    // the number would jump.
    if (frame == 200) {
      engine::Time::SetTimeScale(0);
      Seconds(5);  // frozen: nothing moves
      EXPECT_EQ(countdown.textTime->text(), shown.back());
      engine::Time::SetTimeScale(1);
    }
    world.Tick(kFrame);
    // Keeps a text only when it changes, so the final list shows the order and any number skipped
    // or repeated.
    if (countdown.textTime->text() != shown.back()) {
      shown.push_back(countdown.textTime->text());
      // The cover has to go in the same frame that first shows "0", not one step later.
      if (shown.back() == "0") {
        EXPECT_FALSE(s.obj_Blur_Lock_Coin_TimeDown->activeSelf());
      } else {
        EXPECT_TRUE(s.obj_Blur_Lock_Coin_TimeDown->activeSelf());
      }
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
  EXPECT_FALSE(countdown.isTimeMove);
}

}  // namespace
