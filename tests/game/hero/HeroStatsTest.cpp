// The hero's statistics: the formulas over level, upgrades, tree nodes, weapon and accessories, the
// stored keys, and the battle adjustments of the first start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

using game::Player;

/// Small, exact data: level rows with round numbers, upgrade rows 10, 20, 30..., a tree whose node
/// n at level l is worth n + l percent, weapons and accessories with distinct values.
struct StatData {
  game::DPlayer dPlayer;
  game::DUpgradeHero upgrades;
  game::Info_Tree_Skill tree;
  game::DDataWeapon sword, mace, stick, hammer;
  game::Inventory inventory;

  StatData() {
    // Health, damage, defence and crit differ per row, so a wrong row index shows up at once:
    // LevelHero 2 must give 1200, 70, 22 and 4. Speed (4) and attack time (1) are the same in
    // every row, so a change in either can only come from upgrades, tree or weapon.
    for (int i = 0; i < 3; ++i)
      dPlayer.LevelPlayer.push_back({1000.f + 100 * i, 50.f + 10 * i, 20.f + i, 2.f + i, 4.f, 1.f, 0});
    // Five rows of 10 to 50 sum to 150, which is what an upgrade level far past the table must
    // add: level 50 on top of level row 2 gives 1200 + 150.
    for (auto* list : {&upgrades.HpLevel, &upgrades.AtkLevel, &upgrades.DefLevel, &upgrades.SpeedLevel})
      for (int r = 0; r < 5; ++r) list->push_back({0, 10.f * (r + 1)});
    // Replaces the rows the loop has just pushed, because steps of 10 would swamp a base speed of
    // 4. Upgrade level 3 takes the first two rows: 4 + 0.5 + 0.25 = 4.75.
    upgrades.SpeedLevel = {{0, 0.5f}, {0, 0.25f}, {0, 1}};
    // Nodes and levels count from 1 in the keys but from 0 in the vectors, so node 6 at level 1 is
    // Tree[5].valueLevel[0] = 7.
    tree.Tree.resize(13);
    for (int n = 1; n <= 13; ++n)
      for (int l = 1; l <= 5; ++l) tree.Tree[n - 1].valueLevel.push_back({static_cast<float>(n + l), 0});
    // The factor k keeps the four weapons apart, so reading the wrong weapon's table cannot pass.
    // Hammer is k = 4: its LevelTrang row 1 is 41, hence 50 + 41 = 91 for a tier-1 hammer of level
    // 2.
    int k = 1;
    for (auto* w : {&sword, &mace, &stick, &hammer}) {
      for (int r = 0; r < 3; ++r) {
        w->LevelTrang.push_back({10.f * k + r});
        w->LevelLuc.push_back({100.f * k + r, 50.f + r});
      }
      ++k;
    }
    // Only one grade per accessory is filled: ring 1, necklace 5, belt 3, glasses 2. The tests
    // must use these grades, and levels no higher than the rows given here.
    inventory.NhanThuong = {{40, 1, 0.2f}, {50, 1.2f, 0.22f}};
    inventory.VongCoPhuongHoang = {{210, 2.1f, 0.63f}, {262, 2.42f, 0.69f}};
    inventory.DaiLungVang = {{10, 5, 2}};
    inventory.KinhBac = {{4, 6, 3}};
  }
};

// Fixture for the formulas alone: the world is never stepped, and the tests look only at what
// Compute and CheckInventory leave on the hero and in the prefs.
class HeroStatsTest : public ::testing::Test {
 protected:
  engine::World world{3};
  StatData data;

  // Prefs and the ManagerMenu fields are global and outlive a test, so both are put back here. The
  // upgrade keys start at 1, the level that adds no row; the fresh-save case relies on this to get
  // the plain level row.
  void SetUp() override {
    engine::Prefs::Global().DeleteAll();
    Store("HpUpgrade", 1);
    Store("AtkUpgrade", 1);
    Store("DefUpgrade", 1);
    Store("SpeedUpgrade", 1);
    game::ManagerMenu::typeMode = 0;
    game::ManagerMenu::itemDef = game::ManagerMenu::itemHp = game::ManagerMenu::itemAtk = 0;
  }
  static void Store(const std::string& key, int v) { engine::Prefs::Global().SetInt(key, v); }

