// The menu manager's creation step: first-run and every-start defaults, the two daily resets and the
// mission draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "MenuTestSupport.h"
#include "game/menu/SavedKeys.h"
#include "game/services/TimeGoogle.h"

using engine::Prefs;
using engine::PrefType;
using game::ManagerMenu;

namespace {

// Checks what creating the menu manager does to the saved prefs: filling in defaults, running the
// two day resets and drawing the missions. A test first puts the store, clock, network or random
// script into the state it needs, then MakeMenu runs the creation step, and the prefs are read
// back. The prefs are global and outlast a world, so NewWorld followed by MakeMenu stands for the
// next launch on the same save. DayResetTest reuses the same fixture for a table of dates and
// gates.
class SavedStateTest : public ::testing::Test {
 protected:
  Prefs& prefs() { return Prefs::Global(); }

  // The configure callback runs inside Build, after the components exist but before the manager's
  // creation step, so switches such as reset and unlockLevel are already set when that step reads
  // them. The returned pointer belongs to the world and dies with it on NewWorld.
  ManagerMenu* MakeMenu(const std::function<void(ManagerMenu&)>& configure = {}) {
    ManagerMenu* menu = nullptr;
    world->Build([&] {
      auto* obj = world->CreateObject("ManagerMenu");
      auto* day = obj->AddComponent<game::TimeGoogle>();
      menu = obj->AddComponent<ManagerMenu>();
      menu->timeGoogle = day;
      menu->dMission_List = menutest::MissionList();
      if (configure) configure(*menu);
    });
    return menu;
  }

  // Reads the mission kind of each of the eight slots, ML0 to ML7, in slot order.
  std::vector<int> StoredKinds() {
    std::vector<int> kinds;
    for (int h = 0; h < 8; ++h) kinds.push_back(prefs().GetInt(game::KeyOf("ML", h)));
    return kinds;
  }

  // Checks the rules of a day's draw: eight different kinds, none of them 12, at most one campaign
  // kind (0 to 2), and for each slot a variant index that fits the list of its own kind.
  void ExpectValidDraw() {
    std::vector<int> kinds = StoredKinds();
    std::set<int> distinct(kinds.begin(), kinds.end());
    // A set drops repeats, so a size below eight means that two slots share a kind.
    EXPECT_EQ(distinct.size(), 8u);
    int campaign = 0;
    for (int k : kinds) {
      EXPECT_TRUE(k <= 11 || k == 13) << k;
      if (k <= 2) ++campaign;
    }
    EXPECT_LE(campaign, 1);
    for (int h = 0; h < 8; ++h) {
      // The number of variants differs by kind, so the bound is looked up through the kind stored
      // for this slot.
      int variants = static_cast<int>(menutest::MissionList()[kinds[h]].Loai1.size());
      int m = prefs().GetInt(game::KeyOf("M", h));
      EXPECT_TRUE(m >= 0 && m < variants) << "slot " << h;
    }
  }

  /// A new launch's world; the old one goes first so that the running world is never a dead one.
  void NewWorld() {
    // Assigning alone would construct the new world first and destroy the old one afterwards,
    // leaving the old destructor to run last.
    world.reset();
    world = std::make_unique<engine::World>();
  }

