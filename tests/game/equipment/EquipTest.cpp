// Equipping and taking off through the inventory screen: the worn keys, the slots, the markers, the
// compare texts, the sounds and the statistics total that follows each change.
#include "tests/game/equipment/EquipmentFixture.h"

namespace {

using equiptest::MenuTest;
using game::ItemInventory;

class EquipTest : public MenuTest {
 protected:
  ItemInventory* Cell(const game::ManagerDataItem::ObjRef& parent, const std::string& id) {
    for (ItemInventory* c : Cells(parent))
      if (c->stringValue == id) return c;
    return nullptr;
  }
};

TEST_F(EquipTest, ARingOverARingReplacesTheKeysAndTheSlotAndRaisesTheTotal) {
  prefs().SetInt("NhanThuong2", 1);
  prefs().SetInt("NhanVang5", 1);
  LoadMenu();
  const float bareHp = menu().defaultHp;
  OpenInventory();
  Press("btnTabNhan");
  Press("Item112");
  EXPECT_EQ(TextOf(items().plus_Hp_Info), TextOf(Cell(items().transParrentNhan, "112")->text_Info1));
  Press("obj_Btn_Select");
  EXPECT_EQ(Int("TypeNhanHero"), 1);
  EXPECT_EQ(Int("LevelNhanHero"), 2);
  const float ring2 = content::BattleGameData().inventory.NhanThuong[1].hp;
  EXPECT_FLOAT_EQ(menu().defaultHp, bareHp + ring2);
  EXPECT_EQ(prefs().GetFloat("defaultHp"), menu().defaultHp);
  Press("Item135");
  Press("obj_Btn_Select");
  EXPECT_EQ(Int("TypeNhanHero"), 3);
  EXPECT_EQ(Int("LevelNhanHero"), 5);
  EXPECT_EQ(items().igEquipNhan->sprite(), items().nhanVang);
  EXPECT_EQ(TextOf(items().textLevelEquipNhan), "5");
  EXPECT_FLOAT_EQ(menu().defaultHp, bareHp + content::BattleGameData().inventory.NhanVang[4].hp);
  EXPECT_EQ(TextOf(items().plus_Hp_Info), "");
  // Only the new ring carries the marker.
  EXPECT_FALSE(Shown(Cell(items().transParrentNhan, "112")->text_Selected));
  EXPECT_TRUE(Shown(Cell(items().transParrentNhan, "135")->text_Selected));
}

TEST_F(EquipTest, AWeaponOverAWeaponTakesTheOldOffFirstAndKeepsTheNewOnesCompareTexts) {
  prefs().SetInt("HammerLuc3", 1);
  LoadMenu();
  OpenInventory();
  Press("Weapon423");
  ClearClips();
  Press("obj_Btn_Select");
  std::vector<std::string> clips = Clips();
  ASSERT_GE(clips.size(), 2u);
  EXPECT_EQ(clips[0], "thaoDo");
  EXPECT_EQ(clips[1], "macDo");
  EXPECT_EQ(Int("TypeVuKhiHero"), 4);
  EXPECT_EQ(Int("TypeSmallVuKhiHero"), 2);
  EXPECT_EQ(Int("LevelVuKhiHero"), 3);
  ItemInventory* hammer = Cell(items().transParrentVuKhi, "423");
  EXPECT_EQ(TextOf(items().plus_Atk_Info), TextOf(hammer->text_Info1));
  EXPECT_EQ(TextOf(items().plus_Speed_Info), TextOf(hammer->text_Info2));
  EXPECT_EQ(items().igEquipVuKhi->sprite(), items().hammerLuc);
  EXPECT_FALSE(Shown(Cell(items().transParrentVuKhi, "111")->text_Selected));
  EXPECT_EQ(hammer->SelectCaption()->text(), "Selected");
  // The weapon's name reached the analytics of the next fight.
  EXPECT_EQ(game::TrackingManager::nameWeapon, "click_equiped_hammer_covered");
}

TEST_F(EquipTest, TakingAnAccessoryOffKeepsItSelectedAndSelectPutsItBack) {
  prefs().SetInt("KinhBac4", 1);
  prefs().SetInt("TypeKinhHero", 2);
  prefs().SetInt("LevelKinhHero", 4);
  LoadMenu();
  const float wornDef = menu().defaultDef;
  OpenInventory();
  Press("btnTabKinh");
  Press("Item424");
  Press("obj_Btn_Select");  // a fresh selection equips: the worn piece comes off and goes on again
  EXPECT_EQ(Int("TypeKinhHero"), 2);
  EXPECT_EQ(Int("LevelKinhHero"), 4);
  Press("obj_Btn_Select");  // just equipped: Select takes it off
  ItemInventory* glasses = Cell(items().transParrentKinh, "424");
  EXPECT_EQ(Int("TypeKinhHero"), 0);
  EXPECT_EQ(Int("LevelKinhHero"), 0);
  EXPECT_FALSE(items().igEquipKinh->gameObject().activeSelf());
  EXPECT_EQ(TextOf(items().textLevelEquipKinh), "");
  EXPECT_EQ(glasses->SelectCaption()->text(), "Select");
  EXPECT_TRUE(Shown(glasses->text_Selected));  // the marker goes with the next equip or rebuild
  EXPECT_LT(menu().defaultDef, wornDef);
  Press("obj_Btn_Select");
  EXPECT_EQ(Int("TypeKinhHero"), 2);
  EXPECT_EQ(Int("LevelKinhHero"), 4);
  EXPECT_FLOAT_EQ(menu().defaultDef, wornDef);
}

TEST_F(EquipTest, TakingTheWeaponOffKeepsItsGradeAndLeavesTheLevelAtZero) {
  prefs().SetInt("GayLuc2", 1);
  prefs().SetInt("TypeVuKhiHero", 3);
  prefs().SetInt("TypeSmallVuKhiHero", 2);
  prefs().SetInt("LevelVuKhiHero", 2);
  LoadMenu();
  OpenInventory();
  Press("Weapon322");
  Press("obj_Btn_Select");
  Press("obj_Btn_Select");
  EXPECT_EQ(Int("TypeVuKhiHero"), 0);
  EXPECT_EQ(Int("LevelVuKhiHero"), 0);
  EXPECT_EQ(Int("TypeSmallVuKhiHero"), 2);
  EXPECT_FALSE(items().igEquipVuKhi->gameObject().activeSelf());
  // Bare hands: the level row alone gives the attack.
  const auto& row = content::BattleGameData().dPlayer.LevelPlayer[0];
  EXPECT_FLOAT_EQ(menu().defaultDame, row.dame);
}

TEST_F(EquipTest, EachMenuLoadEquipsTheWornPiecesOnceQuietlyWhileTheInventoryIsHidden) {
  prefs().SetInt("VongCoBac1", 1);
  prefs().SetInt("TypeVongCoHero", 2);
  prefs().SetInt("LevelVongCoHero", 1);
  ClearClips();
  size_t before = menutest::Events(world, "shop_character_popup_main").size();
  LoadMenu();
  for (const std::string& c : Clips()) {
    EXPECT_NE(c, "thaoDo");
    EXPECT_NE(c, "select_Item");
  }
  // One event for the weapon; the necklace sends none with the inventory hidden.
  EXPECT_EQ(menutest::Events(world, "shop_character_popup_main").size(), before + 1);
  EXPECT_TRUE(items().isFirstStart_type2);
  EXPECT_TRUE(items().isFirstStart_VuKhi);
  EXPECT_EQ(TextOf(items().textLevelEquipVongCo), "1");
  // Later rebuilds only mark the worn cells.
  items().Set_Reset();
  EXPECT_EQ(menutest::Events(world, "shop_character_popup_main").size(), before + 1);
}

}  // namespace