  /// A bare hero on a plain object with the test data, its statistics computed.
  Player* Compute() {
    auto* hero = world.CreateObject("Hero")->AddComponent<Player>();
    // All tables have to be in place before Caculator_Info, which reads them together with the
    // stored keys.
    hero->dPlayer = data.dPlayer;
    hero->dUpgradeHero = data.upgrades;
    hero->info_Tree_Skill = data.tree;
    hero->dKiem = data.sword;
    hero->dSongChuy = data.mace;
    hero->dGay = data.stick;
    hero->dRiuBua = data.hammer;
    hero->inventoryData = data.inventory;
    hero->Caculator_Info();
    return hero;
  }
};

// The family and tier defaults are those of a hero with no weapon keys, so only the weapon cases
// spell them out.
struct Expect {
  float hp, dame, def, crit, speed, attackTime;
  int family = 1, tier = 1;
};

struct StatCase {
  const char* name;
  std::function<void()> keys;
  Expect expect;
};

TEST_F(HeroStatsTest, FormulasOverLevelUpgradesTreeWeaponAndAccessories) {
  using Keys = std::vector<std::pair<std::string, int>>;
  // The returned closure captures the list by copy, since the argument is gone by the time the
  // case loop calls it.
  auto set = [](Keys kv) {
    return [kv] {
      for (auto& [k, v] : kv) engine::Prefs::Global().SetInt(k, v);
    };
  };
  // Percentages are taken from the base and added, not compounded. Belt 10 % and glasses 4 % on a
  // defence of 20 give 20 + 2 + 0.8 = 22.8, where compounding would give 22.88, well outside the
  // tolerance.
  const StatCase cases[] = {
      {"fresh save: the level row unchanged", set(Keys{}), {1000, 50, 20, 2, 4, 1}},
      {"LevelHero is the row index itself", set({{"LevelHero", 2}}), {1200, 70, 22, 4, 4, 1}},
      // Level 3 adds rows 0 and 1 (10 + 20), not row 2.
      {"upgrade level 3",
       set({{"HpUpgrade", 3}, {"AtkUpgrade", 3}, {"DefUpgrade", 2}, {"SpeedUpgrade", 3}}),
       {1030, 80, 30, 2, 4.75f, 1}},
      // Node 6 at level 1 is 7 %; node 10 at level 1 is 11 % and counts twice.
      {"health nodes 6 and 10", set({{"Tree6", 1}, {"Tree10", 1}}), {1000 + 70 + 220, 50, 20, 2, 4, 1}},
      // Node 7 level 2: 9 %; node 11 level 1: 12 %, counted twice.
      {"defence nodes 7 and 11", set({{"Tree7", 2}, {"Tree11", 1}}), {1000, 50, 20 + 1.8f + 4.8f, 2, 4, 1}},
      // Node 8 level 1: 9 %; node 12 level 1: 13 %.
      {"attack nodes 8 and 12", set({{"Tree8", 1}, {"Tree12", 1}}), {1000, 50 + 4.5f + 6.5f, 20, 2, 4, 1}},
      // Node 9 level 1: 10 %; node 13 level 1: 14 %.
      {"attack-speed nodes 9 and 13", set({{"Tree9", 1}, {"Tree13", 1}}), {1000, 50, 20, 2, 4, 1.24f}},
      // Tier 2 adds LevelLuc[0]: dame 100 and speed 50 / 100; after the percentages.
      {"tier-2 sword of level 1",
       set({{"TypeVuKhiHero", 1}, {"TypeSmallVuKhiHero", 2}, {"LevelVuKhiHero", 1}, {"Tree8", 1}}),
       {1000, 50 + 4.5f + 100, 20, 2, 4.5f, 1, 2, 2}},
      {"tier-1 sword of level 1",
       set({{"TypeVuKhiHero", 1}, {"TypeSmallVuKhiHero", 1}, {"LevelVuKhiHero", 1}}),
       {1000, 60, 20, 2, 4, 1, 2, 1}},
      {"tier-1 hammer of level 2",
       set({{"TypeVuKhiHero", 4}, {"TypeSmallVuKhiHero", 1}, {"LevelVuKhiHero", 2}}),
       {1000, 91, 20, 2, 4, 1, 5, 1}},
      {"tier 3 sets the family, adds nothing",
       set({{"TypeVuKhiHero", 3}, {"TypeSmallVuKhiHero", 3}, {"LevelVuKhiHero", 1}}),
       {1000, 50, 20, 2, 4, 1, 4, 3}},
      // Grade 5 necklace of level 2: row 1 of VongCoPhuongHoang, whatever the ring's level.
      {"phoenix necklace of level 2 with a plain ring of level 1",
       set({{"TypeVongCoHero", 5}, {"LevelVongCoHero", 2}, {"TypeNhanHero", 1}, {"LevelNhanHero", 1}}),
       {1000 + 262 + 40, 50, 20, 2, 4, 1}},
      // Belt: def 10 %, crit 5 / 100; glasses: def 4 %, crit 6 / 100, attack 3 %.
      {"belt and glasses: defence, crit and attack",
       set({{"TypeDaiLungHero", 3}, {"LevelDaiLungHero", 1}, {"TypeKinhHero", 2}, {"LevelKinhHero", 1}}),
       {1000, 51.5f, 20 + 2 + 0.8f, 2.11f, 4, 1}},
      // Keys past their tables read the last row; a level-0 weapon contributes nothing.
      {"a level above the table keeps the best row",
       set({{"LevelHero", 40}, {"HpUpgrade", 50}}),
       {1200 + 150, 70, 22, 4, 4, 1}},
      {"a weapon of level 0 adds nothing",
       set({{"TypeVuKhiHero", 1}, {"TypeSmallVuKhiHero", 1}, {"LevelVuKhiHero", 0}}),
       {1000, 50, 20, 2, 4, 1, 2, 1}},
  };
  for (const StatCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Run again for each case, since the fixture does it only once per test; otherwise LevelHero
    // or tree keys of one case would leak into the next. It has to come before the case writes its
    // own keys.
    SetUp();
    c.keys();
    Player* hero = Compute();
    EXPECT_NEAR(hero->defaultHp, c.expect.hp, 1e-3);
    EXPECT_NEAR(hero->defaultDame, c.expect.dame, 1e-3);
    EXPECT_NEAR(hero->defaultDef, c.expect.def, 1e-3);
    EXPECT_NEAR(hero->defaultCrit, c.expect.crit, 1e-4);
    EXPECT_NEAR(hero->defaultSpeed, c.expect.speed, 1e-4);
    EXPECT_NEAR(hero->defaultAttackTime, c.expect.attackTime, 1e-4);
    // The family is the stored weapon type plus one: type 1, the sword, is family 2 and type 4,
    // the hammer, is family 5. Family 1 is left for no weapon.
    EXPECT_EQ(hero->indexTypeWeapon, c.expect.family);
    EXPECT_EQ(hero->indexTypeSmallWeapon, c.expect.tier);
    // The six keys hold what was computed.
    auto& prefs = engine::Prefs::Global();
    EXPECT_FLOAT_EQ(prefs.GetFloat("defaultHp"), hero->defaultHp);
    EXPECT_FLOAT_EQ(prefs.GetFloat("defaultDame"), hero->defaultDame);
    EXPECT_FLOAT_EQ(prefs.GetFloat("defaultDef"), hero->defaultDef);
    EXPECT_FLOAT_EQ(prefs.GetFloat("defaultCrit"), hero->defaultCrit);
    EXPECT_FLOAT_EQ(prefs.GetFloat("defaultSpeed"), hero->defaultSpeed);
    EXPECT_FLOAT_EQ(prefs.GetFloat("defaultAttackTime"), hero->defaultAttackTime);
  }
}