  menutest::Environment env;
  // Held by pointer so that a test can replace it. It exists before MakeMenu, which lets a test
  // script its random numbers or register a scene first.
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
};

TEST_F(SavedStateTest, TableEntriesHaveValuesOfTheirTypeAndNoKeyTwice) {
  std::set<std::string> seen;
  for (const game::SavedKey& k : game::SavedKeys()) {
    // The second member of the insert result is false when the key was already in the set, which
    // is how a repeated entry shows up.
    EXPECT_TRUE(seen.insert(k.key).second) << k.key;
    auto matches = [&](const game::SavedKey::Value& v) {
      switch (k.type) {
        case PrefType::kInt:
          return std::holds_alternative<int>(v);
        case PrefType::kFloat:
          return std::holds_alternative<float>(v);
        case PrefType::kString:
          return std::holds_alternative<std::string>(v);
      }
      return false;
    };
    if (k.firstRun) {
      EXPECT_TRUE(matches(*k.firstRun)) << k.key;
    }
    // Values written at every start are integers only; a float or string entry of that sort fails
    // here.
    if (k.everyStart) {
      EXPECT_EQ(k.type, PrefType::kInt) << k.key;
    }
    EXPECT_TRUE(engine::PrefRegistry::Global().Find(k.key)) << k.key;
  }
  // A key read with another type than the registry's is a programming error.
  EXPECT_THROW(prefs().GetFloat("Coin"), std::logic_error);
  // Exp is a float key, so writing an integer throws just as reading the wrong type does.
  EXPECT_THROW(prefs().SetInt("Exp", 3), std::logic_error);
}

TEST_F(SavedStateTest, FreshStoreGetsEveryFirstRunAndEveryStartKey) {
  MakeMenu();
  // Every key written is declared with the type it holds, and every default is there.
  for (const Prefs::Entry& e : prefs().Entries()) {
    // Works from the store back to the registry, so a key that the creation step writes without
    // declaring it is caught too.
    const auto* decl = engine::PrefRegistry::Global().Find(e.key);
    ASSERT_TRUE(decl) << "undeclared key " << e.key;
    EXPECT_EQ(decl->type, e.type) << e.key;
  }
  for (const game::SavedKey& k : game::SavedKeys()) {
    if (k.firstRun || k.everyStart) {
      EXPECT_TRUE(prefs().HasKey(k.key)) << k.key;
    }
  }

  struct IntCase {
    const char* key;
    int value;
  };
  // After the first start: the mission-day reset turned the gift day 0 into 1 and claimed 1 into 0.
  for (IntCase c : std::initializer_list<IntCase>{{"Coin", 1000},
                                                  {"DoLa", 100},
                                                  {"Stamina", 100},
                                                  {"LevelHero", 0},
                                                  {"HpUpgrade", 1},
                                                  {"Unlock1", 1},
                                                  {"Unlock2", 1},
                                                  {"Unlock3", 1},
                                                  {"Mode", 1},
                                                  {"LevelChoose", 0},
                                                  {"SaveDir", 0},
                                                  {"elo", 1},
                                                  {"turnpvp", 3},
                                                  {"totalturnpvp", 3},
                                                  {"dailygift", 1},
                                                  {"claimdailygift", 0},
                                                  {"TypeVideo", 1},
                                                  {"ItemVideo", 1},
                                                  {"Tutorial1", 1},
                                                  {"Tutorial2", 0},
                                                  {"Tutorial3", 6},
                                                  {"Sfx", 1},
                                                  {"Mfx", 1},
                                                  {"KiemTrang1", 1},
                                                  {"KiemTrang2", 0},
                                                  {"HammerLuc10", 0},
                                                  {"KinhBac7", 0},
                                                  {"TypeVuKhiHero", 1},
                                                  {"LevelVuKhiHero", 1},
                                                  {"TypeSmallVuKhiHero", 1},
                                                  {"Lam_TamGiac", 1},
                                                  {"Luc_TamGiac", 1},
                                                  {"Star130", 0},
                                                  {"3Star330", 0},
                                                  {"Mission_Check", 1},
                                                  {"stage20", 0},
                                                  {"Get_Day_First", 1},
                                                  {"AmountVideoWheel", 5},
                                                  {"AmountVideoCoin", 5},
                                                  {"AmountVideoStamina", 5}})
    EXPECT_EQ(prefs().GetInt(c.key), c.value) << c.key;
  EXPECT_EQ(prefs().GetString("username"), "Quillbrook");
  EXPECT_EQ(prefs().GetString("Name"), "");
  EXPECT_TRUE(prefs().HasKey("Name"));
  EXPECT_EQ(prefs().GetFloat("winrating"), 100.f);
  EXPECT_EQ(prefs().GetFloat("defaultAttackTime"), 1.f);
  EXPECT_EQ(prefs().GetFloat("Exp"), 0.f);
  // Stars are filled in for levels 1 to 30 only; the first launch skips the spin-day reset.
  EXPECT_FALSE(prefs().HasKey("Star131"));
  EXPECT_FALSE(prefs().HasKey("DaySpin"));
  // DateNumber takes day, month, year in that order; the test clock starts on 31 August 2026.
  EXPECT_EQ(prefs().GetInt("DayMission"), game::TimeGoogle::DateNumber(31, 8, 2026));
}

TEST_F(SavedStateTest, FreshSaveDrawsDistinctKindsAndKeepsTheDaysDrawAfterTheRedraw) {
  ManagerMenu* menu = MakeMenu();
  ExpectValidDraw();
  // The campaign kind is 0 while Normal and Hard are closed; the redraw's picks land behind.
  ASSERT_EQ(menu->list_ML_Random_Choose.size(), 16u);
  std::vector<int> dayDraw(menu->list_ML_Random_Choose.begin(), menu->list_ML_Random_Choose.begin() + 8);
  EXPECT_EQ(StoredKinds(), dayDraw);
  for (int k : dayDraw) EXPECT_FALSE(k == 1 || k == 2);
  for (int k = 0; k <= 13; ++k) EXPECT_EQ(prefs().GetInt(game::KeyOf("M_SL", k)), 0);
  for (int h = 0; h < 8; ++h) EXPECT_EQ(prefs().GetInt(game::KeyOf("MR", h)), 0);
}

TEST_F(SavedStateTest, GatedCampaignKindFollowsTheUnlocks) {
  // With the unlock switch Hard is open, so the day's campaign kind is drawn from 0 to 2: draw 2 and
  // pick the last candidate first, which is the campaign kind.
  world->random().Script({0.99, 0.999});
  // The switch has to be set through the callback, since the creation step opens the levels and
  // draws the missions in one go.
  MakeMenu([](ManagerMenu& m) { m.dControlData.unlockLevel = true; });
  EXPECT_EQ(prefs().GetInt("Unlock1"), 30);
  EXPECT_EQ(prefs().GetInt("Unlock2"), 29);
  EXPECT_EQ(prefs().GetInt("Unlock3"), 14);
  EXPECT_EQ(prefs().GetInt("ML0"), 2);
  ExpectValidDraw();
}

TEST_F(SavedStateTest, WithoutUnlocksTheCampaignKindIsEasyAndNoDrawIsSpentOnIt) {
  // Only one value is scripted, and it must go to the first pick, where 0.999 takes the last
  // candidate, the campaign kind. If a draw were spent on choosing that kind, the pick would get
  // an unscripted number.
  world->random().Script({0.999});
  MakeMenu();
  EXPECT_EQ(prefs().GetInt("ML0"), 0);
}

TEST_F(SavedStateTest, ExistingValuesAreKeptAtEveryStart) {
  // A stored username makes the save count as not fresh, so the first-run values are skipped while
  // missing every-start keys, such as Unlock2, are still filled in.
  prefs().SetString("username", "Someone");
  prefs().SetInt("Unlock1", 45);
  prefs().SetInt("Mode", 3);
  prefs().SetInt("Coin", 7);
  MakeMenu();
  EXPECT_EQ(prefs().GetInt("Unlock1"), 45);
  EXPECT_EQ(prefs().GetInt("Mode"), 3);
  EXPECT_EQ(prefs().GetInt("Unlock2"), 1);
  // No first-run write on a save that is not fresh.
  EXPECT_EQ(prefs().GetInt("Coin"), 7);
  EXPECT_FALSE(prefs().HasKey("DoLa"));
  EXPECT_EQ(prefs().GetInt("Star15"), 0);
  EXPECT_TRUE(prefs().HasKey("Tree13"));
}

TEST_F(SavedStateTest, ResetSwitchDeletesTheStoreAtEveryStart) {
  prefs().SetString("username", "Someone");
  prefs().SetInt("Coin", 5);
  // The store is emptied before the fresh-save test, so the username set above no longer counts
  // and Coin ends at the first-run 1000, not 5.
  MakeMenu([](ManagerMenu& m) { m.dControlData.reset = true; });
  EXPECT_EQ(prefs().GetString("username"), "Quillbrook");
  EXPECT_EQ(prefs().GetInt("Coin"), 1000);
}

// The day resets over first or later load of a launch x network x same or new day.
struct DayCase {
  const char* name;
  // Stored as Get_Day_First: 0 before the first load of a launch, 1 once a load has run.
  bool firstLoadOfLaunch;
  bool network;
  int year, month, day;  // the date of this load; the last visit was 2026-12-31
  // Whether the date differs from the last visit in either direction, not whether it is later.
  bool newDay;
};

class DayResetTest : public SavedStateTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayResetTest, ResetsRunByTheirOwnGates) {
  const DayCase& c = GetParam();
  int last = game::TimeGoogle::DateNumber(31, 12, 2026);
  prefs().SetString("username", "Someone");
  prefs().SetInt("Mission_Check", 1);
  // The creation step sets this to 1 itself, so the starting value decides whether the load counts
  // as the launch's first.
  prefs().SetInt("Get_Day_First", c.firstLoadOfLaunch ? 0 : 1);
  prefs().SetInt("DaySpin", last);
  prefs().SetInt("DayMission", last);
  // The allowances and the values below start away from what a reset writes, so a reset that ran
  // and one that did not give different results.
  for (const char* k : {"AmountVideoWheel", "AmountVideoCoin", "AmountVideoStamina"}) prefs().SetInt(k, 0);
  prefs().SetInt("SpinDay", 1);
  prefs().SetInt("TypeVideo", 4);
  prefs().SetInt("Share", 1);
  prefs().SetInt("Stamina", 37);
  prefs().SetInt("dailygift", 3);
  prefs().SetInt("claimdailygift", 1);
  prefs().SetInt("turnpvp", 0);
  prefs().SetInt("totalturnpvp", 0);
  // Not a kind the draw can produce, so finding 99 afterwards proves that no new draw was stored.
  prefs().SetInt("ML0", 99);
  engine::Device::Global().SetNetworkReachable(c.network);
  env.manual.Set(c.year, c.month, c.day, 9);

