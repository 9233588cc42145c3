// The hero statistics total and power of the menu screens (small exact records set on the menu of the
// scene), its number texts whatever the locale, and the power report to the platform board.
#include <gtest/gtest.h>

#include <locale>

#include "MenuTestSupport.h"
#include "content/Content.h"
#include "engine/core/Format.h"
#include "engine/device/Settings.h"
#include "engine/sdk/GameServices.h"
#include "game/services/LeaderboardAndroid.h"

namespace {

using game::ManagerMenu;

/// A decimal comma in the C++ global locale: the number texts must not take it.
struct CommaPunct : std::numpunct<char> {
  // A number written through a stream in this locale shows 4.2 as "4,2", so a text that follows
  // the global locale fails against the "4.2" expected below.
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits, which would turn 1000 into "1.000".
  std::string do_grouping() const override { return "\3"; }
};

// Replaces the loaded menu's tables with a few round records, so that a total can be worked out by
// hand. The tests then set preference keys, call Caculator_Info and read back the fields, the
// texts and the stored "Power".
class StatsTotalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterAll(world);
    // The scene has to load first: menu() dereferences ManagerMenu::Instance, and the records
    // below are written into that menu.
    world.LoadSceneNow("Menu");
    world.Tick(1.f / 60);
    ManagerMenu& m = menu();
    // Level row: hp 1000, attack 50, defence 20, crit 2, speed 4, attack time 1.
    m.dPlayer.LevelPlayer = {{1000, 50, 20, 2, 4, 1, 0}};
    // Each table is emptied before its few rows go in, so nothing from the game's own content can
    // add to a total.
    m.dUpgradeHero = {};
    // The second number of a row is its gain, and the gains add up: level 2 gives 10, level 3
    // gives 10 + 20 = 30.
    for (auto* list : {&m.dUpgradeHero.HpLevel, &m.dUpgradeHero.AtkLevel, &m.dUpgradeHero.DefLevel,
                       &m.dUpgradeHero.SpeedLevel})
      *list = {{0, 10}, {0, 20}};
    // Thirteen equal nodes; the first number of a pair is the percentage at that level, so level 1
    // gives 5 %.
    m.info_Tree_Skill.Tree.assign(13, {"", {{5, 1}, {10, 1}, {15, 1}, {20, 1}, {25, 1}}});
    m.inventoryData = {};
    m.inventoryData.NhanThuong = {{40, 1, 0.2f}};
    m.inventoryData.DaiLungVang = {{10, 3, 2}};
    m.inventoryData.KinhBac = {{4, 6, 3}};
    m.dKiem = {};
    // One white row with attack 6 and one green row with attack 100 and speed 20;
    // TypeSmallVuKhiHero 1 picks the white, 2 the green.
    m.dKiem.LevelTrang = {{6}};
    m.dKiem.LevelLuc = {{100, 20}};
    // Upgrades count from 1, and level 1 adds nothing: the base case keeps the 1000 hit points of
    // the level row.
    for (const char* k : {"HpUpgrade", "AtkUpgrade", "DefUpgrade", "SpeedUpgrade"}) prefs().SetInt(k, 1);
    // Zero in a type and level pair means that nothing is worn; LevelHero 0 goes with the single
    // level row.
    for (const char* k : {"TypeVuKhiHero", "LevelVuKhiHero", "TypeSmallVuKhiHero", "LevelHero", "TypeNhanHero",
                          "LevelNhanHero", "TypeDaiLungHero", "LevelDaiLungHero", "TypeKinhHero", "LevelKinhHero"})
      prefs().SetInt(k, 0);
    for (int n = 1; n <= 13; ++n) prefs().SetInt("Tree" + std::to_string(n), 0);
  }
  // The global locale belongs to the process, so a comma left behind would reach the tests that
  // run after this one.
  void TearDown() override { std::locale::global(std::locale::classic()); }
  engine::Prefs& prefs() { return engine::Prefs::Global(); }
  ManagerMenu& menu() { return *ManagerMenu::Instance; }

  menutest::Environment env;
  engine::World world;
};

