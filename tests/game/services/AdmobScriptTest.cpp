// The rewarded-video facade in the menu scene, over the scripted ads stand-in: every kind whose
// screen is in the menu pays once and only for a video watched to its end; requests that find no
// video and kinds outside the fourteen pay nothing; the payment survives a scene change; the
// analytics of asking and of paying; the interstitial rule. (The revive kind is played in a fight:
// ReviveOfferTest.)
#include "../menu/EconomyFixture.h"

namespace {

using game::ManagerMenu;

class AdmobScriptTest : public econtest::EconomyTest {
 protected:
  /// A measure of what a kind pays.
  struct Kind {
    int kind;
    const char* name;
    std::function<void()> prepare;
    std::function<int()> measure;
    int paid;
  };
  std::vector<Kind> Kinds() {
    return {
        {3, "stamina and start",
         [&] {
           Set("Stamina", 2);
           Press("btnCampain");
           Frames(2);
           Press("BtnLevel1");
           Press("btnStart");  // too little stamina: the panel with its video
         },
         // Five stamina, spent at once on the level: the battle loads.
         [&] {
           bool loading = world.activeScene() == "GamePlay" ||
                          (ManagerMenu::Instance && Shown(ManagerMenu::Instance->objLoadScence));
           return Int("Stamina") * 10 + loading;
         },
         1},
        {4, "shop coins", [&] { Set("AmountVideoCoin", 5); }, [&] { return Int("Coin"); }, 500},
        {5, "shop stamina", [&] { Set("AmountVideoStamina", 5); }, [&] { return Int("Stamina"); }, 10},
        {6, "wheel spin",
         [&] {
           Press("btn_Wheel");
           Frames(1);
         },
         [&] { return Int("M_SL7"); }, 1},
        {10, "defence boost", [] {}, [] { return ManagerMenu::itemDef; }, 1},
        {11, "health boost", [] {}, [] { return ManagerMenu::itemHp; }, 1},
        {12, "attack boost", [] {}, [] { return ManagerMenu::itemAtk; }, 1},
    };
  }
  void Ready() {
    ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 1));
  }
  std::vector<std::string> AdsEvents() {
    std::vector<std::string> out;
    for (const auto& e : menutest::Events(world, "ads_all_game"))
      for (const auto& p : e.parameters) out.push_back(p.name + "=" + std::get<std::string>(p.value));
    return out;
  }
};

TEST_F(AdmobScriptTest, EveryKindPaysOnceAndOnlyForAVideoWatchedToItsEnd) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    for (bool watched : {false, true}) {
      LoadMenu();
      Ready();
      k.prepare();
      ads().SetWatchToEnd(watched);
      const int before = k.measure();
      facade().ShowUnityADS(k.kind);
      EXPECT_EQ(k.measure(), before) << "nothing before the close";
      VideoEnds();
      EXPECT_EQ(k.measure() - before, watched ? k.paid : 0);
      EXPECT_FALSE(facade().checkReward);
      // The next video, of no kind, pays the earlier kind nothing more.
      ads().SetWatchToEnd(true);
      Ready();
      facade().ShowUnityADS(0);
      VideoEnds();
      EXPECT_EQ(k.measure() - before, watched ? k.paid : 0);
    }
  }
}

