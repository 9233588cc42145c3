// A campaign level played to its result in the battle scene: the stars, the payout, the unlocks,
// the reveal, the rating popup, the loss panel and the exits.
#include "BattleResultsFixture.h"
#include "engine/device/Device.h"
#include "engine/ui/UI.h"
#include "game/battle/results/BattleDrops.h"
#include "game/battle/results/RatePanel.h"

namespace resultstest {
namespace {

/// Presses a button of the battle's UI through the pointer routing.
void PressUiIn(engine::World& w, const std::string& name) {
  // The assertion below ends this helper alone, not the test that called it, because gtest's
  // ASSERT macros just return from the function they stand in. After a press that did not fire,
  // the caller goes on with the failure recorded.
  engine::PressResult r = engine::UI::Press(w, name);
  ASSERT_TRUE(r.fired) << name << ": " << r.message;
}

TEST_F(BattleResultsTest, CampaignWinJudgesStarsPaysOnceUnlocksAndRevealsTheRows) {
  // Level 3 is the newest open level here, so its win may move Unlock1 from 3 to 4. The replay
  // test starts with 5 instead and sees the value stay.
  Store().SetInt("Unlock1", 3);
  Store().SetInt("Coin", 500);
  Start(1, 3);
  WinAndPay();
  game::ManagerCanvas& c = canvas();
  // Level 3: HP 30 % or more and no revive, both met at full health.
  for (const char* key : {"Star13", "Star23", "Star33"}) EXPECT_EQ(Store().GetInt(key), 1) << key;
  EXPECT_TRUE(c.objStar1->activeSelf() && c.objStar2->activeSelf() && c.objStar3->activeSelf());
  // A first win adds up the amounts of the three stars: 10 + 20 + 30 = 60 coins, 1 + 2 + 3 = 6
  // gems and 5 + 6 + 7 = 18 experience. The row's own coin value of 90 is not part of it, so 500
  // saved coins become 560.
  EXPECT_EQ(c.amountCoin, 60);
  EXPECT_EQ(c.amountDola, 6);
  EXPECT_EQ(c.amountExp, 18);
  EXPECT_EQ(Store().GetInt("Coin"), 560);
  EXPECT_EQ(Store().GetInt("DoLa"), 6);
  EXPECT_FLOAT_EQ(Store().GetFloat("Exp"), 18);
  EXPECT_EQ(Store().GetInt("Unlock1"), 4);
  EXPECT_EQ(Store().GetInt("namehero"), 1);
  EXPECT_TRUE(c.objWin->activeSelf());
  EXPECT_EQ(Rows(c.trans_Show), (std::vector<std::string>{"Row_Coin", "Row_Dola", "Row_Exp"}));
  EXPECT_EQ(c.coin_Text->text(), "60");
  EXPECT_EQ(c.dola_Text->text(), "6");
  EXPECT_TRUE(game::ClockTimeGamePlay::clockTimeGamePlay->isPause);
  EXPECT_EQ(Events("levels_campagin"),
            (std::vector<std::string>{"play_level=mode_0_level_03", "win_level=mode_0_level_03"}));
  // The win starts in slow motion, so a scale of 1 here shows that the clock runs normally again
  // once the rewards are revealed.
  EXPECT_EQ(engine::Time::timeScale(), 1.f);

  // A second payout credits nothing.
  c.DelayWin();
  // The repeated call gets the same 1.2 s that WinAndPay leaves for the reveal, so a credit that
  // came late would still be caught by the checks below.
  Run(1.2f);
  EXPECT_EQ(Store().GetInt("Coin"), 560);
  EXPECT_EQ(Store().GetInt("DoLa"), 6);
  EXPECT_FLOAT_EQ(Store().GetFloat("Exp"), 18);
}

}  // namespace
}  // namespace resultstest

