// The menu's currency, experience and boost helpers.
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "game/menu/ManagerTreeSkill.h"
#include "game/menu/ManagerUpgrade.h"
#include "game/menu/SavedKeys.h"
#include "game/services/TimeGoogle.h"

using engine::AnalyticsParameter;
using engine::Prefs;
using game::ManagerMenu;

namespace {

// Calls the menu's currency and experience helpers directly on a small hand-built scene, without
// the real menu screen. Each test seeds the saved values, makes a call, then checks what it left
// behind: the stored numbers, the labels and bars, the upgrade lock, the skill tree and the
// analytics events.
class CurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs().SetString("username", "Someone");  // not a fresh save: no first-run values
    prefs().SetInt("HpUpgrade", 1);
    prefs().SetInt("DayMission", game::TimeGoogle::DateNumber(31, 8, 2026));
    prefs().SetInt("Mission_Check", 1);
    world.Build([&] {
      world.CreateObject("TrackingManager")->AddComponent<game::TrackingManager>();
      // The hit-point upgrade costs 1050 coins at level 1; its lock follows the coins.
      upgrade = world.CreateObject("ManagerUpgrade")->AddComponent<game::ManagerUpgrade>();
      // The overlay igHpUpgrade is active while the upgrade is locked, so a balance of 1049 keeps
      // it on and 1050 turns it off.
      upgrade->dUpgradeHero.HpLevel = {{1050, 10}, {2000, 10}};
      upgrade->igHpUpgrade = world.CreateObject("igHpUpgrade");
      // A tree of three nodes (child 0 of trans is not a node; a node's child 2 is its overlay).
      tree = world.CreateObject("ManagerTreeSkill")->AddComponent<game::ManagerTreeSkill>();
      tree->info_Tree_Skill.Tree.resize(3, {"benefit", {{5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}}});
      tree->trans = world.CreateObject("trans");
      // Creation order fixes the child indexes the tree code relies on. The decor object takes
      // index 0, which puts Node1 to Node3 at 1 to 3, and within a node the Lock comes third, at
      // index 2.
      world.CreateObject("decor", tree->trans.get());
      for (int n = 1; n <= 3; ++n) {
        engine::GameObject* node = world.CreateObject("Node" + std::to_string(n), tree->trans.get());
        world.CreateObject("Number", node)->AddComponent<engine::Text>();
        world.CreateObject("Highlight", node);
        world.CreateObject("Lock", node);
      }
      engine::GameObject* obj = world.CreateObject("ManagerMenu");
      menu = obj->AddComponent<ManagerMenu>();
      menu->dPlayer = menutest::LevelTable();
      menu->managerTreeSkill = tree;
      // Each currency has six labels; the tests read different indexes, so a refresh that reached
      // only the first label would be noticed.
      for (int i = 0; i < 6; ++i) {
        menu->coinTexts[i] =
            world.CreateObject("coin" + std::to_string(i), obj)->AddComponent<engine::Text>();
        menu->dolaTexts[i] =
            world.CreateObject("dola" + std::to_string(i), obj)->AddComponent<engine::Text>();
        menu->staminaTexts[i] =
            world.CreateObject("sta" + std::to_string(i), obj)->AddComponent<engine::Text>();
      }
      menu->textLevelHero = world.CreateObject("lv", obj)->AddComponent<engine::Text>();
      menu->textLevel_Inventory = world.CreateObject("lvInv", obj)->AddComponent<engine::Text>();
      menu->slideImage = world.CreateObject("bar", obj)->AddComponent<engine::UIImage>();
      menu->slideImage_Upgrade = world.CreateObject("barUpg", obj)->AddComponent<engine::UIImage>();
    });
  }
  Prefs& prefs() { return Prefs::Global(); }
  // Returns every such event since the world was built, so a test that loops must compare with the
  // count taken before its call.
  std::vector<engine::AnalyticsEvent> Sums() { return menutest::Events(world, "sum_currency_system"); }

  // Declared before the world so that it is constructed first and destroyed last, and the
  // environment outlives the scene. The pointers below belong to the world's objects and are not
  // freed here.
  menutest::Environment env;
  engine::World world;
  ManagerMenu* menu = nullptr;
  game::ManagerUpgrade* upgrade = nullptr;
  game::ManagerTreeSkill* tree = nullptr;
};

