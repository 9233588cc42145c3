#pragma once
// The equipment manager of the menu scene: the pieces the player owns, shown in five inventory grids
// (ring, necklace, belt, glasses, weapon) and two blacksmith grids, all built from the stored counts
// and rebuilt after every change of a count (Set_Reset); the sale of a piece; the five equipped slots
// with the selection, equip and take-off flows and the compare texts; and the blacksmith, which puts
// one piece of a side (weapon or accessory) into that side's slot, fills it with stones, sells extra
// success percent for gems and tries the upgrade for 2000 coins.
//
// Code by concern: ManagerDataItem.cpp (counts, grids, rebuild, sale), ManagerDataItem_Equip.cpp
// (slots, selection, equipping, tabs), ManagerDataItem_Blacksmith.cpp (both blacksmith sides, written
// once over a side table).
//
// Stored state: the counts (Catalogue.h), the equipped-slot keys ("TypeNhanHero"/"LevelNhanHero" ..
// "TypeKinhHero"/"LevelKinhHero": grade 1..5 and level, 0 none; "TypeVuKhiHero" kind 0 none,
// "TypeSmallVuKhiHero" grade, "LevelVuKhiHero" level, 0 while nothing is worn) and the blacksmith
// keys (the slot "Type/TypeSmall/Level" + "VuKhiUpgrade" or "ItemUpgrade", the percent
// "CurrentPercent"/"CurrentPercent_Item", the stone positions, the stone stores "Lam_TamGiac" for
// weapons and "Luc_TamGiac" for accessories). Every write is followed by a save of the store.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/HeroData.h"
#include "game/data/Inventory.h"
#include "game/equipment/Catalogue.h"
#include "game/equipment/ItemInventory.h"

namespace game {

class ManagerDataItem : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;
  using ImageRef = engine::Ref<engine::UIImage>;
  using ButtonRef = engine::Ref<engine::Button>;
  using CellRef = engine::Ref<ItemInventory>;
  using CellList = std::vector<CellRef>;

  /// The manager of the live menu scene (a later one replaces an earlier one).
  static inline engine::Ref<ManagerDataItem> Instance;

  /// An icon and the stem of its count keys.
  struct InfoEquip {
    engine::SpritePtr spriteEquip;
    std::string stringEquip;
  };
  /// The two key names of an equipped slot.
  struct InfoEquipHero {
    std::string type, level;
  };

  // ---- grids ----
  /// Cell templates (template names); the weapon grid uses objItemKiem for every weapon.
  std::string objItemNhan, objItemVongCo, objItemDaiLung, objItemKinh, objItemKiem, objItemChuy, objItemGay,
      objItemHammer;
  ObjRef transParrentNhan, transParrentVongCo, transParrentDaiLung, transParrentKinh, transParrentVuKhi;
  CellList ListNhan, ListVongCo, ListDaiLung, ListKinh, ListVuKhi;
  /// The last results of the lookups by kind.
  std::string objItemCurrent;
  CellList* listCurrent = nullptr;
  ObjRef transParrentCurrent;
  // Scratch of the counting, the sale and the equip flows.
  std::string indexItem;
  int amountItem = 0;
  int indexLevel = 0;
  int indexIg = 0;
  InfoEquip infoEquip;
  InfoEquipHero infoEquipHero;

  // ---- icons: accessories by kind and grade, then weapons by kind and grade ----
  engine::SpritePtr nhanThuong, nhanBac, nhanVang, nhanBachLong, nhanPhuongHoang;
  engine::SpritePtr vongCoThuong, vongCoBac, vongCoVang, vongCoBachLong, vongCoPhuongHoang;
  engine::SpritePtr daiLungThuong, daiLungBac, daiLungVang, daiLungBachLong, daiLungPhuongHoang;
  engine::SpritePtr kinhThuong, kinhBac, kinhVang, kinhBachLong, kinhPhuongHoang;
  engine::SpritePtr kiemTrang, kiemLuc, chuyTrang, chuyLuc, gayTrang, gayLuc, hammerTrang, hammerLuc;

  // ---- the sale popup ----
  ObjRef obj_PopUp_Sell;
  ImageRef ig_Sprite;
  TextRef level_Text_PopUp;
  ButtonRef btn_Ok_Sell_PopUp, btn_Cancel_Sell_PopUp;