TEST_F(HeroStatsTest, AccessoryValuesForTheDamageIntake) {
  Store("TypeNhanHero", 1);
  Store("LevelNhanHero", 2);
  Store("TypeVongCoHero", 5);
  Store("LevelVongCoHero", 1);
  Store("TypeDaiLungHero", 3);
  Store("LevelDaiLungHero", 1);
  Store("TypeKinhHero", 2);
  Store("LevelKinhHero", 1);
  Player* hero = Compute();
  // Table values are percentages and the hero holds fractions: ring row 1 has 1.2 and 0.22, giving
  // 0.012 and 0.0022.
  EXPECT_FLOAT_EQ(hero->hapThu_Nhan_Default, 0.012f);
  EXPECT_FLOAT_EQ(hero->hoiPhuc_Nhan_Default, 0.0022f);
  EXPECT_FLOAT_EQ(hero->hoiPhuc_VongCo_Default, 0.0063f);
  EXPECT_FLOAT_EQ(hero->NecklaceReflectShare(), 0.021f);
  EXPECT_FLOAT_EQ(hero->giamSatThuong_DaiLung_Default, 0.02f);
  EXPECT_FLOAT_EQ(hero->tangSuc_Kinh_Default, 0.03f);
  // A grade outside 1..5 equips nothing.
  Store("TypeNhanHero", 6);
  // Run on the same hero, whose ring fields are still set from Compute, so the zeros show that old
  // values are cleared and not just left unset.
  hero->CheckInventory();
  EXPECT_EQ(hero->hp_Nhan_Default, 0);
  EXPECT_EQ(hero->hapThu_Nhan_Default, 0);
}