TEST_F(CurrencyTest, EarningCoinsDoublesWithTheBoostThenAddsTheTruncatedShare) {
  struct Case {
    int amount;
    int boost;
    float share;
    int credited;
  };
  // 21 % of 300 is 62.999996 in single precision: 362, not 363.
  for (Case c : {Case{500, 30, 0.1f, 1100}, Case{15, 0, 0.05f, 15}, Case{300, 0, 21.f / 100.f, 362},
                 Case{7, 1, 0, 14}, Case{0, 0, 0.5f, 0}}) {
    SCOPED_TRACE(testing::Message() << c.amount << " coins, boost " << c.boost << ", share " << c.share);
    prefs().SetInt("Coin", 1000);
    prefs().SetInt("M_SL5", 4);
    prefs().SetInt("X2Coin", c.boost);
    menu->percent_Gold = c.share;
    size_t sums = Sums().size();
    prefs().SetInt("LevelHero", 3);
    // Starts each case locked, so an open lock afterwards must be the work of Set_Coin. Balances
    // of 1100 and 1362 open it; 1015, 1014 and 1000 do not.
    upgrade->igHpUpgrade->SetActive(true);
    menu->Set_Coin(1, c.amount);
    EXPECT_EQ(prefs().GetInt("Coin"), 1000 + c.credited);
    EXPECT_EQ(prefs().GetInt("M_SL5"), 4 + c.credited);
    EXPECT_EQ(menu->coinTexts[5]->text(), std::to_string(1000 + c.credited));
    // The locks follow the new balance at once.
    EXPECT_EQ(upgrade->igHpUpgrade->activeSelf(), 1000 + c.credited < 1050);
    // The event reports the credited sum, boost and share included, and an earning of zero sends
    // none.
    if (c.credited > 0) {
      ASSERT_EQ(Sums().size(), sums + 1);
      EXPECT_EQ(Sums().back().parameters,
                (std::vector<AnalyticsParameter>{{"sum_coin_addition", c.credited}}));
    } else {
      EXPECT_EQ(Sums().size(), sums);
    }
  }
  EXPECT_TRUE(prefs().dirty());
}

TEST_F(CurrencyTest, SpendingCoinsCountsTheSpendAndLeavesTheEarnCounterAndUpgradeButtons) {
  prefs().SetInt("Coin", 1500);
  prefs().SetInt("M_SL5", 3);
  prefs().SetInt("X2Coin", 20);
  menu->percent_Gold = 0.5f;
  prefs().SetInt("LevelHero", 3);
  // Opens the lock for the 1500 coins first; without this the later check could not tell a lock
  // left alone from one redrawn.
  upgrade->CheckBtnEnb();
  ASSERT_FALSE(upgrade->igHpUpgrade->activeSelf());
  // Boost and share are both set but must not touch a spend: exactly 1000 leaves the balance.
  menu->Set_Coin(2, 1000);
  EXPECT_EQ(prefs().GetInt("Coin"), 500);
  EXPECT_EQ(prefs().GetInt("M_SL6"), 1000);
  EXPECT_EQ(prefs().GetInt("M_SL5"), 3);
  // Spending does not redraw the locks (the purchase itself checks the coins again).
  EXPECT_FALSE(upgrade->igHpUpgrade->activeSelf());
  EXPECT_EQ(menu->coinTexts[0]->text(), "500");
  ASSERT_EQ(Sums().size(), 1u);
  EXPECT_EQ(Sums()[0].parameters, (std::vector<AnalyticsParameter>{{"sum_coin_subtraction", 1000}}));
}

TEST_F(CurrencyTest, GemsAndStaminaAddAndSubtractWithoutBoostOrBound) {
  prefs().SetInt("DoLa", 10);
  prefs().SetInt("Stamina", 3);
  menu->Set_Dola(1, 5);
  menu->Set_Dola(2, 20);
  // Stamina goes 3, -2, 198. A floor at zero would end at 200, so this order shows that there is
  // none.
  menu->Set_Stamina(2, 5);
  menu->Set_Stamina(1, 200);
  EXPECT_EQ(prefs().GetInt("DoLa"), -5);
  EXPECT_EQ(prefs().GetInt("Stamina"), 198);
  EXPECT_EQ(menu->dolaTexts[3]->text(), "-5");
  EXPECT_EQ(menu->staminaTexts[2]->text(), "198");
  // Four calls leave two events, so not every change of a currency is reported.
  EXPECT_EQ(Sums().size(), 2u);
}

