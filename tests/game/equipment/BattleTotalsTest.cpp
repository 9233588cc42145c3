// The next fight's hero reads what the menu's screens wrote: the worn pieces and the learned tree
// give it the health, attack, defence, crit and speed the menu's total shows.
#include "engine/core/Format.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "tests/game/equipment/EquipmentFixture.h"

namespace {

using equiptest::MenuTest;

class BattleTotalsTest : public MenuTest {};

TEST_F(BattleTotalsTest, TheHeroOfTheNextFightHasTheTotalsTheMenuShows) {
  prefs().SetInt("LevelHero", 14);  // shown level 15: the third group of the tree is open
  prefs().SetInt("unlock_survival", 1);
  prefs().SetInt("unlock_pvp", 1);
  prefs().SetInt("DoLa", 1000);
  for (auto [stem, level] : std::vector<std::pair<const char*, int>>{
           {"NhanVang", 3}, {"DaiLungBac", 2}, {"KinhVang", 1}, {"HammerLuc", 2}})
    prefs().SetInt(game::CountKey(stem, level), 1);
  LoadMenu();
  // Learn nodes 2 and 6 (the health share) through the tree.
  OpenUpgrade("btnSkill");
  for (const char* node : {"Node2", "Node6"}) {
    Press(node);
    Press("btnLearn");
    Press("Ok_Btn");
  }
  ASSERT_EQ(Int("Tree6"), 1);
  Press("btnUpgrade_Back");
  // Wear the three accessories and the green hammer.
  OpenInventory();
  for (auto [tab, cell] : std::vector<std::pair<const char*, const char*>>{
           {"btnTabNhan", "Item133"}, {"btnTabDaiLung", "Item322"}, {"btnTabKinh", "Item431"},
           {"btnTabVuKhi", "Weapon422"}}) {
    Press(tab);
    Press(cell);
    Press("obj_Btn_Select");
  }
  ASSERT_EQ(Int("TypeKinhHero"), 3);
  ASSERT_EQ(Int("TypeVuKhiHero"), 4);
  const game::ManagerMenu& m = menu();
  const float hp = m.defaultHp, dame = m.defaultDame, def = m.defaultDef, crit = m.defaultCrit,
              speed = m.defaultSpeed;
  EXPECT_EQ(m.hp_text_Inven->text(), engine::FormatGeneral(hp));
  // The glasses' crit counts as crit / 100 on top of the level row's, the belt's too.
  const game::GameData& data = content::BattleGameData();
  EXPECT_FLOAT_EQ(crit, data.dPlayer.LevelPlayer[14].crit + data.inventory.DaiLungBac[1].crit / 100 +
                            data.inventory.KinhVang[0].crit / 100);
  Press("btnInventory_Back");

  // The fight.
  Press("btnCampain");
  Frames(2);
  Press("BtnLevel1");
  Press("btnStart");
  for (int i = 0; i < 600 && !game::Player::Instance; ++i) Frames(1);
  ASSERT_EQ(world.activeScene(), "GamePlay");
  ASSERT_TRUE(game::Player::Instance);
  Frames(2);
  const game::Player& hero = *game::Player::Instance;
  EXPECT_EQ(hero.defaultHp, hp);
  EXPECT_EQ(hero.defaultDame, dame);
  EXPECT_EQ(hero.defaultDef, def);
  EXPECT_EQ(hero.defaultCrit, crit);
  EXPECT_EQ(hero.defaultSpeed, speed);
  EXPECT_EQ(hero.heathPlayer->heath, hp);
  EXPECT_EQ(hero.indexTypeWeapon, 5);  // the hammer family
  EXPECT_EQ(hero.indexTypeSmallWeapon, 2);
  EXPECT_FLOAT_EQ(hero.percent_Hp, data.info_Tree_Skill.Tree[5].valueLevel[0].value / 100);
  EXPECT_FLOAT_EQ(hero.tangSuc_Kinh_Default, data.inventory.KinhVang[0].tangSuc / 100);
  EXPECT_FLOAT_EQ(hero.hapThu_Nhan_Default, data.inventory.NhanVang[2].hapThu / 100);
}

}  // namespace