TEST_F(AdmobScriptTest, ARequestThatFindsNoVideoIsNeverPaidByALaterClose) {
  Set("AmountVideoCoin", 5);
  Set("AmountVideoStamina", 5);
  const int coins = Int("Coin");
  const int stamina = Int("Stamina");
  ads().SetHold(true);
  facade().ShowUnityADS(5);  // shown: the shop's stamina
  facade().ShowUnityADS(4);  // the video plays: nothing loaded, only a request
  EXPECT_EQ(ads().rewardedVideo().shown(), 1);
  while (ads().Release()) Frames(1);  // the stamina video closes watched, the next one loads
  ads().SetHold(false);
  Frames(6);
  EXPECT_EQ(Int("Stamina"), stamina + 10) << "the video shown pays its own kind";
  EXPECT_EQ(Int("Coin"), coins) << "the request that found no video pays nothing";
  EXPECT_EQ(AdsEvents(), (std::vector<std::string>{"click_ads=click_ads_shop", "click_ads=click_ads_shop",
                                                   "click_ads_complete=click_ads_shop"}));

  // Nothing to load at all: the request sends its analytics and pays nothing, whatever closes later.
  ads().SetFill(false);
  Ready();  // the video loaded before fill went off
  facade().ShowUnityADS(11);
  VideoEnds();
  ASSERT_EQ(ManagerMenu::itemHp, 1);
  facade().ShowUnityADS(4);
  Frames(10);
  EXPECT_FALSE(facade().UnityAdsloaded());
  ads().SetFill(true);
  facade().ShowUnityADS(0);  // only a request again
  Ready();
  Press("btnVideo");
  Frames(1);
  Press("btn_Claim_Video");  // a ladder video closes watched
  VideoEnds();
  EXPECT_EQ(Int("TypeVideo"), 2);
  EXPECT_EQ(Int("Coin"), coins);
  EXPECT_EQ(Int("AmountVideoCoin"), 5);
}

TEST_F(AdmobScriptTest, AKindOutsideTheFourteenShowsAVideoThatPaysNothing) {
  for (int kind : {0, 15, -1, 99}) {
    SCOPED_TRACE(kind);
    Ready();
    const int shown = ads().rewardedVideo().shown();
    auto before = Ints();
    facade().ShowUnityADS(kind);
    EXPECT_EQ(ads().rewardedVideo().shown(), shown + 1);
    for (bool flag : facade().rewardFlags) EXPECT_FALSE(flag);
    VideoEnds();
    EXPECT_TRUE(Changed(before, Ints()).empty());
    EXPECT_EQ(ManagerMenu::itemDef + ManagerMenu::itemHp + ManagerMenu::itemAtk, 0);
  }
}

TEST_F(AdmobScriptTest, AnAskedBoostThatFoundNoVideoIsClearedByTheNextRequest) {
  ads().SetHold(true);
  facade().ShowUnityADS(12);  // shown
  facade().ShowUnityADS(10);  // nothing loaded while it plays
  EXPECT_TRUE(facade().rewardFlags[9]);
  facade().ShowUnityADS(11);
  EXPECT_FALSE(facade().rewardFlags[9]);
  EXPECT_TRUE(facade().rewardFlags[10]);
  while (ads().Release()) Frames(1);
  ads().SetHold(false);
  Frames(6);
  EXPECT_EQ(ManagerMenu::itemDef, 0);
  EXPECT_EQ(ManagerMenu::itemHp, 0);
  EXPECT_EQ(ManagerMenu::itemAtk, 1) << "the video shown was asked for the attack boost";
}

TEST_F(AdmobScriptTest, TheCloseSetsTheTimeScaleAndThePaymentFollowsOnTheNextScene) {
  Set("AmountVideoStamina", 5);
  const int stamina = Int("Stamina");
  ads().SetHold(true);
  facade().ShowUnityADS(5);
  ASSERT_TRUE(ads().Release("opening"));
  Frames(2);
  engine::Time::SetTimeScale(0);
  ASSERT_TRUE(ads().Release("rewarded"));
  ASSERT_TRUE(ads().Release("closed"));
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(Int("Stamina"), stamina) << "paid 0.05 s of game time after the close";
  LoadMenu();  // the menu is built again before the payment is due
  Frames(5);
  EXPECT_EQ(Int("Stamina"), stamina + 10);
  EXPECT_TRUE(shop().obj_Recive_1->activeSelf()) << "the new scene's shop shows the reward";
  ads().SetHold(false);
}

