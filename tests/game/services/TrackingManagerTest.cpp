// The analytics facade: value rules, event assembly and the coin and gem write path.
#include <gtest/gtest.h>

#include "../menu/MenuTestSupport.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "game/services/TrackingManager.h"

using engine::AnalyticsParameter;
using game::TrackingManager;

namespace {

// Fixture that builds one facade per test inside world.Build and reads the sent events back
// through the world. No frame is ticked here, so the facade's first start has not run when a test
// body begins; a test can still change the service settings before it.
class TrackingManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Build([&] { facade = world.CreateObject("TrackingManager")->AddComponent<TrackingManager>(); });
  }
  std::vector<engine::AnalyticsEvent> Events(const std::string& name = "") {
    return menutest::Events(world, name);
  }
  // For tests that expect exactly one event of a name. The count check does not stop the test, so
  // the empty case is handled apart to keep back() off an empty vector. An empty result without a
  // failure therefore means the event was sent with no parameters.
  std::vector<AnalyticsParameter> Only(const std::string& name) {
    auto events = Events(name);
    EXPECT_EQ(events.size(), 1u) << name;
    return events.empty() ? std::vector<AnalyticsParameter>{} : events.back().parameters;
  }

  // Declared before the world, so it is constructed first and destroyed last.
  menutest::Environment env;
  engine::World world;
  TrackingManager* facade = nullptr;
};

// Each space, percent sign and plus becomes its own underscore; runs are not merged and leading
// ones are not trimmed. In "50% OFF" the percent sign and the space give two underscores:
// "50__off".
TEST(TrackingValues, NormalizeCutsAtSpacesPercentAndPlusAndLowerCases) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"Long Sword", "long_sword"}, {"a  b", "a__b"},
               {"50% OFF", "50__off"},       {"x+y", "x_y"},
               {" Lead", "_lead"},           {"click_ads_shop", "click_ads_shop"}};
  for (const Case& c : cases) EXPECT_EQ(TrackingManager::Normalize(c.in), c.out) << c.in;
  EXPECT_EQ(TrackingManager::TwoDigits(7), "07");
  EXPECT_EQ(TrackingManager::TwoDigits(12), "12");
  // Two digits is a minimum width: longer numbers are not cut.
  EXPECT_EQ(TrackingManager::TwoDigits(123), "123");
  EXPECT_EQ(TrackingManager::TwoDigits(0), "00");
}

TEST_F(TrackingManagerTest, FirstCopySwitchesTheLogOffAndALaterCopyRemovesItself) {
  EXPECT_EQ(TrackingManager::instance.get(), facade);
  EXPECT_FALSE(engine::Log::Enabled());
  // Static, and set before the second copy is built, so the later check shows that a duplicate
  // does not reset the remembered weapon.
  TrackingManager::nameWeapon = "click_equiped_long_sword";
  engine::GameObject* second = nullptr;
  world.Build([&] {
    second = world.CreateObject("TrackingManager2");
    second->AddComponent<TrackingManager>();
  });
  // No frame has run since the build: the duplicate is already gone when Build returns.
  EXPECT_EQ(world.FindAny("TrackingManager2"), nullptr);
  EXPECT_EQ(TrackingManager::instance.get(), facade);
  EXPECT_EQ(TrackingManager::nameWeapon, "click_equiped_long_sword");
  // It lives across scene loads.
  world.RegisterScene("Empty", [](engine::World&) {});
  world.LoadSceneNow("Empty");
  EXPECT_EQ(TrackingManager::instance.get(), facade);
}

