// The video ladder through the menu scene and the ads facade: the five steps climbed with their
// prizes, the step being looked at and the watch button's cover, the done marks, and the videos that
// pay nothing.
#include "../menu/EconomyFixture.h"

namespace {

using game::PanelVideo;

// The ladder's keys are set before its panel first shows (a later menu load of a day would draw the
// day's ladder afresh).
class VideoLadderTest : public econtest::EconomyTest {
 protected:
  void Open() {
    if (!Shown(menu().videoPanel)) Press("btnVideo");
    Frames(1);  // a panel shown for the first time binds its buttons when it starts
  }
  int DoneMarks() {
    int n = 0;
    for (const auto& mark : ladder().igLock_V) n += mark->activeSelf();
    return n;
  }
  int Current() {
    int current = 0;
    for (int i = 0; i < 5; ++i)
      if (ladder().choose_V[i]->activeSelf()) current = current ? -1 : i + 1;
    return current;
  }
};

TEST_F(VideoLadderTest, FiveVideosClimbTheLadderEachPayingItsStep) {
  Set("LevelHero", 7);
  Set("ItemVideo", 8);  // a gold belt
  Open();
  EXPECT_EQ(ladder().text_Gem_V3->text(), "12");
  EXPECT_EQ(ladder().ig_Item->sprite(), game::ManagerDataItem::Instance->daiLungVang);
  struct Step {
    std::map<std::string, int> prize;  // besides the experience, its level-ups and the ladder's own key
  };
  const Step steps[5] = {
      {{{"Stamina", 20}, {"Luc_TamGiac", 5}}},
      {{{"Stamina", 20}, {"Coin", 500}, {"M_SL5", 500}, {"Lam_TamGiac", 5}}},
      {{{"Stamina", 30}}},
      {{{"Stamina", 30}, {"Coin", 1000}, {"M_SL5", 1000}}},
      {{{"Stamina", 40}, {"Lam_TamGiac", 5}, {"DaiLungVang1", 1}}},
  };
  const int exps[5] = {80, 120, 240, 400, 640};
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Current(), step);
    EXPECT_EQ(DoneMarks(), step - 1);
    ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 1));
    const int level = Int("LevelHero");
    const float exp = prefs().GetFloat("Exp");
    auto before = Ints();
    Press("btn_Claim_Video");
    VideoEnds();
    auto changes = Changed(before, Ints());
    EXPECT_EQ(changes["TypeVideo"], 1);
    EXPECT_FLOAT_EQ(prefs().GetFloat("Exp"), exp + exps[step - 1]);
    std::map<std::string, int> expected = steps[step - 1].prize;
    // The gems follow the hero level of before the step's experience.
    if (step >= 3) expected["DoLa"] = level + 5 * (step - 2);
    for (const char* key : {"TypeVideo", "LevelHero", "M_SL3"}) changes.erase(key);
    EXPECT_EQ(changes, expected);
  }
  EXPECT_EQ(Int("TypeVideo"), 6);
  EXPECT_EQ(DoneMarks(), 5);
  EXPECT_EQ(Current(), 5);
  EXPECT_TRUE(ladder().obj_LockClaim->activeSelf());
  auto gifts = menutest::Events(world, "feature_gift_popup_inmain");
  ASSERT_EQ(gifts.size(), 5u);
  EXPECT_EQ(gifts.back().parameters,
            (std::vector<engine::AnalyticsParameter>{{"gift_popup", "click_ads_5"}}));
}

TEST_F(VideoLadderTest, AfterTheFifthVideoTheLadderIsDoneForTheDay) {
  Set("TypeVideo", 6);
  Open();
  EXPECT_EQ(Current(), 5);
  EXPECT_EQ(DoneMarks(), 5);
  EXPECT_TRUE(ladder().obj_LockClaim->activeSelf());
  Refused("btn_Claim_Video");
  // Looking at the fifth step does not open it again; nor does a press that reaches the panel.
  Press("btn_4");
  EXPECT_TRUE(ladder().obj_LockClaim->activeSelf());
  const int shown = ads().rewardedVideo().shown();
  ladder().obj_LockClaim->SetActive(false);
  ladder().Reward_Video();
  EXPECT_EQ(ads().rewardedVideo().shown(), shown);
}

TEST_F(VideoLadderTest, OnlyTheCurrentStepCanBeWatched) {
  Set("TypeVideo", 2);
  Open();
  Press("btn_2");  // step 3
  EXPECT_TRUE(ladder().obj_LockClaim->activeSelf());
  EXPECT_TRUE(ladder().choose_V[2]->activeSelf());
  EXPECT_FALSE(ladder().choose_V[1]->activeSelf());
  Refused("btn_Claim_Video");
  Press("btn_1");  // step 2, the current one
  EXPECT_FALSE(ladder().obj_LockClaim->activeSelf());
  EXPECT_TRUE(ladder().gif_V[1]->activeSelf());
}

TEST_F(VideoLadderTest, CoinsOfAStepGoThroughTheEarnPath) {
  Set("TypeVideo", 2);
  Set("X2Coin", 60);
  menu().percent_Gold = 0.1f;
  Open();
  const int coins = Int("Coin");
  Press("btn_Claim_Video");
  VideoEnds();
  EXPECT_EQ(Int("Coin"), coins + 1000 + 100);
}

TEST_F(VideoLadderTest, VideosThatPayNothingLeaveTheLadderWhereItWas) {
  Set("TypeVideo", 5);
  Set("ItemVideo", 13);  // outside the twelve accessories
  Open();
  // Closed before its end.
  ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 1));
  ads().SetWatchToEnd(false);
  auto before = Ints();
  Press("btn_Claim_Video");
  VideoEnds();
  auto changes = Changed(before, Ints());
  EXPECT_TRUE(changes.empty());
  // Watched: step 5 pays its other prizes, and no accessory for an unknown one.
  ads().SetWatchToEnd(true);
  ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 1));
  before = Ints();
  Press("btn_Claim_Video");
  VideoEnds();
  changes = Changed(before, Ints());
  EXPECT_EQ(changes["TypeVideo"], 1);
  EXPECT_EQ(changes["Stamina"], 40);
  for (int item = 1; item <= 12; ++item) EXPECT_EQ(changes.count(PanelVideo::ItemKey(item)), 0u);
  // Steps outside 1..5 pay nothing.
  before = Ints();
  ladder().Success_Video(0);
  ladder().Success_Video(6);
  EXPECT_TRUE(Changed(before, Ints()).empty());
}

TEST_F(VideoLadderTest, TheDaysAccessoryIsOneOfTwelveLevelOnePieces) {
  const char* keys[13] = {"",
                          "NhanBac1",
                          "NhanVang1",
                          "NhanBachLong1",
                          "VongCoBac1",
                          "VongCoVang1",
                          "VongCoBachLong1",
                          "DaiLungBac1",
                          "DaiLungVang1",
                          "DaiLungBachLong1",
                          "KinhBac1",
                          "KinhVang1",
                          "KinhBachLong1"};
  for (int item = 0; item <= 12; ++item) EXPECT_EQ(PanelVideo::ItemKey(item), keys[item]) << item;
  EXPECT_EQ(PanelVideo::ItemKey(13), "");
}

}  // namespace