namespace resultstest {
namespace {

TEST_F(BattleResultsTest, ReplayPaysThirtyPercentOfTheGemsAndOpensNothing) {
  // Two things make this a replay: Unlock1 is already past level 3, and all three star keys of the
  // level are held before the battle starts.
  Store().SetInt("Unlock1", 5);
  Store().SetInt("Rate5", 1);  // the rating popup was seen: interstitials may show
  for (const char* key : {"Star13", "Star23", "Star33"}) Store().SetInt(key, 1);
  Start(1, 3);
  WinAndPay();
  game::ManagerCanvas& c = canvas();
  // 1 x 0.3 rounds to 0 and the gem floor makes it 1; 2 x 0.3 and 3 x 0.3 round to 1 each.
  EXPECT_EQ(c.amountDola, 3);
  // Coins and experience are not paid again for stars already held. Both amounts stay 0 and their
  // rows are left out of the list, while gems still pay a share.
  EXPECT_EQ(c.amountCoin, 0);
  EXPECT_EQ(c.amountExp, 0);
  EXPECT_EQ(Store().GetInt("DoLa"), 3);
  EXPECT_EQ(Store().GetInt("Unlock1"), 5);
  EXPECT_EQ(Rows(c.trans_Show), (std::vector<std::string>{"Row_Dola"})) << "a campaign win always shows gems";
  EXPECT_FALSE(c.coin_Text->gameObject().parent()->activeSelf());
  EXPECT_EQ(services().ads().interstitialsShown(), 1);
}

TEST_F(BattleResultsTest, StarsFollowTheConditionsAndEarlierStarsStillShow) {
  Store().SetInt("Unlock2", 20);
  Store().SetInt("2Star318", 1);                   // star 3 of Normal 18, held from an earlier win
  Start(2, 18, [&] { canvas().crit3Enemy = 2; });  // level 18: 3 crits, no revive
  // Despite the name, true makes the no-revive condition fail. Star 3 therefore counts as failed
  // in this battle, and it shows at the end just because its key was saved before.
  canvas().withoutReviving = true;
  WinAndPay();
  // A star key is built from the difficulty, the word Star, the star's number and the level:
  // 2Star118 is Normal, star 1, level 18. Easy has no leading digit, so its key for the same star
  // is Star118.
  EXPECT_EQ(Store().GetInt("2Star118"), 1);
  EXPECT_EQ(Store().GetInt("2Star218"), 0) << "two crits are not three";
  EXPECT_TRUE(canvas().objStar3->activeSelf()) << "held before, shown although failed now";
  EXPECT_FALSE(canvas().objStar2->activeSelf());
  EXPECT_FALSE(Store().HasKey("Star118")) << "Easy keys stay apart";
  EXPECT_EQ(canvas().amountCoin, 10);
  EXPECT_EQ(canvas().amountDola, 1) << "only star 1 was earned now; a failed star pays nothing";
  EXPECT_EQ(Store().GetInt("Unlock2"), 20);
}

TEST_F(BattleResultsTest, TheFirstWinOfLevelFiveAsksForARatingInsteadOfTheInterstitial) {
  Store().SetInt("Unlock1", 5);
  Start(1, 5);
  ASSERT_TRUE(PlayToWin());
  // The key is written as soon as the win starts, about two seconds before the popup opens, so the
  // question counts as asked from that moment on.
  EXPECT_EQ(Store().GetInt("Rate5"), 1);
  // The two runs bracket the opening of the popup: still closed 1.9 s after the win, open at 2.1
  // s.
  Run(1.9f);
  EXPECT_FALSE(canvas().obj_RatingGame->activeSelf());
  Run(0.2f);
  EXPECT_TRUE(canvas().obj_RatingGame->activeSelf());
  Run(5);
  EXPECT_FALSE(canvas().oneExp) << "the results wait for the popup";
  // One star: the confirm button shows, and confirming only closes the popup.
  auto* rate = canvas().obj_RatingGame->GetComponent<game::RatePanel>();
  ASSERT_NE(rate, nullptr);
  EXPECT_FALSE(rate->btnRateUs->activeSelf());
  PressUiIn(world, "btnStar1");
  EXPECT_TRUE(rate->btnRateUs->activeSelf());
  // Star images are indexed from 0 while the buttons are named from 1, so btnStar1 fills
  // starImg[0] and leaves starImg[1] empty.
  EXPECT_EQ(rate->starImg[0]->spriteName(), rate->star);
  EXPECT_EQ(rate->starImg[1]->spriteName(), rate->unstar);
  const size_t opened = engine::Device::Global().openedUrls().size();
  PressUiIn(world, "btnRateUs");
  EXPECT_EQ(engine::Device::Global().openedUrls().size(), opened) << "no store page for one star";
  EXPECT_FALSE(canvas().obj_RatingGame->activeSelf());
  // Closing the popup does not pay at once. The payout comes between 0.4 s and 0.6 s later, and
  // the two runs check both sides of that delay.
  Run(0.4f);
  EXPECT_FALSE(canvas().oneExp);
  Run(0.2f);
  EXPECT_TRUE(canvas().oneExp);
  EXPECT_EQ(services().ads().interstitialsShown(), 0);

  // The next win of level 5 does not ask again.
  Start(1, 5);
  ASSERT_TRUE(PlayToWin());
  // By 2.5 s the popup of the first win was already open, so a closed one here means that the
  // saved Rate5 suppressed it. Preferences outlast a new Start and are deleted in TearDown.
  Run(2.5f);
  EXPECT_FALSE(canvas().obj_RatingGame->activeSelf());
  EXPECT_TRUE(RunUntil([&] { return canvas().oneExp; }, 5));
}

TEST_F(BattleResultsTest, LevelTenAsksThroughItsOwnKeyAndTheRateButtonAlsoPays) {
  Store().SetInt("Unlock1", 10);
  // With Rate5 already set, the popup can open here just because level 10 looks at Rate10; one key
  // for both levels would keep it closed.
  Store().SetInt("Rate5", 1);
  Start(1, 10);
  ASSERT_TRUE(PlayToWin());
  EXPECT_EQ(Store().GetInt("Rate10"), 1);
  Run(2.1f);
  ASSERT_TRUE(canvas().obj_RatingGame->activeSelf());
  // Four stars open the store page.
  PressUiIn(world, "btnStar4");
  // The list of opened pages belongs to the global device, so the test compares its growth across
  // the press and not its absolute size.
  const size_t opened = engine::Device::Global().openedUrls().size();
  PressUiIn(world, "btnRateUs");
  ASSERT_EQ(engine::Device::Global().openedUrls().size(), opened + 1);
  EXPECT_EQ(engine::Device::Global().openedUrls().back(), "https://example.com/brawler/store");
  Run(0.6f);
  EXPECT_TRUE(canvas().oneExp);
}

TEST_F(BattleResultsTest, ALossAfterAWinAndAWinAfterALossAreIgnored) {
  Start(1, 1);
  canvas().Set_Lose_Panel();
  EXPECT_TRUE(canvas().isLose);
  EXPECT_TRUE(canvas().objLosePanel->activeSelf());
  canvas().WinPanel();
  // A win that was delayed and not refused would have five seconds to show its panel before the
  // checks.
  Run(5);
  EXPECT_FALSE(canvas().isWin);
  EXPECT_FALSE(canvas().objWin->activeSelf());
  EXPECT_EQ(Events("levels_campagin"),
            (std::vector<std::string>{"play_level=mode_0_level_01", "lose_level=mode_0_level_01"}));
  canvas().Set_Lose_Panel();
  EXPECT_EQ(Events("levels_campagin").size(), 2u) << "one loss per battle";

  // A fresh battle clears the loss, so that the opposite order can be tried: the win comes first
  // and the loss has to be ignored.
  Start(1, 1);
  canvas().WinPanel();
  canvas().Set_Lose_Panel();
  EXPECT_FALSE(canvas().isLose);
  EXPECT_FALSE(canvas().objLosePanel->activeSelf());
}

TEST_F(BattleResultsTest, LossPanelShowsWhatWasCollectedAndRunsItsTutorialOnce) {
  Store().SetInt("Tutorial3", 0);
  Start(1, 1);
  // The loss list gets a row for each of the two pickups set here, 4 coins and 2 of the other
  // kind, and none for pickups that stayed at zero.
  hero().amount_Drop_InGame = 4;
  hero().amount_Drop_Lam_TamGiac = 2;
  int coins = Store().GetInt("Coin");
  canvas().Set_Lose_Panel();
  game::ManagerCanvas& c = canvas();
  EXPECT_EQ(Rows(c.trans_Show_Lose), (std::vector<std::string>{"Row_Coin_Lose", "Row_Lam_Lose"}));
  EXPECT_EQ(c.coin_Text_Lose->text(), "4");
  EXPECT_EQ(c.lam_TamGiac_Text_Lose->text(), "2");
  EXPECT_EQ(Store().GetInt("Coin"), coins) << "pickups were credited when collected";
  EXPECT_EQ(Store().GetInt("Tutorial3"), 5);
  // While the tutorial runs, both buttons hang under its own node. Code that looks them up through
  // the parent they have in the loss panel would miss them at this point.
  EXPECT_EQ(c.obj_Btn_Retry->parent(), c.trans_N_Tutorial.get());
  EXPECT_EQ(c.obj_Btn_Home->parent(), c.trans_N_Tutorial.get());
  EXPECT_TRUE(c.obj_T_PointMove->activeSelf());
}

}  // namespace
}  // namespace resultstest

