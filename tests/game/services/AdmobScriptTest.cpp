// The rewarded-video facade as far as the menu uses it: one reward kind per request, every other
// kind's flag cleared, the reward paid 0.05 s after a watched video closes.
#include <gtest/gtest.h>

#include "../menu/MenuTestSupport.h"
#include "game/services/AdmobScript.h"

using game::AdmobScript;
using game::ManagerMenu;

namespace {

class AdmobScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Build([&] { ads = world.CreateObject("AdmobScript")->AddComponent<AdmobScript>(); });
    world.Tick(kFrame);  // the first start asks for a video; the answer comes a frame or two later
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  static constexpr float kFrame = 1.f / 60;
  menutest::Environment env;
  engine::World world;
  AdmobScript* ads = nullptr;
};

TEST_F(AdmobScriptTest, ARequestClearsEveryOtherKindSoOnlyTheWatchedOnePays) {
  ASSERT_FALSE(ads->UnityAdsloaded());
  ads->ShowUnityADS(10);  // nothing loaded yet: only a request
  Frames(5);
  ASSERT_TRUE(ads->UnityAdsloaded());
  engine::Time::SetTimeScale(0);
  ads->ShowUnityADS(11);
  EXPECT_FALSE(ads->rewardFlags[9]);
  EXPECT_TRUE(ads->rewardFlags[10]);
  Frames(30);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);  // the close sets the time scale back
  EXPECT_EQ(ManagerMenu::itemDef, 0);
  EXPECT_EQ(ManagerMenu::itemHp, 1);
  EXPECT_FALSE(ads->rewardFlags[10]);
  EXPECT_FALSE(ads->checkReward);
}

TEST_F(AdmobScriptTest, AVideoClosedEarlyPaysNothing) {
  Frames(5);
  world.Get<engine::Services>().ads().SetWatchToEnd(false);
  ads->ShowUnityADS(12);
  Frames(30);
  EXPECT_EQ(ManagerMenu::itemAtk, 0);
}

TEST_F(AdmobScriptTest, AskingSendsTheKindsAnalyticsValue) {
  world.Build([&] { world.CreateObject("TrackingManager")->AddComponent<game::TrackingManager>(); });
  ads->ShowUnityADS(4);
  ads->ShowUnityADS(3);
  auto events = menutest::Events(world, "ads_all_game");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].parameters, (std::vector<engine::AnalyticsParameter>{{"click_ads", "click_ads_shop"}}));
}

}  // namespace