TEST_F(TrackingManagerTest, CurrencyWritePathReportsAsTheCallerAsks) {
  engine::Prefs& prefs = engine::Prefs::Global();
  prefs.SetInt("Coin", 5000);
  prefs.SaveNow();  // in memory: only clears the dirty mark
  // The sign picks the parameter name and the amount is sent without it: 5000 - 1000 leaves 4000
  // and reports a subtraction of 1000.
  TrackingManager::CalculateCoin(-1000, true);
  EXPECT_EQ(prefs.GetInt("Coin"), 4000);
  EXPECT_EQ(Only("sum_currency_system"), (std::vector<AnalyticsParameter>{{"sum_coin_subtraction", 1000}}));

  // A pickup during a fight: no report; zero: nothing at all.
  TrackingManager::CalculateCoin(3, false);
  TrackingManager::CalculateCoin(0, true);
  TrackingManager::CalculateGem(0);
  EXPECT_EQ(prefs.GetInt("Coin"), 4003);
  // Still the one event of the first call, so neither the unreported 3 coins nor the two zero
  // calls added another.
  EXPECT_EQ(Events("sum_currency_system").size(), 1u);

  // The gem call has no report flag; both changes are reported, after the coin event at index 0.
  // The balance ends at -15 + 40 = 25, so it passes below zero on the way without being held
  // there.
  TrackingManager::CalculateGem(-15);
  TrackingManager::CalculateGem(40);
  auto events = Events("sum_currency_system");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].parameters, (std::vector<AnalyticsParameter>{{"sum_diamond_subtraction", 15}}));
  EXPECT_EQ(events[2].parameters, (std::vector<AnalyticsParameter>{{"sum_diamond_addition", 40}}));
  EXPECT_EQ(prefs.GetInt("DoLa"), 25);
  // The write path never saves: its callers do.
  EXPECT_FALSE(prefs.dirty());
}