  // ---- tabs ----
  ButtonRef btnNhan, btnVongCo, btnDailung, btnKinh, btnVuKhi;
  ButtonRef btnNhan_Equip, btnVongCo_Equip, btnDailung_Equip, btnKinh_Equip, btnVuKhi_Equip;
  ObjRef objIgNhan, objIgVongCo, objIgDaiLung, objIgKinh, objIgVuKhi;
  ObjRef objScrollNhan, objScrollVongCo, objScrollDaiLung, objScrollKinh, objScrollVuKhi;

  // ---- data ----
  DDataWeapon dKiem, dGay, dSongChuy, dRiuBua;
  Inventory inventory;
  DUpgrade dUpgrade;

  // ---- equipped slots and compare texts ----
  ImageRef igEquipNhan, igEquipVongCo, igEquipDaiLung, igEquipKinh, igEquipVuKhi;
  TextRef textLevelEquipNhan, textLevelEquipVongCo, textLevelEquipDaiLung, textLevelEquipKinh,
      textLevelEquipVuKhi;
  ImageRef igEquip;
  TextRef textLevelEquip;
  bool isFirstStart_VuKhi = false, isFirstStart_type1 = false, isFirstStart_type2 = false,
       isFirstStart_type3 = false, isFirstStart_type4 = false;
  ObjRef objPanelEquip, objEquip, objEquipped, btnEquip, btnUnEquip;
  TextRef plus_Hp_Info, plus_Atk_Info, plus_Def_Info, plus_Crit_Info, plus_Speed_Info;

  // ---- blacksmith: grids ----
  ObjRef transParrentUpgrade, transParrentUpgrade_VuKhi;
  CellList ItemListUpgrade, VuKhiListUpgrade;
  CellList ListUpgrade_Nhan, ListUpgrade_VongCo, ListUpgrade_DaiLung, ListUpgrade_Kinh, ListUpgrade_VuKhi;
  // ---- blacksmith: the weapon side ----
  ImageRef igUpgrade_VuKhi, igEnchantSucess;
  TextRef textUpgrade_VuKhi, textEnchantSucess;
  ImageRef ig_Stone_VuKhi_Lam, ig_Stone_VuKhi_Tim, ig_Stone_VuKhi_Ngu;
  TextRef text_Stone_VuKhi_Lam, text_Stone_VuKhi_Tim, text_Stone_VuKhi_Ngu;
  ObjRef objLam_TamGiac;
  TextRef text_Lam_TamGiac;
  TextRef textPercent, text_Dola_VuKhi;
  ObjRef objBlurEnchant, objBlurPlusPercent;
  ObjRef obj_Gem4, obj_Up, obj_Sucess, obj_Fail;
  ObjRef obj_Btn_Sucess_Enchant, mask_Panel;
  int index_Save_VuKhi_Success = -1;
  ObjRef obj_Bg_Upgrade_Weapon;
  CellRef cellUpgrade_VuKhi;  ///< the cell component of the weapon slot (on the slot icon's parent)
  // ---- blacksmith: the accessory side ----
  ImageRef igUpgrade, igEnchantSucess_Item;
  TextRef textUpgrade, textEnchantSucess_Item;
  ImageRef ig_Stone_Item_Luc;
  TextRef text_Stone_Item_Luc;
  ObjRef objLuc_TamGiac;
  TextRef text_Luc_TamGiac;
  TextRef textPercent_Item, text_Dola_Item;
  ObjRef objBlurEnchant_Item, objBlurPlusPercent_Item;
  ObjRef obj_Gem4_Item, obj_Up_Item, obj_Sucess_Item, obj_Fail_Item;
  ObjRef obj_Btn_Sucess_Enchant_Item, mask_Panel_Item;
  int index_Save_Item_Success = -1;
  ObjRef obj_Bg_Upgrade_Item;
  CellRef cellUpgrade_Item;  ///< the cell component of the accessory slot
  // ---- blacksmith: shared ----
  ObjRef panel_Lock_Enchant, objPanelWarning, objText_Level, objText_Warning, obj_Text;
  ObjRef obj_Ig_Item, obj_Ig_VuKhi;
  /// Pictures of the stone kinds in a slot position.
  engine::SpritePtr sprite_Lam_Luc, sprite_Tim_Luc, sprite_Ngu_Luc, sprite_Lam_TamGiac, sprite_Tim_TamGiac,
      sprite_Ngu_TamGiac, sprite_Luc_TamGiac;