TEST_F(CurrencyTest, OtherTypesDoNothingNotEvenARefresh) {
  prefs().SetInt("Coin", 10);
  prefs().SetInt("DoLa", 10);
  prefs().SetInt("Stamina", 10);
  // A marker no refresh would write: a redraw would replace it with 10.
  menu->coinTexts[0]->SetText("old");
  menu->dolaTexts[0]->SetText("old");
  menu->staminaTexts[0]->SetText("old");
  // Clears the pending-save mark left by the seeding, so that the mark checked below could come
  // only from the three calls.
  prefs().SaveNow();
  menu->Set_Coin(3, 100);
  menu->Set_Dola(-1, 100);
  menu->Set_Stamina(7, 100);
  EXPECT_EQ(prefs().GetInt("Coin"), 10);
  EXPECT_EQ(prefs().GetInt("DoLa"), 10);
  EXPECT_EQ(prefs().GetInt("Stamina"), 10);
  EXPECT_EQ(menu->coinTexts[0]->text(), "old");
  EXPECT_EQ(menu->dolaTexts[0]->text(), "old");
  EXPECT_EQ(menu->staminaTexts[0]->text(), "old");
  EXPECT_FALSE(prefs().dirty());
  EXPECT_TRUE(Sums().empty());
  // Type 0 refreshes only.
  menu->Set_Coin(0, 100);
  EXPECT_EQ(menu->coinTexts[0]->text(), "10");
  EXPECT_EQ(prefs().GetInt("Coin"), 10);
}

TEST_F(CurrencyTest, ExperienceRaisesTheLevelThroughEveryThresholdItCrosses) {
  // Level index k begins at 100 k^2: 100, 400, 900, 1600 ...
  prefs().SetInt("LevelHero", 0);
  prefs().SetFloat("Exp", 0);
  prefs().SetInt("M_SL3", 1);
  // Child 2 of trans is Node2, and its child 2 is the Lock overlay. It is hidden by hand so that
  // seeing it active later proves a redraw.
  engine::GameObject* overlay2 = tree->trans->children()[2]->children()[2].get();
  overlay2->SetActive(false);
  menu->Set_Exp_Save(900);  // exactly the threshold of index 3: three levels at once
  // The saved level counts from 0 and the label from 1, so 3 is shown as Lv 4. The counter M_SL3
  // rises once per level crossed, from 1 to 4.
  EXPECT_EQ(prefs().GetInt("LevelHero"), 3);
  EXPECT_EQ(prefs().GetInt("M_SL3"), 4);
  EXPECT_EQ(menu->textLevelHero->text(), "Lv 4");
  EXPECT_EQ(menu->textLevel_Inventory->text(), "Lv 4");
  EXPECT_FLOAT_EQ(menu->slideImage->fillAmount(), 0.f);
  // The tree was redrawn for the new level: shown level 4 keeps the level-5 nodes locked.
  EXPECT_TRUE(overlay2->activeSelf());
  // The bar shows progress within the current level: (1250 - 900) / (1600 - 900) = 0.5.
  menu->Set_Exp_Save(350);  // 1250 of 900..1600
  EXPECT_EQ(prefs().GetInt("LevelHero"), 3);
  EXPECT_FLOAT_EQ(menu->slideImage->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(menu->slideImage_Upgrade->fillAmount(), 0.5f);
  menu->Set_Exp_Save(350);  // 1600: shown level 5 opens nodes 2 and 3 at once
  EXPECT_EQ(prefs().GetInt("LevelHero"), 4);
  EXPECT_FALSE(overlay2->activeSelf());
}

TEST_F(CurrencyTest, ExperienceSharesApplyInSinglePrecisionAndTheBoostDoesNot) {
  prefs().SetFloat("Exp", 0.1f);
  prefs().SetInt("X2Exp", 100);
  menu->percent_Exp = 0.15f;
  menu->Set_Exp_Save(7);
  // Compared exactly, so the additions must run in this order in float. The result is about 8.15;
  // a boost that doubled the 7 would give at least 15.
  float expected = 0.1f + 7.f + 7.f * 0.15f;
  EXPECT_EQ(prefs().GetFloat("Exp"), expected);
}

TEST_F(CurrencyTest, TheLevelStopsAtFiftyWhileExperienceKeepsGrowing) {
  prefs().SetInt("LevelHero", 48);
  prefs().SetFloat("Exp", 0);
  prefs().SetInt("M_SL3", 0);
  // Index 49 begins at 240,100, so this amount lies far beyond the last level. One level is
  // gained, the counter rises by one and the bar stays full.
  menu->Set_Exp_Save(10'000'000);
  EXPECT_EQ(prefs().GetInt("LevelHero"), 49);
  EXPECT_EQ(prefs().GetInt("M_SL3"), 1);
  EXPECT_EQ(menu->textLevelHero->text(), "Lv 50");
  EXPECT_FLOAT_EQ(menu->slideImage->fillAmount(), 1.f);
  menu->Set_Exp_Save(5);
  EXPECT_EQ(prefs().GetInt("LevelHero"), 49);
  EXPECT_EQ(prefs().GetInt("M_SL3"), 1);
  // Whole numbers up to 16,777,216 are exact in a float, so the 5 added here is not lost to
  // rounding.
  EXPECT_EQ(prefs().GetFloat("Exp"), 10'000'005.f);
}

}  // namespace
