// The hero tab and the skill tab of the upgrade screen through the menu scene: prices and locks at
// their boundaries, purchases through the buttons, the tree's groups, branches, notice and prices.
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/ui/UI.h"
#include "game/menu/ManagerTreeSkill.h"
#include "game/menu/ManagerUpgrade.h"

namespace {

using game::ManagerMenu;
using game::ManagerTreeSkill;
using game::ManagerUpgrade;

class HeroBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterAll(world);
    LoadMenu();
    // The modes' unlock notices of high hero levels are not what these tests press.
    prefs().SetInt("unlock_survival", 1);
    prefs().SetInt("unlock_pvp", 1);
  }
  void LoadMenu() {
    world.LoadSceneNow("Menu");
    world.Tick(1.f / 60);
  }
  engine::Prefs& prefs() { return engine::Prefs::Global(); }
  ManagerMenu& menu() { return *ManagerMenu::Instance; }
  ManagerUpgrade& upgrade() { return *ManagerUpgrade::Instance; }
  ManagerTreeSkill& tree() { return *menu().managerTreeSkill; }
  int Int(const char* key) { return prefs().GetInt(key); }
  engine::PressResult Press(const std::string& name) { return engine::UI::Press(world, name); }
  void MustPress(const std::string& name) {
    engine::PressResult r = Press(name);
    ASSERT_TRUE(r.fired) << name << ": " << r.message;
  }
  const game::DUpgradeHero& table() { return content::BattleGameData().dUpgradeHero; }
  const game::Info_Tree_Skill& skills() { return content::BattleGameData().info_Tree_Skill; }
  engine::GameObject* Overlay(int n) { return tree().trans->children()[n]->children()[2].get(); }
  std::vector<std::string> Clips() { return world.Get<engine::Audio>().recording()->clipsPlayed(); }
  int Played(const std::string& clip) {
    int n = 0;
    for (const std::string& c : Clips()) n += c == clip;
    return n;
  }

  menutest::Environment env;
  engine::World world;
};

// ---------------- stat upgrades ----------------