TEST_F(StatsTotalTest, ThePowerTableInSinglePrecisionWithLocaleIndependentTexts) {
  // The new locale owns the facet and deletes it, so there is no delete here.
  std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, int>> keys;
    float hp, dame, def, crit, speed;
    const char* speedText;
    int power;
  };
  // Crit has no part in the power. The belt case shows it: (1000 - 22) * 0.8 + 50 * 0.75 + 4 =
  // 823.9, cut to 823, although crit rose to 2.03.
  const Case cases[] = {
      // (1000 - 20) * 0.8 + 50 * 0.75 + 4
      {"bare hands, no upgrade, no node", {}, 1000, 50, 20, 2, 4, "4", 825},
      {"the white sword of level 1", {{"TypeVuKhiHero", 1}, {"TypeSmallVuKhiHero", 1}, {"LevelVuKhiHero", 1}},
       1000, 56, 20, 2, 4, "4", 830},
      // Node 10 at 5 % counts twice: +10 % of the hit points.
      {"node 10 at 5 %", {{"Tree10", 1}}, 1100, 50, 20, 2, 4, "4", 905},
      // Belt: defence +10 % of the base, crit + 3 / 100.
      {"a belt with def 10 and crit 3", {{"TypeDaiLungHero", 3}, {"LevelDaiLungHero", 1}}, 1000, 50, 22, 2.03f, 4,
       "4", 823},
      // A green weapon with speed 20: +0.2 speed.
      {"a green sword with speed 20", {{"TypeVuKhiHero", 1}, {"TypeSmallVuKhiHero", 2}, {"LevelVuKhiHero", 1}},
       1000, 150, 20, 2, 4.2f, "4.2", 900},
      {"upgrades at level 3", {{"HpUpgrade", 3}, {"AtkUpgrade", 2}, {"DefUpgrade", 2}, {"SpeedUpgrade", 3}}, 1030,
       60, 30, 2, 34, "34", 879},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts every key back, since a case lists only the keys it changes. Otherwise Tree10 from the
    // node case would still give 1100 hit points in the belt case.
    SetUp();
    std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    for (auto& [k, v] : c.keys) prefs().SetInt(k, v);
    menu().Caculator_Info();
    EXPECT_FLOAT_EQ(menu().defaultHp, c.hp);
    EXPECT_FLOAT_EQ(menu().defaultDame, c.dame);
    EXPECT_FLOAT_EQ(menu().defaultDef, c.def);
    EXPECT_FLOAT_EQ(menu().defaultCrit, c.crit);
    EXPECT_FLOAT_EQ(menu().defaultSpeed, c.speed);
    EXPECT_EQ(menu().speed_text->text(), c.speedText);
    EXPECT_EQ(menu().speed_text_Inven->text(), c.speedText);
    EXPECT_EQ(menu().crit_text_Upgrade->text(), engine::FormatGeneral(c.crit));
    EXPECT_EQ(menu().p_text->text(), std::to_string(c.power));
    // The stored power is the whole number already cut for the text, held as a float: 825, not
    // 825.5.
    EXPECT_EQ(prefs().GetFloat("Power"), static_cast<float>(c.power));
    EXPECT_EQ(prefs().GetFloat("defaultDame"), c.dame);
  }
}

