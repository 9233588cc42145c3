// The win screen's double-reward video, through the buttons and the ads facade: the campaign lock,
// the campaign's gem bonus and the survival coin bonus with its gift panel, a video closed early,
// and the survival result's countdown to the leaderboard.
#include "BattleResultsFixture.h"
#include "engine/ui/UI.h"
#include "game/battle/ManagerWave.h"

namespace resultstest {
namespace {

class DoubleRewardTest : public BattleResultsTest {
 protected:
  // The game mode is static and outlives the test's world. It goes back to 0, the campaign, so
  // that a survival test does not hand its mode to the next one.
  void TearDown() override {
    game::ManagerMenu::typeMode = 0;
    BattleResultsTest::TearDown();
  }
  // A press counts as fired when it reaches the button. With the lock showing, the press does not
  // fire, and the campaign test relies on that.
  bool Press(const char* name) { return engine::UI::Press(world, name).fired; }
  bool Locked() { return canvas().lockX2Coin->activeSelf(); }
  /// A survival run ended at once, its result shown.
  void EndSurvivalRun() {
    game::ManagerMenu::typeMode = 1;
    data.reward_survival.Level = {{0, 40, 0}};  // the first wave pays 40 coins
    Start(1, 1);
    // Reward rows below the current wave pay. The row of wave 0 lies below 2, so the 40 coins are
    // due and the survival bonus is open.
    wave().wave_Survival = 2;
    canvas().WinPanel();
    ASSERT_TRUE(RunUntil([&] { return canvas().oneExp; }, 3));
  }
};

TEST_F(DoubleRewardTest, TheCampaignLockShowsUnlessCoinsWereWonAVideoIsLoadedAndTheOfferIsUnused) {
  // A win without coins: locked, though a video is loaded.
  for (auto* rows :
       {&data.dCoinMission.Easy_Level, &data.dCoinMission.Normal_Level, &data.dCoinMission.Hard_Level})
    for (auto& row : *rows) row.coinStar1 = row.coinStar2 = row.coinStar3 = row.coin = 0;
  Start(1, 1);
  WinAndPay();
  // With a video known to be loaded, the missing coins are what closes the lock.
  ASSERT_TRUE(ads->UnityAdsloaded());
  EXPECT_EQ(canvas().coin_Text->text(), "0");
  EXPECT_TRUE(Locked());
  // The first case meets all three conditions and is open. Each of the others breaks exactly one:
  // no coins won, no video loaded, offer already used.
  const struct {
    int coins;
    bool loaded, used, locked;
  } cases[] = {
      {5, true, false, false}, {0, true, false, true}, {5, false, false, true}, {5, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " " + std::to_string(c.loaded) + " " + std::to_string(c.used));
    // Filling is set before the loaded video is spent; otherwise a new one could load in its place
    // and the case without a video would not hold.
    services().ads().SetFill(c.loaded);
    if (!c.loaded) services().ads().rewardedVideo().Show();  // spends the loaded one
    Run(0.2f);
    canvas().coinWon = c.coins;
    canvas().is_X2_Coin = c.used;
    canvas().Check_X2_Coin();
    EXPECT_EQ(Locked(), c.locked);
    // Filling is turned on again with half a second to load, so that the next case does not start
    // without a video.
    services().ads().SetFill(true);
    Run(0.5f);
  }
}

TEST_F(DoubleRewardTest, ThePaidCampaignVideoCreditsTheGemBonusOnce) {
  Start(1, 1);
  WinAndPay();
  ASSERT_FALSE(Locked());
  canvas().offerX2Campain = 12;  // "+12", as the win screen wrote it
  const std::string coins = canvas().coin_Text->text();
  const int gems = Store().GetInt("DoLa");
  services().analytics().Clear();
  ASSERT_TRUE(Press("btnX2Campain"));
  EXPECT_TRUE(canvas().is_X2_Coin);
  // The flag is set by the press itself, but the gems arrive when the video has ended, so the test
  // has to wait for the balance to change.
  ASSERT_TRUE(RunUntil([&] { return Store().GetInt("DoLa") != gems; }, 2));
  EXPECT_EQ(Store().GetInt("DoLa"), gems + 12);
  EXPECT_EQ(canvas().amount, 12);
  EXPECT_EQ(canvas().text_X2_Coin->text(), "12");
  EXPECT_EQ(canvas().iconReceived->spriteName(), canvas().diamond);
  EXPECT_EQ(canvas().coin_Text->text(), coins) << "the coin figure keeps the coins";
  // The gem text shows the level's payout plus the bonus: with a payout of 6 it would read 18.
  EXPECT_EQ(canvas().dola_Text->text(), std::to_string(canvas().amountDola + 12));
  EXPECT_TRUE(Locked()) << "the offer is used";
  EXPECT_EQ(Events("win_lose_revive_pause_popup"), std::vector<std::string>{"win_popup=click_x2diamond_ads"});
  // A second tap reaches the lock, and no video is asked for.
  const int shown = services().ads().rewardedVideo().shown();
  // Two barriers are tried in turn. The press is stopped by the lock, and the direct call to the
  // handler, which passes the lock by, must be refused by the used offer.
  EXPECT_FALSE(Press("btnX2Campain"));
  canvas().Reward_X2_coin();
  Run(1);
  EXPECT_EQ(services().ads().rewardedVideo().shown(), shown);
  EXPECT_EQ(Store().GetInt("DoLa"), gems + 12);
}

TEST_F(DoubleRewardTest, ACampaignVideoClosedEarlyPaysNothingAndUsesTheOffer) {
  Start(1, 1);
  WinAndPay();
  services().ads().SetWatchToEnd(false);
  const int gems = Store().GetInt("DoLa");
  ASSERT_TRUE(Press("btnX2Campain"));
  Run(1);
  EXPECT_EQ(Store().GetInt("DoLa"), gems);
  EXPECT_TRUE(canvas().is_X2_Coin);
  // Further taps ask for nothing.
  services().ads().SetWatchToEnd(true);
  // From here on a video would be watched to its end and would pay, so unchanged gems at the end
  // show that the offer stayed used.
  Run(0.5f);
  const int shown = services().ads().rewardedVideo().shown();
  canvas().Reward_X2_coin();
  Run(1);
  EXPECT_EQ(services().ads().rewardedVideo().shown(), shown);
  EXPECT_EQ(Store().GetInt("DoLa"), gems);
}

TEST_F(DoubleRewardTest, ThePaidSurvivalVideoCreditsTheCoinBonusAndItsPanelOpensTheBoard) {
  EndSurvivalRun();
  Run(1.2f);
  ASSERT_TRUE(canvas().inforSurvival->activeSelf());
  ASSERT_TRUE(canvas().btnX2Surival->interactable());
  canvas().offerX2Survival = 150;
  const int coins = Store().GetInt("Coin");
  ASSERT_TRUE(Press("btnX2Surival"));
  ASSERT_TRUE(RunUntil([&] { return canvas().panel_Gift->activeSelf(); }, 2));
  EXPECT_EQ(Store().GetInt("Coin"), coins + 150);
  EXPECT_EQ(canvas().iconReceived->spriteName(), canvas().coin);
  EXPECT_EQ(canvas().text_X2_Coin->text(), "150");
  EXPECT_FALSE(canvas().btnX2Surival->interactable());
  // The survival bonus pays coins but reports the same click value as the campaign's gem bonus, so
  // the two cannot be told apart by this event alone.
  EXPECT_EQ(Events("win_lose_revive_pause_popup").back(), "win_popup=click_x2diamond_ads");
  ASSERT_TRUE(Press("btn_Ok_X2Coin"));
  EXPECT_FALSE(canvas().panel_Gift->activeSelf());
  EXPECT_TRUE(canvas().leaderBoardRank->activeSelf());
  EXPECT_FALSE(canvas().inforSurvival->activeSelf());
}

TEST_F(DoubleRewardTest, TheSurvivalCountdownWaitsForTheGiftPanelAndOpensTheBackButtonAtSix) {
  EndSurvivalRun();
  ASSERT_TRUE(RunUntil([&] { return canvas().inforSurvival->activeSelf(); }, 3));
  engine::Slider& countdown = *canvas().sl_RotateBtn;
  // The slider counts up in seconds from the moment the result shows, so three seconds of play
  // read as 3, give or take a frame.
  Run(3);
  EXPECT_NEAR(countdown.value(), 3, 0.05f);
  canvas().panel_Gift->SetActive(true);
  Run(2);
  EXPECT_NEAR(countdown.value(), 3, 0.05f) << "still while the gift panel shows";
  canvas().panel_Gift->SetActive(false);
  // The value is brought to just under 6 and then 0.2 s further, so the two checks stand on either
  // side of the point where the back button opens.
  ASSERT_TRUE(RunUntil([&] { return countdown.value() >= 5.9f; }, 4));
  EXPECT_FALSE(canvas().btnBackRankPanel->interactable());
  Run(0.2f);
  EXPECT_TRUE(canvas().btnBackRankPanel->interactable());
  EXPECT_FALSE(canvas().leaderBoardRank->activeSelf());
  // The count is already past 6, so a wait of the slider's full range is more than enough for the
  // board to open by itself.
  ASSERT_TRUE(RunUntil([&] { return canvas().leaderBoardRank->activeSelf(); }, countdown.maxValue()));
  EXPECT_GE(countdown.value(), countdown.maxValue());
  EXPECT_FALSE(canvas().inforSurvival->activeSelf()) << "the board replaces the result";
}

}  // namespace
}  // namespace resultstest