  MakeMenu();

  // The spin day needs all three conditions. LaterUpNew meets them and Stamina goes from 37 to
  // 100; LaterDownNew has no network, so Stamina stays 37 although the mission day still moves on.
  bool spin = !c.firstLoadOfLaunch && c.network && c.newDay;
  EXPECT_EQ(prefs().GetInt("SpinDay"), spin ? 0 : 1);
  EXPECT_EQ(prefs().GetInt("Stamina"), spin ? 100 : 37);
  EXPECT_EQ(prefs().GetInt("TypeVideo"), spin ? 1 : 4);
  EXPECT_EQ(prefs().GetInt("Share"), spin ? 0 : 1);
  EXPECT_EQ(prefs().GetInt("DaySpin"), spin ? game::TimeGoogle::DateNumber(c.day, c.month, c.year) : last);
  // The item is drawn at random, so only its range of 1 to 12 can be checked.
  if (spin) {
    int item = prefs().GetInt("ItemVideo");
    EXPECT_TRUE(item >= 1 && item <= 12) << item;
  }
  // The first load of a launch refills the allowances whatever the network and the date.
  int allowance = spin || c.firstLoadOfLaunch ? 5 : 0;
  EXPECT_EQ(prefs().GetInt("AmountVideoWheel"), allowance);
  EXPECT_EQ(prefs().GetInt("AmountVideoCoin"), allowance);
  EXPECT_EQ(prefs().GetInt("AmountVideoStamina"), allowance);
  EXPECT_EQ(prefs().GetInt("Get_Day_First"), 1);