// Both inputs sit where another way of rounding gives another answer: flooring -12.7 would give
// -13, and 1.2499999f is the float just below 1.25, so its product with 0.8 stays under 1.
TEST_F(StatsTotalTest, ThePowerIsCutTowardZeroFromTheValuesAsTheTextsShowThem) {
  // Hit points below defence: (3 - 20) * 0.8 + 0 * 0.75 + 0.9 = -12.7 gives -12.
  menu().dPlayer.LevelPlayer = {{3, 0, 20, 0, 0.9f, 1, 0}};
  menu().Caculator_Info();
  EXPECT_EQ(menu().p_text->text(), "-12");
  // 1.2499999 shows as "1.25": the power reads the text, 1.25 * 0.8 = 1 (the float itself gives 0).
  menu().dPlayer.LevelPlayer = {{1.2499999f, 0, 0, 0, 0, 1, 0}};
  menu().Caculator_Info();
  EXPECT_EQ(menu().hp_text->text(), "1.25");
  EXPECT_EQ(menu().p_text->text(), "1");
  EXPECT_EQ(prefs().GetFloat("Power"), 1.f);
}

TEST_F(StatsTotalTest, TakingEveryPieceOffLowersThePowerAtOnce) {
  for (auto [k, v] : std::vector<std::pair<const char*, int>>{{"TypeVuKhiHero", 1},
                                                              {"TypeSmallVuKhiHero", 2},
                                                              {"LevelVuKhiHero", 1},
                                                              {"TypeNhanHero", 1},
                                                              {"LevelNhanHero", 1},
                                                              {"TypeKinhHero", 2},
                                                              {"LevelKinhHero", 1}})
    prefs().SetInt(k, v);
  menu().Caculator_Info();
  float worn = prefs().GetFloat("Power");
  // TypeSmallVuKhiHero stays at 2 on purpose: with the weapon type and level at 0 it must add
  // nothing, or the total would not return to the bare 825.
  for (const char* k : {"TypeVuKhiHero", "LevelVuKhiHero", "TypeNhanHero", "LevelNhanHero", "TypeKinhHero",
                        "LevelKinhHero"})
    prefs().SetInt(k, 0);
  menu().Caculator_Info();
  EXPECT_EQ(prefs().GetFloat("Power"), 825.f);
  EXPECT_GT(worn, 825.f);
}

// ---------------- the platform board ----------------

class PowerBoardTest : public StatsTotalTest {
 protected:
  engine::GameServices& services() { return world.Get<engine::Services>().gameServices(); }
  // The board's id comes from the same settings as the services, so the expected report follows
  // the configuration.
  std::string PowerBoard() {
    return world.Get<engine::Services>().settings().GetString("gameServices.leaderboardPower");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.f / 60);
  }
};

// The order matters: a calculation and a press before the sign-in, frames for the sign-in to
// finish, then the same two calls again with their effect.
TEST_F(PowerBoardTest, TheMenuReportsThePowerOnlyOnceSignedInAndTheFirstPressOnlySignsIn) {
  game::LeaderboardAndroid& board = *game::LeaderboardAndroid::Instance;
  EXPECT_TRUE(services().activated());
  menu().Caculator_Info();
  EXPECT_TRUE(services().reports().empty());  // never signed in by the game: nothing sent or queued
  board.ShowLeaderboardsUI();
  EXPECT_EQ(services().leaderboardUiShown(), 0);  // the first press only starts the sign-in
  Frames(5);
  ASSERT_TRUE(services().IsSignedIn());
  board.ShowLeaderboardsUI();
  EXPECT_EQ(services().leaderboardUiShown(), 1);
  menu().Caculator_Info();
  // Exactly one report proves that the calculation made before the sign-in was not kept and sent
  // late.
  ASSERT_EQ(services().reports().size(), 1u);
  EXPECT_EQ(services().reports()[0], (engine::GameServices::Report{PowerBoard(), 825}));
  // The stored power is cut toward zero; other score kinds than 1 to 3 send nothing.
  prefs().SetFloat("Power", 1234.9f);
  board.SummitScores(1);
  board.SummitScores(4);
  board.SummitScores(0);
  // Two in all: one from Caculator_Info and one from SummitScores(1); kinds 4 and 0 added none.
  ASSERT_EQ(services().reports().size(), 2u);
  EXPECT_EQ(services().reports()[1].score, 1234);
}

}  // namespace