TEST_F(AdmobScriptTest, AVideoInTheMenuAfterAFightDoesNoReviveHandling) {
  // A fight is played and left, then a video closes in the menu, watched or not.
  Press("btnCampain");
  Frames(2);
  Press("BtnLevel1");
  Press("btnStart");
  ASSERT_TRUE(RunUntil([&] { return world.activeScene() == "GamePlay"; }, 2));
  Frames(30);
  LoadMenu();
  ASSERT_EQ(world.activeScene(), "Menu");
  Ready();
  Set("AmountVideoCoin", 5);
  for (bool watched : {false, true}) {
    const int coins = Int("Coin");
    ads().SetWatchToEnd(watched);
    facade().ShowUnityADS(4);
    VideoEnds();
    EXPECT_EQ(Int("Coin"), coins + (watched ? 500 : 0));
    EXPECT_EQ(world.activeScene(), "Menu");
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    ads().SetWatchToEnd(true);
    Ready();
  }
}

TEST_F(AdmobScriptTest, AskingAndPayingSendTheirAnalytics) {
  struct Case {
    int kind;
    std::vector<std::string> ads;
  };
  Set("AmountVideoCoin", 5);
  Set("AmountVideoStamina", 5);
  Set("AmountVideoWheel", 5);
  const Case cases[] = {
      {4, {"click_ads=click_ads_shop", "click_ads_complete=click_ads_shop"}},
      {5, {"click_ads=click_ads_shop", "click_ads_complete=click_ads_shop"}},
      {6, {"click_ads=click_ads_spin_main", "click_ads_complete=click_ads_spin_main"}},
      {7, {"click_ads=click_ads_speacial_box_main", "click_ads_complete=click_ads_speacial_box_main"}},
      {8, {"click_ads=click_ads_speacial_box_main", "click_ads_complete=click_ads_speacial_box_main"}},
      {9, {}},
      {10, {}},
      {13, {"click_ads=click_ads_dailygift", "click_ads_complete=click_ads_dailygift"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Ready();
    world.Get<engine::Services>().analytics().TakeUndumped();
    const size_t before = AdsEvents().size();
    facade().ShowUnityADS(c.kind);
    VideoEnds();
    std::vector<std::string> got = AdsEvents();
    EXPECT_EQ(std::vector<std::string>(got.begin() + static_cast<long>(before), got.end()), c.ads);
    if (Shown(wheel().obj_Claim)) Press("btn_Claim");
  }
  auto shopEvents = menutest::Events(world, "shop_character_popup_main");
  ASSERT_GE(shopEvents.size(), 2u);
  EXPECT_EQ(shopEvents[shopEvents.size() - 2].parameters,
            (std::vector<engine::AnalyticsParameter>{{"shop_popup_main", "click_ads_coins"}}));
  EXPECT_EQ(shopEvents.back().parameters,
            (std::vector<engine::AnalyticsParameter>{{"shop_popup_main", "click_ads_stamina"}}));
  // The ladder's videos.
  Ready();
  const size_t before = AdsEvents().size();
  Press("btnVideo");
  Frames(1);
  Press("btn_Claim_Video");
  VideoEnds();
  std::vector<std::string> got = AdsEvents();
  EXPECT_EQ(std::vector<std::string>(got.begin() + static_cast<long>(before), got.end()),
            (std::vector<std::string>{"click_ads=click_ads_gift_5video_main",
                                      "click_ads_complete=click_ads_gift_5video_main"}));
}

TEST_F(AdmobScriptTest, TheInterstitialShowsAtEverySecondChanceOnceRateFiveWasSeenAndNeverBefore) {
  struct Case {
    int rate5;
    int shown;
  };
  for (Case c : {Case{0, 0}, Case{1, 2}, Case{2, 0}}) {
    SCOPED_TRACE(c.rate5);
    Set("Rate5", c.rate5);
    const int before = ads().interstitialsShown();
    for (int chance = 0; chance < 4; ++chance) {
      Frames(5);  // the one loaded or requested at the last chance has its answer
      facade().ShowInter();
    }
    EXPECT_EQ(ads().interstitialsShown() - before, c.shown);
  }
}

}  // namespace
