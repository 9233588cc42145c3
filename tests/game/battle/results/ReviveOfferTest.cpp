// The revive offer in the battle scene: its gem, free and video revives, its countdown to the loss,
// and the time scale through all of them.
#include "BattleResultsFixture.h"
#include "game/battle/EnemyTypes.h"
#include "game/hero/HeathPlayer.h"

namespace resultstest {
namespace {

// Plays the revive offer inside a full battle. Each test sets up the store, the mode or the ads,
// calls Start, opens the offer directly or by felling the hero, and then takes one way out: gems,
// the free button, a video, declining or the end of the count. The canvas flags, the time scale
// and the reported events show which way was taken. In the campaign a revive sets the game running
// again, while a loss after the offer leaves it frozen.
class ReviveOfferTest : public BattleResultsTest {
 protected:
  game::RevivalPanel& panel() { return *canvas().revivalPanel; }
  bool OfferOpen() { return canvas().objPanelRevival->activeSelf(); }
  void Open() {
    canvas().RevivalPanelEnb();
    // A failed ASSERT in a helper leaves just the helper, so the calling test would still run on
    // after it.
    ASSERT_TRUE(OfferOpen());
  }
};

TEST_F(ReviveOfferTest, GemsReviveOnlyWhenTheyAreEnough) {
  // The price is 10 gems, so 9 is one short. The store is filled before Start so that the battle
  // begins with this amount.
  Store().SetInt("DoLa", 9);
  Start(1, 1);
  Run(1);
  Open();
  EXPECT_TRUE(canvas().is_First_Revival);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_FALSE(canvas().obj_ControlDown_Canvas->activeSelf());
  EXPECT_FALSE(canvas().time_Skill1->gameObject().activeSelf());
  EXPECT_TRUE(canvas().btn_Coin_Revival->activeSelf());
  EXPECT_FALSE(canvas().btn_Free_Revival->activeSelf());
  EXPECT_EQ(canvas().text_Coin_Revial->text(), "10");
  EXPECT_TRUE(canvas().obj_Lock_Coin_Revival->activeSelf());
  canvas().BtnRevival(1);
  EXPECT_TRUE(OfferOpen()) << "9 gems do not revive";
  EXPECT_EQ(Store().GetInt("DoLa"), 9);
  EXPECT_FALSE(canvas().withoutReviving);

  // The balance is raised while the offer is open, and the same button now works, so the tap
  // checks the gems held at that moment. Exactly 10 is enough and leaves 0.
  Store().SetInt("DoLa", 10);
  canvas().BtnRevival(1);
  EXPECT_FALSE(OfferOpen());
  EXPECT_EQ(Store().GetInt("DoLa"), 0);
  EXPECT_TRUE(canvas().withoutReviving);
  EXPECT_FALSE(canvas().isBossRevival);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_TRUE(canvas().obj_ControlDown_Canvas->activeSelf());
  EXPECT_TRUE(canvas().time_Skill1->gameObject().activeSelf()) << "the cooldown overlays come back too";
  // Two taps were made but one event is listed: the refused one reports nothing.
  EXPECT_EQ(Events("win_lose_revive_pause_popup"),
            (std::vector<std::string>{"revive_poup=click_revive_diamond"}));
}

TEST_F(ReviveOfferTest, TheFreeReviveBoostOffersAFreeButton) {
  // With this key set, the free button takes the place of the gem button. The 50 gems are there to
  // show that the free way leaves them untouched.
  Store().SetInt("Mang_VoCung", 30);
  Store().SetInt("DoLa", 50);
  Start(1, 1);
  Open();
  EXPECT_TRUE(canvas().btn_Free_Revival->activeSelf());
  EXPECT_FALSE(canvas().btn_Coin_Revival->activeSelf());
  canvas().BtnRevival(0);
  EXPECT_FALSE(OfferOpen());
  EXPECT_EQ(Store().GetInt("DoLa"), 50) << "nothing charged";
}

TEST_F(ReviveOfferTest, ARevivalWhileTheMapTwoBossIsOnTheFieldIsABossRevival) {
  Start(1, 1);
  engine::GameObject* boss = nullptr;
  world.Build([&] {
    boss = world.CreateObject("EnemyC10");
    boss->AddComponent<game::EnemyC10>();
  });
  Open();
  canvas().BtnRevival(0);
  EXPECT_TRUE(canvas().isBossRevival);

  Start(1, 1);
  world.Build([&] {
    boss = world.CreateObject("EnemyC10");
    boss->AddComponent<game::EnemyC10>();
  });
  // The boss still exists in this second battle but is inactive, and that alone turns the result
  // round. The check goes by active objects, since pooled enemies stay in the world when they are
  // gone from the field.
  boss->SetActive(false);  // back in its pool
  Open();
  canvas().BtnRevival(0);
  EXPECT_FALSE(canvas().isBossRevival);
}

TEST_F(ReviveOfferTest, AHeroThatFallsGetsTheOfferOnceAndItsEndIsTheLossPanel) {
  Start(1, 1);
  Run(1);
  // The damage is far more than the hero's health, so one hit fells him. The offer opens some time
  // later, which is why the test then runs frames until it does.
  hero().heathPlayer->SetHeath(1e6f, nullptr, false, false);
  ASSERT_TRUE(RunUntil([&] { return OfferOpen(); }, 15));
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_EQ(panel().textAmount->text(), "10");
  EXPECT_EQ(Events("levels_campagin").back(), "revive=mode_0_level_01");
  int frames = 0;
  // The limit keeps the test from looping for ever if the offer does not close.
  while (OfferOpen() && frames < 1000) {
    world.Tick(kFrame);
    ++frames;
  }
  // The same 475 frames as for the panel alone, so the battle around it neither speeds up nor
  // delays the count.
  EXPECT_EQ(frames, 475);
  EXPECT_TRUE(canvas().isLose);
  EXPECT_TRUE(canvas().objLosePanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.f) << "a loss after the offer leaves the game frozen";
  // The loss panel still lays its rows out and the experience bar still runs, frozen or not.
  Run(1.2f);
  EXPECT_TRUE(canvas().trans_Show_Lose->activeSelf());
  EXPECT_TRUE(canvas().obj_Control_UI->activeSelf()) << "the offer's end gives the controls back";
}

TEST_F(ReviveOfferTest, ALastKillAfterTheHeroFellIsNoWinAndTheLossRunsOn) {
  Start(1, 1);
  Run(1);
  hero().heathPlayer->SetHeath(1e6f, nullptr, false, false);
  // The call falls between the hero's death and the opening of the offer. It must be refused here,
  // or the battle would end as a win and the offer would not follow.
  canvas().WinPanel();  // the last enemy falls a moment later
  EXPECT_FALSE(canvas().isWin);
  ASSERT_TRUE(RunUntil([&] { return OfferOpen(); }, 15));
  panel().Btn_Exit();
  EXPECT_TRUE(canvas().isLose);
  EXPECT_TRUE(canvas().objLosePanel->activeSelf());
}

TEST_F(ReviveOfferTest, DecliningEndsTheFightAtOnce) {
  Start(1, 1);
  Open();
  panel().Btn_Exit();
  EXPECT_FALSE(OfferOpen());
  EXPECT_TRUE(canvas().isLose);
  // The whole list is compared, so declining has to report this one event and nothing else.
  EXPECT_EQ(Events("win_lose_revive_pause_popup"), (std::vector<std::string>{"revive_poup=click_no_thanks"}));
}

TEST_F(ReviveOfferTest, AWatchedVideoRevives) {
  Start(1, 1);
  Run(0.5f);  // the ads facade has its video
  Open();
  EXPECT_FALSE(canvas().lockVideo->activeSelf());
  // Half a second of frames gets the countdown under way, so that stopping it for the video means
  // something.
  Frames(30);
  canvas().Reward_Video();
  EXPECT_FALSE(panel().isTime) << "the countdown waits for the video";
  EXPECT_TRUE(canvas().isOneVideoReward);
  // The reward arrives on a later frame than the tap, so the test runs on until the offer closes.
  ASSERT_TRUE(RunUntil([&] { return !OfferOpen(); }, 2));
  EXPECT_TRUE(canvas().withoutReviving);
  EXPECT_FALSE(canvas().isLose);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(Events("win_lose_revive_pause_popup"),
            (std::vector<std::string>{"revive_poup=click_revive_ads"}));
  EXPECT_EQ(Events("ads_all_game").back(), "click_ads_complete=click_ads_revive_campagin");
}

TEST_F(ReviveOfferTest, AVideoClosedEarlyEndsTheFight) {
  Start(1, 1);
  Run(0.5f);
  // The video still plays but is closed before its end. The attempt then counts as a refusal: no
  // revive, and the loss panel follows.
  services().ads().SetWatchToEnd(false);
  Open();
  canvas().Reward_Video();
  ASSERT_TRUE(RunUntil([&] { return !OfferOpen(); }, 2));
  EXPECT_FALSE(canvas().withoutReviving);
  EXPECT_TRUE(canvas().isLose);
  EXPECT_TRUE(canvas().objLosePanel->activeSelf());
}

TEST_F(ReviveOfferTest, WithoutAVideoTheButtonIsLocked) {
  // The ads are emptied before Start, so that no video gets loaded during the half second before
  // the offer opens.
  services().ads().SetFill(false);
  Start(1, 1);
  Run(0.5f);
  Open();
  EXPECT_TRUE(canvas().lockVideo->activeSelf());
  // The handler is called although the lock is showing, which checks that the handler itself
  // refuses and not just the button's look.
  canvas().Reward_Video();
  EXPECT_TRUE(panel().isTime) << "a locked button does nothing";
  EXPECT_FALSE(canvas().isOneVideoReward);
}

TEST_F(ReviveOfferTest, AVideoThatCannotBeShownAnyMoreLetsTheCountGoOn) {
  // Loaded when the offer opened, but gone when it is tapped.
  Start(1, 1);
  Run(0.5f);
  // A precondition of the case: without a loaded video the button would be locked from the start,
  // and the test would not reach the late failure.
  ASSERT_TRUE(ads->UnityAdsloaded());
  Open();
  ads->ShowUnityADS(4);  // another request takes the video
  canvas().Reward_Video();
  EXPECT_TRUE(panel().isTime) << "the countdown goes on";
  EXPECT_TRUE(canvas().lockVideo->activeSelf());
  // The full count takes 475 frames, just under 8 seconds at 60 a second, so a limit of 10 leaves
  // room for it to finish.
  EXPECT_TRUE(RunUntil([&] { return canvas().isLose; }, 10));
}

TEST_F(ReviveOfferTest, RestartingTheOfferAfterAVideoTryCountsFromTenWithTheVideoLocked) {
  Start(1, 1);
  Run(0.5f);
  services().ads().SetWatchToEnd(false);
  Open();
  Frames(200);
  EXPECT_LT(panel().indexTime, 7);
  // The flag is set by hand in place of playing a video. With it set, the cancel handler opens the
  // offer again but locks the video, so one offer cannot give a second try.
  canvas().isOneVideoReward = true;  // the video was tried
  canvas().Reward_Video_Cancle();
  EXPECT_TRUE(OfferOpen());
  EXPECT_EQ(panel().indexTime, 10);
  // The button had appeared at 6 and is hidden again, as the restarted count goes through the same
  // stages.
  EXPECT_FALSE(panel().obj_Btn_Coin->activeSelf());
  EXPECT_TRUE(canvas().lockVideo->activeSelf());
  EXPECT_EQ(Events("levels_campagin").back(), "revive=mode_0_level_01") << "the opening is reported again";
}

TEST_F(ReviveOfferTest, SurvivalOfferEndsInTheResultsAndRunsTheGameAgain) {
  // The mode is static and is read by the battle as it begins, so it is set before Start.
  game::ManagerMenu::typeMode = 1;
  Start(1, 1);
  Run(1);
  Open();
  panel().Btn_Exit();
  // Declining in survival ends in the results as a win, not a loss, and the time scale goes back
  // to 1 where a campaign loss would keep it at 0.
  EXPECT_TRUE(canvas().isWin);
  EXPECT_FALSE(canvas().isLose);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_TRUE(RunUntil([&] { return canvas().oneExp; }, 3));
}

}  // namespace
}  // namespace resultstest