namespace resultstest {
namespace {

TEST(ResultKeysTest, EveryKeyTheResultsWriteIsRegisteredWithItsType) {
  const engine::PrefRegistry& registry = engine::PrefRegistry::Global();
  // The star keys are samples that cover the three difficulties and the three star numbers, up to
  // level 60: Star360 is Easy, star 3, level 60, and 3Star260 is the third difficulty, star 2,
  // level 60.
  std::vector<std::string> ints = {"Unlock1",
                                   "Unlock2",
                                   "Unlock3",
                                   "Star11",
                                   "Star360",
                                   "2Star15",
                                   "3Star260",
                                   "Rate5",
                                   "Rate10",
                                   "namehero",
                                   "Tutorial3",
                                   "SaveDir",
                                   "Stamina",
                                   "LevelChoose",
                                   "Mode",
                                   "Coin",
                                   "DoLa",
                                   "X2Coin",
                                   "X2Exp",
                                   "Mang_VoCung",
                                   "Luc_TamGiac",
                                   "Lam_TamGiac",
                                   "bestgoldsurvival",
                                   "bestdiamondsurvival",
                                   "besttimesurvival",
                                   "beststagesurvival"};
  // The stem is dereferenced unchecked, so GiftStem must know all types from 1 to 28. Levels 1 and
  // 10 stand for the range: type 26, whose stem is ChuyLuc, adds ChuyLuc1 and ChuyLuc10.
  for (int type = 1; type <= 28; ++type)
    for (int level : {1, 10}) ints.push_back(*game::GiftStem(type) + std::to_string(level));
  for (const std::string& key : ints) {
    const engine::PrefRegistry::Entry* entry = registry.Find(key);
    // This has to be an ASSERT because the next line reads through the pointer; the first
    // unregistered key therefore ends the test.
    ASSERT_NE(entry, nullptr) << key;
    EXPECT_EQ(entry->type, engine::PrefType::kInt) << key;
  }
  // Experience is the one float among the keys checked here, which is why the win test reads it
  // with GetFloat and the others with GetInt.
  ASSERT_NE(registry.Find("Exp"), nullptr);
  EXPECT_EQ(registry.Find("Exp")->type, engine::PrefType::kFloat);
}

}  // namespace
}  // namespace resultstest