  // The mission day follows the local date alone.
  EXPECT_EQ(prefs().GetInt("dailygift"), c.newDay ? 4 : 3);
  EXPECT_EQ(prefs().GetInt("claimdailygift"), c.newDay ? 0 : 1);
  EXPECT_EQ(prefs().GetInt("turnpvp"), c.newDay ? 3 : 0);
  EXPECT_EQ(prefs().GetInt("totalturnpvp"), c.newDay ? 3 : 0);
  // Holds in every case: on the same day the stored number already equals today's.
  EXPECT_EQ(prefs().GetInt("DayMission"), game::TimeGoogle::DateNumber(c.day, c.month, c.year));
  if (c.newDay) {
    ExpectValidDraw();
  } else {
    EXPECT_EQ(prefs().GetInt("ML0"), 99);
  }
}

// The first eight rows cover every combination of first or later load, network up or down, and
// same or new day. The spin reset is expected in three rows only: LaterUpNew and the last two. The
// name becomes the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, DayResetTest,
    ::testing::Values(DayCase{"FirstUpSame", true, true, 2026, 12, 31, false},
                      DayCase{"FirstUpNew", true, true, 2027, 1, 1, true},
                      DayCase{"FirstDownSame", true, false, 2026, 12, 31, false},
                      DayCase{"FirstDownNew", true, false, 2027, 1, 1, true},
                      DayCase{"LaterUpSame", false, true, 2026, 12, 31, false},
                      DayCase{"LaterUpNew", false, true, 2027, 1, 1, true},
                      DayCase{"LaterDownSame", false, false, 2026, 12, 31, false},
                      DayCase{"LaterDownNew", false, false, 2027, 1, 1, true},
                      // The same calendar day a year later is a new day; so is a clock set back.
                      DayCase{"LaterUpSameDateNextYear", false, true, 2027, 12, 31, true},
                      DayCase{"LaterUpClockBack", false, true, 2026, 12, 30, true}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

TEST_F(SavedStateTest, SpinDayRefillLeavesStaminaAbove99Alone) {
  MakeMenu();  // a fresh save on the first load of the launch
  // The prefs survive the new world, including the Get_Day_First of 1 left by the first menu. The
  // second load is therefore not a first one and may run the spin reset.
  NewWorld();
  env.manual.Advance(86400);
  // Already above the 100 that the refill would set, so an unconditional refill would lower it.
  prefs().SetInt("Stamina", 130);
  MakeMenu();
  EXPECT_EQ(prefs().GetInt("Stamina"), 130);
  EXPECT_EQ(prefs().GetInt("SpinDay"), 0);
  EXPECT_EQ(prefs().GetInt("DaySpin"), game::TimeGoogle::DateNumber(1, 9, 2026));
}

TEST_F(SavedStateTest, GiftDayAdvancesOnlyAfterAClaimAndWrapsAfterSeven) {
  struct Case {
    int gift, claim, giftAfter, claimAfter, ticketsAfter;
  };
  // Day 7 claimed wraps to 1, and so does a stored 9 that is past the end. Day 7 unclaimed stays
  // at 7 and also keeps its single ticket video, since the refill to 3 comes with the claimed
  // gift.
  for (Case c : {Case{7, 2, 1, 0, 3}, Case{7, 0, 7, 0, 1}, Case{3, 1, 4, 0, 3}, Case{9, 1, 1, 0, 3}}) {
    SCOPED_TRACE(testing::Message() << "gift " << c.gift << " claim " << c.claim);
    prefs().DeleteAll();
    prefs().SetString("username", "Someone");
    prefs().SetInt("dailygift", c.gift);
    prefs().SetInt("claimdailygift", c.claim);
    prefs().SetInt("turnpvp", 1);
    // Differs from the number of the clock's date, so each case is a new mission day.
    prefs().SetInt("DayMission", 1);
    // A fresh world for each case, so that no earlier manager is around when the next one is
    // created.
    NewWorld();
    MakeMenu();
    EXPECT_EQ(prefs().GetInt("dailygift"), c.giftAfter);
    EXPECT_EQ(prefs().GetInt("claimdailygift"), c.claimAfter);
    EXPECT_EQ(prefs().GetInt("turnpvp"), c.ticketsAfter);
  }
}

TEST_F(SavedStateTest, EachMenuLoadRegistersItsManagerAndSendsTheAppOpenEvent) {
  // Registers a small scene with just the manager, so loading it twice goes through real scene
  // changes, which MakeMenu does not.
  world->RegisterScene("Menu", [this](engine::World& w) {
    auto* obj = w.CreateObject("ManagerMenu");
    auto* menu = obj->AddComponent<ManagerMenu>();
    menu->dMission_List = menutest::MissionList();
  });
  world->LoadSceneNow("Menu");
  ManagerMenu* first = ManagerMenu::Instance.get();
  ASSERT_TRUE(first);
  world->LoadSceneNow("Menu");
  ASSERT_TRUE(ManagerMenu::Instance);
  // Only the addresses are compared; the first manager belonged to the scene that was replaced and
  // must not be dereferenced here.
  EXPECT_NE(ManagerMenu::Instance.get(), first);
  EXPECT_EQ(menutest::Events(*world, engine::Analytics::kAppOpen).size(), 2u);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