// ---------------- the first start, with the real template ----------------

class HeroStartTest : public herotest::HeroTest {};

TEST_F(HeroStartTest, FirstStartReadsTheKeysAndStartsTheBattle) {
  engine::Prefs::Global().SetInt("LevelHero", 8);
  auto* lock = world.CreateObject("objLock_Skill_2");
  // Hidden beforehand, so finding it active later proves that the hero's start showed it.
  lock->SetActive(false);
  controller->objLock_Skill_2 = lock;
  Spawn(0, false);
  Frames(2);
  auto& prefs = engine::Prefs::Global();
  EXPECT_FLOAT_EQ(hero->defaultHp, prefs.GetFloat("defaultHp"));
  EXPECT_FLOAT_EQ(hero->heathPlayer->heath, hero->defaultHp);
  EXPECT_FLOAT_EQ(hero->speedDefault, hero->defaultSpeed);
  EXPECT_FLOAT_EQ(hero->speedMove, hero->defaultSpeed);
  EXPECT_FLOAT_EQ(anim().GetFloat("MySpeed"), hero->defaultAttackTime);
  EXPECT_TRUE(lock->activeSelf()) << "hero level 9 (LevelHero 8) keeps the second skill locked";
  EXPECT_EQ(anim().GetInteger("TypePlayer"), hero->indexTypeWeapon);
  EXPECT_EQ(State(), "xuathien_taykhong") << "the entrance plays first";
}

// The other side of the boundary from LevelHero 8. The lock begins hidden, so this checks that the
// start does not show it.
TEST_F(HeroStartTest, SecondSkillOpensAtHeroLevelTen) {
  engine::Prefs::Global().SetInt("LevelHero", 9);
  auto* lock = world.CreateObject("objLock_Skill_2");
  lock->SetActive(false);
  controller->objLock_Skill_2 = lock;
  Spawn(0, false);
  Frames(2);
  EXPECT_FALSE(lock->activeSelf());
}