TEST_F(TrackingManagerTest, BalancesStopAtTheLimitsOfTheirRange) {
  engine::Prefs& prefs = engine::Prefs::Global();
  prefs.SetInt("Coin", 2'147'483'000);
  // The plain sum would be 2,147,484,000, which is 353 above the largest int; the balance stops at
  // the limit instead of wrapping.
  TrackingManager::CalculateCoin(1000, false);
  EXPECT_EQ(prefs.GetInt("Coin"), 2'147'483'647);
  prefs.SetInt("DoLa", -2'147'483'000);
  // The smallest int, written as a subtraction because 2147483648 does not fit an int literal. It
  // has no positive counterpart in int, so code that drops the sign for a report must not negate
  // it in that type.
  TrackingManager::CalculateGem(-2'147'483'647 - 1);
  EXPECT_EQ(prefs.GetInt("DoLa"), -2'147'483'647 - 1);
}

TEST_F(TrackingManagerTest, WithoutAFacadeTheBalanceStillChanges) {
  world.DestroyImmediate(&facade->gameObject());
  // Destroying the object empties the static reference. The currency functions are static, so
  // callers can still use them; only the report is lost, even when asked for.
  ASSERT_FALSE(TrackingManager::instance);
  TrackingManager::CalculateCoin(250, true);
  TrackingManager::CalculateGem(3);
  EXPECT_EQ(engine::Prefs::Global().GetInt("Coin"), 250);
  EXPECT_EQ(engine::Prefs::Global().GetInt("DoLa"), 3);
  EXPECT_TRUE(Events("sum_currency_system").empty());
}

TEST_F(TrackingManagerTest, MainScreenOnlyLowerCasesWhileOtherStringsAreNormalised) {
  // The space survives here, while the same text in the popup event below gets an underscore. The
  // empty first argument there adds no parameter.
  facade->EVENT_MAIN_SCREEN("click_Social network");
  EXPECT_EQ(Only("main_screen"),
            (std::vector<AnalyticsParameter>{{"click_on_main", "click_social network"}}));
  facade->EVENT_SETTING_PROFILE_POPUPS_INMAIN("", "click_Social network");
  EXPECT_EQ(Only("setting_profile_popups_inmain"),
            (std::vector<AnalyticsParameter>{{"setting_popup", "click_social_network"}}));
}

TEST_F(TrackingManagerTest, EventsCarryOnlyTheirOwnGivenParameters) {
  // Empty arguments are skipped and the rest keep their order. Two of them share the name
  // shop_popup_main, so parameters must stay a list: a map keyed by name would lose one.
  facade->EVENT_SHOP_CHARACTER_POPUP_MAIN("click_item_tab", "", "click_ads_stamina", "",
                                          "click_equiped_Long Sword");
  EXPECT_EQ(Only("shop_character_popup_main"),
            (std::vector<AnalyticsParameter>{{"shop_popup_main", "click_item_tab"},
                                             {"shop_popup_main", "click_ads_stamina"},
                                             {"character_popup_main", "click_equiped_long_sword"}}));
  // A side effect of the equip click: its normalised text is kept for the hero-using event at the
  // end of this test, which depends on this call having come first.
  EXPECT_EQ(TrackingManager::nameWeapon, "click_equiped_long_sword");
  facade->EVENT_BLACKSMITH_POPUP_MAIN("", "", "click_upgrade_success");
  EXPECT_EQ(Only("blacksmith_popup_main"),
            (std::vector<AnalyticsParameter>{{"items_tab", "click_upgrade_success"}}));
  // An event with nothing attached is still sent.
  facade->EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP("", "", "", "");
  EXPECT_TRUE(Only("win_lose_revive_pause_popup").empty());
  // The equipped weapon is the weapon of the next hero-using event.
  facade->EVENT_HERO_USING(TrackingManager::nameWeapon, 12);
  EXPECT_EQ(Only("hero_using"),
            (std::vector<AnalyticsParameter>{{"hero_using_weapon", "click_equiped_long_sword"},
                                             {"hero_level", "hero_level_12"}}));
}

TEST_F(TrackingManagerTest, LevelsAreWrittenWithTwoDigits) {
  facade->EVENT_SELECT_LEVEL_SCREEN(7);
  facade->EVENT_SELECT_LEVEL_SCREEN(45);
  // Level 0 stands for no level: the event still goes out, making three, but without a parameter.
  // In the survival event below, the zeros likewise add nothing.
  facade->EVENT_SELECT_LEVEL_SCREEN(0);
  auto select = Events("select_level_screen");
  ASSERT_EQ(select.size(), 3u);
  EXPECT_EQ(select[0].parameters, (std::vector<AnalyticsParameter>{{"click_fight", "level_07"}}));
  EXPECT_EQ(select[1].parameters, (std::vector<AnalyticsParameter>{{"click_fight", "level_45"}}));
  EXPECT_TRUE(select[2].parameters.empty());

  facade->EVENT_LEVELS_SURVIVAL(1, 0, 0, 3);
  EXPECT_EQ(Only("levels_survival"), (std::vector<AnalyticsParameter>{{"play_level", "play_level_01"},
                                                                      {"revive", "revive_level_03"}}));
}

TEST_F(TrackingManagerTest, CampaignLevelsSendOneEventPerFlagInTheirOrder) {
  // Mode 0 is a real value and is written out, unlike level 0 in the select event. The two set
  // flags give two separate events, win before revive, not one event with two parameters.
  facade->EVENT_LEVELS_CAMPAGIN(0, 7, false, false, true, true);
  auto events = Events("levels_campagin");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].parameters, (std::vector<AnalyticsParameter>{{"win_level", "mode_0_level_07"}}));
  EXPECT_EQ(events[1].parameters, (std::vector<AnalyticsParameter>{{"revive", "mode_0_level_07"}}));
  // With no flag set nothing is sent, so the count stays at two; the popup events, by contrast, go
  // out even when empty.
  facade->EVENT_LEVELS_CAMPAGIN(0, 7, false, false, false, false);
  EXPECT_EQ(Events("levels_campagin").size(), 2u);
}

TEST_F(TrackingManagerTest, DependencyCheckAnswersLaterAndOnlyLogs) {
  auto& services = world.Get<engine::Services>();
  // The settings must be in place before the first tick, since that is when the request is made.
  // Fixed latency without jitter makes the frame of the answer predictable.
  services.settings().Set("analytics.dependencyStatus", "UnavailableOther");
  services.settings().Set("services.latencyFrames", 2);
  services.settings().Set("services.latencyJitterFrames", 0);
  testing::internal::CaptureStderr();
  world.Tick(1.f / 60);  // the facade's first start asks
  EXPECT_EQ(services.pending(), 1u) << "the first start asks for the check";
  // Three more ticks cover the two frames of latency with one to spare.
  world.Tick(1.f / 60);
  world.Tick(1.f / 60);
  world.Tick(1.f / 60);
  // Ends the capture begun before the first tick. The message reaches standard error although the
  // facade has switched the log off.
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(services.pending(), 0u) << "the answer arrived";
  EXPECT_NE(log.find("dependencies not available: UnavailableOther"), std::string::npos) << log;
  EXPECT_TRUE(Events().empty()) << "the answer only logs";
}

}  // namespace