  // ==== counts, grids, rebuild, sale ====
  /// Rebuilds every grid from the stored counts and restores the blacksmith displays; follows every
  /// change of a count.
  void Set_Reset();
  /// Builds every grid.
  void SetBegine();
  void SetBegineGift();
  /// Binds the ten tab buttons (a press has one effect however often this runs).
  void SetBtnItem();
  /// Builds the four accessory grids.
  void IntanceItem();
  /// Copies owned of accessory kind 1..4; of weapons.
  int ThongKe(int indexType);
  int ThongKeVuKhi();
  /// Fills accessory cells of one kind; weapon cells.
  void SetNoiDung(const CellList& list, int indexType, bool inventory_Panel);
  void SetNoiDungVuKhi(const CellList& list, bool isInventory);
  /// Type 1 shows the sale popup with that icon and level text; any other type hides it.
  void Show_PopUp_Sell(int type, engine::UIImage* ig, engine::Text* level);
  /// Sells one copy of the cell's piece for 1000 coins.
  void Sell(bool isItem, const std::string& stringValue, engine::Text* textLevel, ItemInventory* objBtn,
            engine::UIImage* ig);
  const std::string& GetObjItem(int indexType);
  const std::string& GetObjItemVuKhi(int indexType);
  ObjRef GetTransParrent(int indexType);
  ObjRef GetTransParrentVuKhi(int indexType);
  CellList* GetList(int indexType);

  // ==== equipped slots, selection, equipping ====
  void CheckEquip(int indexType, const CellList& list);
  void CheckEquipVuKhi(int indexType);
  void BtnEquip(int indexType, engine::UIImage* ig, engine::Text* textLevel, ItemInventory* objBtn,
                bool isFromPanel, const std::string& stringValue);
  void BtnEquipVuKhi(const std::string& stringValue, engine::UIImage* ig, engine::Text* textLevel,
                     ItemInventory* objBtn);
  void SetEquip(int indexType, engine::UIImage* ig, engine::Text* textLevel, ItemInventory* objBtn,
                bool isFromPanel, const std::string& stringValue);
  void SetEquipVuKhi(const std::string& stringValue, engine::UIImage* ig, engine::Text* textLevel,
                     ItemInventory* objBtn);
  void BtnEquipped(int indexType, engine::UIImage* ig, engine::Text* textLevel, bool isFromPanel,
                   const std::string& typeVuKhi, ItemInventory* objBtn, bool btnEquip);
  void BtnEquippedVuKhi(const std::string& stringValue, engine::UIImage* ig, engine::Text* textLevel,
                        bool isFromPanel, ItemInventory* objBtn);
  void PlusBtnItem(int indexType, const std::string& stringItem, const std::string& stringLevelItem,
                   engine::UIImage* ig, engine::Text* textLevel);
  void PlusBtnItemVuKhi(int indexType, const std::string& stringItem, const std::string& stringLevelItem,
                        engine::UIImage* ig, engine::Text* textLevel);
  InfoEquipHero GetStringEquipHero(int indexType);
  InfoEquipHero GetStringEquipHeroVuKhi(int indexType);
  InfoEquip GetSpriteEquip(int indexType, int indexStt);
  InfoEquip GetSpriteEquipVuKhi(int indexType, int indexStt);
  ImageRef GetImageEquip(int type);
  TextRef GetTextQuip(int type);
  void Set_Plus_Default();
  void Set_Plus_Euip(int type, const std::string& value);
  void Delete_Light_Selected(int type);
  void Delete_Light_Selected_Vukhi();
  void Delete_Text_Selected(int type);
  void Delete_Text_Selected_Vukhi();
  void ExitPanelEquip();
  void DeleteBtnItemVuKhi(int indexType, const std::string& stringTypeItem, const std::string& stringLevelItem,
                          ItemInventory* objBtn);
  /// Shows grid tab 1..5 (ring, necklace, belt, glasses, weapon); any other value hides all.
  void GetObjItemBtn(int indexType);
  void BtnItem(int indexType) { GetObjItemBtn(indexType); }