TEST_F(HeroStartTest, PvpOpponentTakesOneFactorBeforeTheItems) {
  game::ManagerMenu::typeMode = 2;
  game::ManagerMenu::itemHp = game::ManagerMenu::itemDef = game::ManagerMenu::itemAtk = 1;
  game::ManagerMenu::level_PvP = 17;
  // Scripted before the spawn because the hero's start makes the draw. One value yields one
  // factor, 1 - 0.1 = 0.9, shared by health, defence and damage.
  world.random().Script({0.5});  // r = -0.4 + 0.5 * 0.6 = -0.1
  Spawn(0, false);
  Frames(1);
  auto& prefs = engine::Prefs::Global();
  // The stored keys hold the statistics before the items. With a stored health of 1000 the
  // opponent gets 900 and the hero 1100; applying the items first would give the opponent 990.
  float hp = prefs.GetFloat("defaultHp"), def = prefs.GetFloat("defaultDef"),
        dame = prefs.GetFloat("defaultDame");
  EXPECT_NEAR(controller->maxHealth_PvP, hp * 0.9f, 1e-3);
  EXPECT_NEAR(controller->currentHealth_PvP, hp * 0.9f, 1e-3);
  EXPECT_NEAR(controller->def_PvP, def * 0.9f, 1e-3);
  EXPECT_NEAR(controller->damage_PvP, dame * 0.9f, 1e-3);
  EXPECT_EQ(controller->level_PvP, 17);
  // The hero itself gets the items.
  EXPECT_NEAR(hero->defaultHp, hp * 1.1f, 1e-3);
}

/// Survival with one battle item: it raises its own statistic by a tenth and shows its own icon.
class HeroItemTest : public herotest::HeroTest {
 protected:
  // The stat, key and icon passed in must belong to the same item as the flag, which has to be set
  // before the spawn for the hero's start to see it.
  void Check(int& flag, float Player::*stat, const char* key, game::ObjRef game::ManagerCanvas::*icon) {
    game::ManagerMenu::typeMode = 1;
    flag = 1;
    // The canvas only as the holder of the icons: hidden, so its own start does not run.
    auto* canvasObj = world.CreateObject("Canvas");
    canvasObj->SetActive(false);
    auto* canvas = canvasObj->AddComponent<game::ManagerCanvas>();
    game::ManagerCanvas::Instance = canvas;
    // All three icons exist and start hidden, so the count below can tell the right icon from a
    // wrong or an extra one.
    for (auto [ref, name] :
         {std::pair{&canvas->itemSpDef, "itemSpDef"}, std::pair{&canvas->itemSpHp, "itemSpHp"},
          std::pair{&canvas->itemSpAtk, "itemSpAtk"}}) {
      *ref = world.CreateObject(name);
      (*ref)->SetActive(false);
    }
    Spawn(0, false);
    Frames(1);
    // The flag is a static that would carry over into later tests; it can be cleared once the
    // start has used it.
    flag = 0;
    EXPECT_NEAR(hero->*stat, engine::Prefs::Global().GetFloat(key) * 1.1f, 1e-3);
    EXPECT_TRUE((canvas->*icon)->activeSelf());
    // Adds the three booleans: a sum of 1, with the expected icon already known to be active,
    // means the other two stayed hidden.
    int shown =
        canvas->itemSpDef->activeSelf() + canvas->itemSpHp->activeSelf() + canvas->itemSpAtk->activeSelf();
    EXPECT_EQ(shown, 1);
  }
};

TEST_F(HeroItemTest, DefenceItem) {
  Check(game::ManagerMenu::itemDef, &Player::defaultDef, "defaultDef", &game::ManagerCanvas::itemSpDef);
}
TEST_F(HeroItemTest, HealthItem) {
  Check(game::ManagerMenu::itemHp, &Player::defaultHp, "defaultHp", &game::ManagerCanvas::itemSpHp);
}
TEST_F(HeroItemTest, AttackItem) {
  Check(game::ManagerMenu::itemAtk, &Player::defaultDame, "defaultDame", &game::ManagerCanvas::itemSpAtk);
}

}  // namespace