TEST_F(HeroBuildTest, StatLocksFollowTheHeroLevelIndexAndThePriceAtTheirBoundaries) {
  struct Case {
    int levelHero;
    int stat;
    int coinsOverPrice;
    bool open;
  };
  // A stat level may reach the hero level index; the coins must reach the price of row level - 1.
  for (Case c : {Case{0, 1, 100000, false}, Case{5, 5, 0, true}, Case{5, 5, -1, false}, Case{5, 6, 100000, false},
                 Case{5, 4, 0, true}, Case{49, 49, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "LevelHero " << c.levelHero << ", stat " << c.stat << ", coins "
                                    << c.coinsOverPrice);
    prefs().SetInt("LevelHero", c.levelHero);
    prefs().SetInt("AtkUpgrade", c.stat);
    prefs().SetInt("Coin", table().AtkLevel[c.stat - 1].coin + c.coinsOverPrice);
    upgrade().Set_Reset();
    EXPECT_EQ(!upgrade().igAtkUpgrade->activeSelf(), c.open);
  }
}

TEST_F(HeroBuildTest, BuyingAStatChargesItsRowRaisesItsLevelAndRedrawsTheRowAndTheTotal) {
  prefs().SetInt("LevelHero", 9);
  prefs().SetInt("HpUpgrade", 3);
  const auto& rows = table().HpLevel;
  prefs().SetInt("Coin", rows[2].coin + rows[3].coin - 1);  // enough for one purchase, not two
  prefs().SetInt("M_SL9", 2);
  menu().Upgrade(0);
  world.Tick(1.f / 60);
  const float hpBefore = menu().defaultHp;
  EXPECT_EQ(upgrade().coinTextHp->text(), std::to_string(rows[2].coin));
  world.Get<engine::Audio>().recording()->Clear();
  MustPress("btnHpUpgrade");
  EXPECT_EQ(Int("Coin"), rows[3].coin - 1);
  EXPECT_EQ(Int("HpUpgrade"), 4);
  EXPECT_EQ(Int("M_SL9"), 3);
  EXPECT_EQ(upgrade().levelTextHp->text(), "LEVEL 4");
  EXPECT_EQ(upgrade().coinTextHp->text(), std::to_string(rows[3].coin));
  EXPECT_EQ(upgrade().valuePlusTextHp->text(), "+ " + engine::FormatGeneral(rows[3].valuePlus));
  EXPECT_EQ(upgrade().valueCurrentTextHp->text(),
            engine::FormatGeneral(rows[0].valuePlus + rows[1].valuePlus + rows[2].valuePlus));
  EXPECT_FLOAT_EQ(menu().defaultHp, hpBefore + rows[2].valuePlus);
  EXPECT_EQ(menu().hp_text_Upgrade->text(), engine::FormatGeneral(menu().defaultHp));
  EXPECT_EQ(Played("upgrade_Hero"), 1);  // one sound for one purchase, none for the redraws
  auto events = menutest::Events(world, "blacksmith_popup_main");
  ASSERT_FALSE(events.empty());
  // The coins left are below the next price: locked, and a press does not get through.
  EXPECT_TRUE(upgrade().igHpUpgrade->activeSelf());
  EXPECT_FALSE(Press("btnHpUpgrade").fired);
  EXPECT_EQ(Int("HpUpgrade"), 4);
}

TEST_F(HeroBuildTest, APurchaseChecksTheCoinsAgainBehindALockDrawnBeforeASpend) {
  prefs().SetInt("LevelHero", 9);
  prefs().SetInt("DefUpgrade", 1);
  prefs().SetInt("Coin", 5000);
  menu().Upgrade(0);
  world.Tick(1.f / 60);
  ASSERT_FALSE(upgrade().igDefUpgrade->activeSelf());
  menu().Set_Coin(2, 4990);  // a spend elsewhere does not redraw the locks
  upgrade().SetUpdateHero(3, true);
  EXPECT_EQ(Int("Coin"), 10);
  EXPECT_EQ(Int("DefUpgrade"), 1);
  EXPECT_TRUE(upgrade().igDefUpgrade->activeSelf());
}

TEST_F(HeroBuildTest, AStatAtOneHundredShowsMaxAndIsNeverBought) {
  prefs().SetInt("SpeedUpgrade", 100);
  prefs().SetInt("LevelHero", 49);
  prefs().SetInt("Coin", 1'000'000);
  upgrade().Set_Reset();
  for (auto* t : {&upgrade().coinTextSpeed, &upgrade().valuePlusTextSpeed, &upgrade().valueCurrentTextSpeed,
                  &upgrade().levelTextSpeed})
    EXPECT_EQ((*t)->text(), "Max");
  EXPECT_TRUE(upgrade().igSpeedUpgrade->activeSelf());
  upgrade().SetUpdateHero(4, true);
  EXPECT_EQ(Int("SpeedUpgrade"), 100);
  EXPECT_EQ(Int("Coin"), 1'000'000);
}

// ---------------- the skill tree ----------------

class SkillTreeTest : public HeroBuildTest {
 protected:
  void OpenTree() {
    menu().Upgrade(0);
    MustPress("btnSkill");
    world.Tick(1.f / 60);
  }
  int Price(int node, int level) { return skills().Tree[node - 1].valueLevel[level].coin; }
};

TEST_F(SkillTreeTest, AFreshSaveOpensOnlyTheFirstNodeAndTellsTheLevelTheOthersNeed) {
  OpenTree();
  EXPECT_FALSE(Overlay(1)->activeSelf());
  for (int n = 2; n <= 13; ++n) EXPECT_TRUE(Overlay(n)->activeSelf()) << n;
  EXPECT_EQ(tree().levelText->text(), "0/5");
  EXPECT_EQ(tree().coinText->text(), std::to_string(Price(1, 0)));
  EXPECT_EQ(tree().benifitText->text(),
            "Increase " + engine::FormatGeneral(skills().Tree[0].valueLevel[0].value) + "% " +
                skills().Tree[0].benefit);
  // A locked node can still be selected (through its overlay: the overlay is the node's child).
  tree().BtnSkill(tree().trans->children()[2]->children()[0]->GetComponent<engine::Text>());
  EXPECT_EQ(tree().lockText->text(), "Level Hero 5 to Upgrade");
  EXPECT_TRUE(tree().objLockBtnCoin->activeSelf());
  EXPECT_FALSE(Press("btnLearn").fired);
}

TEST_F(SkillTreeTest, GroupsOpenAtShownLevelsFiveTenFifteenAndTwenty) {
  struct Case {
    int levelHero;
    int lastOpen;
  };
  for (Case c : {Case{3, 1}, Case{4, 3}, Case{9, 5}, Case{14, 9}, Case{19, 13}}) {
    SCOPED_TRACE(c.levelHero);
    prefs().SetInt("LevelHero", c.levelHero);
    tree().Default_Start();
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(Overlay(n)->activeSelf(), n > c.lastOpen) << n;
  }
}

TEST_F(SkillTreeTest, TheFirstPurchaseOfASideWaitsOnTheNoticeAndShutsTheOtherSide) {
  prefs().SetInt("LevelHero", 19);
  prefs().SetInt("DoLa", 1000);
  OpenTree();
  MustPress("Node2");
  EXPECT_EQ(tree().lockText->text(), "Level Hero 5 to Upgrade");
  EXPECT_FALSE(tree().objLockBtnCoin->activeSelf());
  MustPress("btnLearn");
  EXPECT_TRUE(tree().objThongBaoNhanh->activeSelf());
  EXPECT_EQ(Int("DoLa"), 1000);
  MustPress("No_Btn");  // dropped
  EXPECT_EQ(Int("Tree2"), 0);
  EXPECT_EQ(Int("Nhanh1"), 0);
  MustPress("Node2");
  MustPress("btnLearn");
  MustPress("Ok_Btn");
  EXPECT_EQ(Int("DoLa"), 1000 - Price(2, 0));
  EXPECT_EQ(Int("Tree2"), 1);
  EXPECT_EQ(Int("Nhanh1"), 1);
  for (int n : {3, 5, 8, 9, 12, 13}) EXPECT_TRUE(Overlay(n)->activeSelf()) << n;
  for (int n : {2, 4, 6, 7, 10, 11}) EXPECT_FALSE(Overlay(n)->activeSelf()) << n;
  // After a purchase node 1 is selected, and only node 1.
  EXPECT_EQ(tree().indexSelect, 1);
  EXPECT_EQ(tree().levelBtnText->text(), "1");
  for (int n = 2; n <= 13; ++n) EXPECT_FALSE(tree().trans->children()[n]->children()[1]->activeSelf());
  // The other side stays shut for good.
  MustPress("Node1");
  tree().BtnSkill(tree().trans->children()[3]->children()[0]->GetComponent<engine::Text>());
  EXPECT_TRUE(tree().objLockBtnCoin->activeSelf());
  // Node 6 on side one: only the sub-branch is open, so one notice (one sound) and then it is chosen.
  world.Get<engine::Audio>().recording()->Clear();
  MustPress("Node6");
  MustPress("btnLearn");
  EXPECT_EQ(Played("show_ThongBao"), 1);
  MustPress("Ok_Btn");
  EXPECT_EQ(Int("Nhanh2"), 1);
  EXPECT_EQ(Int("Tree6"), 1);
  for (int n : {7, 11}) EXPECT_TRUE(Overlay(n)->activeSelf()) << n;
  // Its share reaches the total: hit points rise by node 6's percent of the base.
  const float base = content::BattleGameData().dPlayer.LevelPlayer[19].hp;
  EXPECT_NEAR(menu().defaultHp, base + base * skills().Tree[5].valueLevel[0].value / 100, 1e-2);
}

TEST_F(SkillTreeTest, TheFirstNodeNeedsNoNoticeAndLocksAtItsFifthLevel) {
  prefs().SetInt("DoLa", 100000);
  OpenTree();
  int spent = 0;
  for (int l = 0; l < 5; ++l) {
    MustPress("btnLearn");
    spent += Price(1, l);
  }
  EXPECT_EQ(Int("Tree1"), 5);
  EXPECT_EQ(Int("DoLa"), 100000 - spent);
  EXPECT_EQ(tree().levelText->text(), "5/5");
  EXPECT_TRUE(tree().objLockBtnCoin->activeSelf());
  MustPress("Node1");
  EXPECT_EQ(tree().coinText->text(), "Max");
}

TEST_F(SkillTreeTest, GemsOneBelowThePriceBuyNothing) {
  prefs().SetInt("DoLa", Price(1, 0) - 1);
  OpenTree();
  MustPress("btnLearn");
  EXPECT_EQ(Int("Tree1"), 0);
  EXPECT_EQ(Int("DoLa"), Price(1, 0) - 1);
}

}  // namespace