  // ==== blacksmith ====
  void InstanceAddListUpgrade(CellList& list, const ObjRef& parent);
  void InstanceAddListUpgrade_VuKhi(CellList& list, const ObjRef& parent);
  void SetListItemUpgrade() { InstanceAddListUpgrade(ItemListUpgrade, transParrentUpgrade); }
  void SetListVuKhiUpgrade() { InstanceAddListUpgrade_VuKhi(VuKhiListUpgrade, transParrentUpgrade_VuKhi); }
  void CheckEquipUpgrade(const CellList& list);
  void Check_Save_Upgrade_VuKhi();
  void Check_Save_Upgrade_Item();
  void Check_Save_Stone_VuKhi();
  void Check_Save_Stone_Item();
  void CheckEnchant();
  void CheckEnchant_Item();
  void SetEquipUpgrade_VuKhi(const std::string& stringValue, engine::UIImage* ig, engine::Text* textLevel,
                             ItemInventory* objBtn);
  void SetEquipUpgrade(int indexType, engine::UIImage* ig, engine::Text* textLevel, ItemInventory* objBtn);
  void BtnEquippedUpgrade_VuKhi(engine::UIImage* ig, engine::Text* textLevel);
  void BtnEquippedUpgrade(engine::UIImage* ig, engine::Text* textLevel);
  void Check_Stone_Store_VuKhi();
  void Check_Stone_Store_Item();
  void Dis_Stone_Weapon();
  void Dis_Stone_Item();
  void Show_Text_Stone(int type);
  void Show_Text_Stone_Item(int type);
  /// The store button: moves one stone of the kind its label names into the slot.
  void Btn_Add_Stone_VuKhi(const engine::Text* text);
  void Btn_Add_Stone_Item(const engine::Text* text);
  /// A position's button: moves one stone of the position its label names back to the store.
  void Btn_Removed_Stone_VuKhi(const engine::Text* text);
  void Btn_Removed_Stone_Item(const engine::Text* text);
  /// Buys one success percent for gems.
  void PlusPercent();
  void PlusPercent_Item();
  /// The attempt, for 2000 coins.
  void Btn_Enchant();
  void Btn_Enchant_Item();
  void Set_Upgrade_Type(int type);
  void Set_Lock_Panel_Enchant(bool enb);
  void WarningText(int type);
  void ExitWarningPanel();
  void DeleteBtnItem(int indexType, const std::string& stringTypeItem, const std::string& stringLevelItem,
                     ItemInventory* objBtn);
  /// An attempt's result sequence is running.
  bool AttemptRunning() const { return attemptRunning_; }

  void OnCreate() override;
  void OnStart() override;

  ENGINE_METHODS(ManagerDataItem, engine::Behaviour, ENGINE_METHOD(Set_Reset), ENGINE_METHOD(PlusPercent),
                 ENGINE_METHOD(PlusPercent_Item), ENGINE_METHOD(Btn_Enchant), ENGINE_METHOD(Btn_Enchant_Item),
                 ENGINE_METHOD(ExitWarningPanel), ENGINE_METHOD(BtnItem), ENGINE_METHOD(ExitPanelEquip))

 private:
  struct Side;
  Side WeaponSide();
  Side ItemSide();
  /// A cell list's cells, created from `templ` under `parent`.
  void MakeCells(const std::string& templ, const ObjRef& parent, int count, CellList* also, bool upgrade);
  /// Takes every cell of `list` out of `parent` (under the holding node) and destroys it.
  void ClearCells(CellList& list);
  /// The cells under a grid parent, in child order.
  static CellList CellsOf(const ObjRef& parent);
  void RestoreBlacksmith();
  /// Sets an icon to a sprite, its native size, then 91 x 91.
  static void ShowIcon(engine::UIImage* icon, const engine::SpritePtr& sprite);
  bool& FirstStartFlag(int kind);
  /// The equipped grade of accessory kind whose sprite is `sprite` (0: none of the kind's five).
  int GradeOfSprite(int kind, const engine::SpritePtr& sprite);

  // The blacksmith, once for both sides.
  void RestoreSlot(Side& s);
  void RestoreStones(Side& s);
  void Covers(Side& s);
  void PutIn(Side& s, int kind, const std::string& stringValue, engine::UIImage* ig, engine::Text* textLevel,
             ItemInventory* objBtn);
  void Empty(Side& s, engine::UIImage* ig, engine::Text* textLevel);
  void ClearSlot(Side& s, engine::UIImage* ig, engine::Text* textLevel);
  void RemoveSuccess(Side& s);
  void GiveStonesBack(Side& s);
  void StonesNeeded(Side& s, int level);
  void ShowStoreButton(Side& s);
  void StoreLabel(Side& s);
  void DrawPosition(Side& s, int position);
  void AddStone(Side& s, const engine::Text* text);
  void RemoveStone(Side& s, const engine::Text* text);
  void BuyPercent(Side& s);
  void Attempt(Side& s);
  void HideEffects(Side& s);
  engine::Sequence ResultSequence(bool weapon, bool success);
  /// The copies owned of the piece in a side's slot.
  int SlotCount(Side& s);

  bool attemptRunning_ = false;
  /// The piece a success made, kept for its display until the result shows.
  std::string successIdentity_[2];
};

}  // namespace game
