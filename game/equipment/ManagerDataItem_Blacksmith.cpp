// The blacksmith: the weapon side and the accessory side, written once over a side table.
//
// A side's slot holds one piece (its kind key is 0 while empty). Putting a piece in sets the base
// success percent of its level's row and the stones it needs; the player places stones from the
// side's store, may buy up to ten more percent for gems (5 a point up to level 5, 10 above), and
// tries the upgrade for 2000 coins: a draw from 1 to 100 at or below the percent succeeds. A success
// moves one copy from level L to L + 1 (the worn level follows when that piece is worn) and empties
// the slot; a failure keeps the piece at the base percent and loses the stones and the bought
// percent. The outcome is committed to the store with the coins at the press; the result sequence
// (3.8 s, 4.3 s for a failed accessory) only shows it, so a program that ends during it loses nothing.
#include <array>

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerUpgrade.h"
#include "game/menu/SavedKeys.h"

namespace game {

namespace {

using engine::Prefs;

// The three Show overloads ignore a missing object, so a scene field that is not set simply draws
// nothing. The image and label versions switch the whole game object, not just the component.
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}
void Show(engine::UIImage* img, bool on) {
  if (img) img->gameObject().SetActive(on);
}
void Show(engine::Text* t, bool on) {
  if (t) t->gameObject().SetActive(on);
}
// A missing label is skipped, which lets both sides run the same code even when one has fewer
// scene objects.
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
// This reads the object's own flag, not its parents', so a cover counts as shown even while its
// panel is closed. A missing object counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

// Reads the number a label displays and drops any fraction. A missing label or text that is not a
// number gives 0, which PutIn refuses as a level. The stone buttons reuse it to read which stone
// or position was pressed.
int LevelOf(const engine::Text* text) {
  if (!text) return 0;
  std::optional<float> v = engine::ParseGeneral(text->text());
  return v ? static_cast<int>(*v) : 0;
}

// A null key reads as 0, so a position without a needed key can go through the same code as one
// that has it.
int Get(const char* key) { return key ? PlayerPrefs().GetInt(key) : 0; }
// Writes and saves in one step, so each call is a commit of its own. A null key is ignored,
// matching Get.
void Put(const char* key, int value) {
  if (!key) return;
  PlayerPrefs().SetInt(key, value);
  PlayerPrefs().Save();
}

constexpr int kAttemptCoins = 2000;

}  // namespace

/// One side of the blacksmith: its keys, its table and its scene objects (references to the
/// manager's fields of that side).
struct ManagerDataItem::Side {
  // One of a side's three stone positions. The kind key says which store the placed stones came
  // from, and GiveStonesBack relies on it to return them to the right one.
  struct Position {
    const char* kindKey;
    const char* placedKey;
    const char* neededKey;  // nullptr: the position has none
    // This is a pointer to the manager's reference, so there are two things to test before
    // drawing: that the position has a field at all, and that the field is set.
    ImageRef* image;        // nullptr: not in the scene
    TextRef* text;
  };
  bool weapon;
  const char* typeKey;
  const char* gradeKey;
  const char* levelKey;
  const char* percentKey;
  // Only index 0 is filled by AddStone and checked by Covers. The other two still take part in
  // restoring, giving back and clearing, so counts already stored under their keys are handled
  // too.
  std::array<Position, 3> positions;
  /// Store key and position picture of stone kinds 1..6.
  std::array<const char*, 6> storeKeys;
  // Indexed by stone kind minus 1, so kind 4 is entry 3. An entry is nullptr where the side has no
  // picture field, and must be tested before it is followed.
  std::array<engine::SpritePtr*, 6> sprites;
  // From here on the members are references into the manager. A Side is therefore a cheap view
  // that is built for each call; writing through it changes the manager itself, and it must not
  // outlive the manager.
  ImageRef& igUpgrade;
  TextRef& textUpgrade;
  ImageRef& igEnchantSucess;
  TextRef& textEnchantSucess;
  ObjRef& storeButton;
  TextRef& storeLabel;
  TextRef& textPercent;
  TextRef& textDola;
  ObjRef& blurEnchant;
  ObjRef& blurPlusPercent;
  ObjRef& gem;
  ObjRef& up;
  ObjRef& success;
  ObjRef& fail;
  ObjRef& successFrame;
  ObjRef& mask;
  // Index into grid of the cell that stands behind the success display, or -1 when there is none.
  int& indexSaveSuccess;
  CellRef& slotCell;
  CellList& grid;
  const DUpgrade& table;

  // The kind key alone decides whether the slot is filled. Clearing it is what makes the slot
  // empty for Attempt, BuyPercent, AddStone and Empty.
  bool Filled() const { return Get(typeKey) != 0; }
  int Level() const { return Get(levelKey); }
  /// Stones the piece of level L needs and its base percent (0 without a row).
  int Need(int level) const {
    // Level L uses row L - 1: level 1 reads row 0, while level 0 gives row -1 and fails the range
    // test, so an empty slot needs 0 stones.
    int r = level - 1;
    if (weapon) return r >= 0 && r < static_cast<int>(table.Weapon_Stone.size()) ? table.Weapon_Stone[r].lam : 0;
    return r >= 0 && r < static_cast<int>(table.Item_Stone.size()) ? table.Item_Stone[r].luc : 0;
  }
  // Uses the same row rule as Need. The result is both the starting percent and the floor from
  // which bought points are counted, so Covers, BuyPercent and Empty must all take it from here.
  int Base(int level) const {
    int r = level - 1;
    if (weapon)
      return r >= 0 && r < static_cast<int>(table.Weapon_Stone.size()) ? table.Weapon_Stone[r].percent : 0;
    return r >= 0 && r < static_cast<int>(table.Item_Stone.size()) ? table.Item_Stone[r].percent : 0;
  }
  // Entry 3 is "Lam_TamGiac" for the weapon side and "Luc_TamGiac" for the accessory side.
  const char* StoreKey() const { return storeKeys[3]; }  // kind 4, the only one placed
};

// The values are matched to Side's members by position. Many neighbours have the same type, so
// swapping two of them, or reordering the struct without this list, would still compile and
// quietly drive the wrong object.
ManagerDataItem::Side ManagerDataItem::WeaponSide() {
  return Side{true,
              "TypeVuKhiUpgrade",
              "TypeSmallVuKhiUpgrade",
              "LevelVuKhiUpgrade",
              "CurrentPercent",
              {{{"TypeStoneVuKhi_Lam", "AmountStoneVuKhi_Lam", "SaveStoneVuKhi_Lam", &ig_Stone_VuKhi_Lam,
                 &text_Stone_VuKhi_Lam},
                {"TypeStoneVuKhi_Tim", "AmountStoneVuKhi_Tim", "SaveStoneVuKhi_Tim", &ig_Stone_VuKhi_Tim,
                 &text_Stone_VuKhi_Tim},
                {"TypeStoneVuKhi_Ngu", "AmountStoneVuKhi_Ngu", "SaveStoneVuKhi_Ngu", &ig_Stone_VuKhi_Ngu,
                 &text_Stone_VuKhi_Ngu}}},
              {"Lam_Luc", "Tim_Luc", "Ngu_Luc", "Lam_TamGiac", "Tim_TamGiac", "Ngu_TamGiac"},
              {&sprite_Lam_Luc, &sprite_Tim_Luc, &sprite_Ngu_Luc, &sprite_Lam_TamGiac, &sprite_Tim_TamGiac,
               &sprite_Ngu_TamGiac},
              igUpgrade_VuKhi,
              textUpgrade_VuKhi,
              igEnchantSucess,
              textEnchantSucess,
              objLam_TamGiac,
              text_Lam_TamGiac,
              textPercent,
              text_Dola_VuKhi,
              objBlurEnchant,
              objBlurPlusPercent,
              obj_Gem4,
              obj_Up,
              obj_Sucess,
              obj_Fail,
              obj_Btn_Sucess_Enchant,
              mask_Panel,
              index_Save_VuKhi_Success,
              cellUpgrade_VuKhi,
              VuKhiListUpgrade,
              dUpgrade};
}

// The same positional rule as in WeaponSide applies. Positions 1 and 2 have only a kind and a
// placed key here, and only stone kind 4 has a picture, so shared code has to go on testing for
// nullptr.
ManagerDataItem::Side ManagerDataItem::ItemSide() {
  return Side{false,
              "TypeItemUpgrade",
              "TypeSmallItemUpgrade",
              "LevelItemUpgrade",
              "CurrentPercent_Item",
              {{{"TypeStoneVuKhi_Luc", "AmountStoneVuKhi_Luc", "SaveStoneVuKhi_Luc", &ig_Stone_Item_Luc,
                 &text_Stone_Item_Luc},
                {"TypeStoneVuKhi_Hong", "AmountStoneVuKhi_Hong", nullptr, nullptr, nullptr},
                {"TypeStoneVuKhi_Vang", "AmountStoneVuKhi_Vang", nullptr, nullptr, nullptr}}},
              {"Luc_Luc", "Hong_Luc", "Vang_Luc", "Luc_TamGiac", "Hong_TamGiac", "Vang_TamGiac"},
              {nullptr, nullptr, nullptr, &sprite_Luc_TamGiac, nullptr, nullptr},
              igUpgrade,
              textUpgrade,
              igEnchantSucess_Item,
              textEnchantSucess_Item,
              objLuc_TamGiac,
              text_Luc_TamGiac,
              textPercent_Item,
              text_Dola_Item,
              objBlurEnchant_Item,
              objBlurPlusPercent_Item,
              obj_Gem4_Item,
              obj_Up_Item,
              obj_Sucess_Item,
              obj_Fail_Item,
              obj_Btn_Sucess_Enchant_Item,
              mask_Panel_Item,
              index_Save_Item_Success,
              cellUpgrade_Item,
              ItemListUpgrade,
              dUpgrade};
}

// ---- the grids ----

void ManagerDataItem::InstanceAddListUpgrade(CellList& list, const ObjRef& parent) {
  // The order follows the kind numbers, so kind k lands in entry k - 1.
  CellList* kinds[4] = {&ListUpgrade_Nhan, &ListUpgrade_VongCo, &ListUpgrade_DaiLung, &ListUpgrade_Kinh};
  for (int kind = 1; kind <= 4; ++kind) {
    // A fresh list for each kind keeps SetNoiDung on the cells just made, since it is told a
    // single kind. The cells are then in both the kind's own list and the combined one.
    CellList made;
    MakeCells(GetObjItem(kind), parent, ThongKe(kind), &made, true);
    for (const CellRef& c : made) {
      kinds[kind - 1]->push_back(c);
      list.push_back(c);
    }
    SetNoiDung(made, kind, false);
  }
  // Runs after all four kinds are made, because the piece in the slot may be of any kind and its
  // cell is searched for in the combined list.
  CheckEquipUpgrade(list);
}

void ManagerDataItem::InstanceAddListUpgrade_VuKhi(CellList& list, const ObjRef& parent) {
  // Weapons come from one prefab and one statistic, so no loop over kinds is needed. The new cells
  // are again collected apart, so that only they are filled in.
  CellList made;
  MakeCells(objItemKiem, parent, ThongKeVuKhi(), &made, true);
  for (const CellRef& c : made) {
    ListUpgrade_VuKhi.push_back(c);
    list.push_back(c);
  }
  SetNoiDungVuKhi(made, false);
}

// Draws the accessory slot from the store after the grid was built, and hides the grid cell of the
// piece in it so that the piece is not offered twice.
void ManagerDataItem::CheckEquipUpgrade(const CellList& list) {
  int kind = Get("TypeItemUpgrade");
  if (kind <= 0) return;
  int grade = Get("TypeSmallItemUpgrade");
  int level = Get("LevelItemUpgrade");
  ShowIcon(igUpgrade.get(), GetSpriteEquip(kind, grade).spriteEquip);
  SetText(textUpgrade, std::to_string(level));
  if (Get("Luc_TamGiac") > 0) Show(objLuc_TamGiac, true);
  // A cell carries the same identity text, built from kind, grade and level, so one string
  // comparison finds the piece.
  const std::string id = Identity(kind, grade, level);
  for (const CellRef& c : list)
    if (c && c->stringValue == id) {
      c->gameObject().SetActive(false);
      // Stops at the first match, so only one cell is taken out of view for the one piece in the
      // slot.
      break;
    }
}

// ---- restore ----

void ManagerDataItem::RestoreBlacksmith() {
  // Store buttons and their counts come first; they depend only on the store keys and not on what
  // is in the slots.
  Check_Stone_Store_VuKhi();
  Check_Stone_Store_Item();
  for (int k = 1; k <= 6; ++k) Show_Text_Stone(k);
  for (int k = 1; k <= 6; ++k) Show_Text_Stone_Item(k);
  // The slot must be restored before its stones. RestoreSlot writes "0/need" and hides the stone
  // picture through StonesNeeded, and RestoreStones then draws the real count over it. In the
  // other order the placed stones would vanish from view.
  Check_Save_Upgrade_VuKhi();
  Check_Save_Stone_VuKhi();
  // The level is read after the restore because RestoreSlot may just have emptied the slot. In
  // that case Empty has already set the covers.
  if (Get("LevelVuKhiUpgrade") > 0) CheckEnchant();
  Check_Save_Upgrade_Item();
  Check_Save_Stone_Item();
  if (Get("LevelItemUpgrade") > 0) CheckEnchant_Item();
}

// Number of stored copies of exactly the piece in the slot, at its current level. An unknown kind
// or grade gives an empty stem and counts as 0, which the callers treat like a piece that is gone.
int ManagerDataItem::SlotCount(Side& s) {
  int kind = Get(s.typeKey), grade = Get(s.gradeKey);
  std::string stem = s.weapon ? WeaponStem(kind, grade) : AccessoryStem(kind, grade);
  return stem.empty() ? 0 : PlayerPrefs().GetInt(CountKey(stem, s.Level()));
}

void ManagerDataItem::RestoreSlot(Side& s) {
  if (!s.Filled()) return;
  // A slot kept from an earlier visit whose piece has since been sold: the slot is emptied and gives
  // its stones and bought percent back, so an attempt can never make a piece out of nothing.
  if (SlotCount(s) < 1) {
    Empty(s, s.igUpgrade.get(), s.textUpgrade.get());
    return;
  }
  int kind = Get(s.typeKey), grade = Get(s.gradeKey), level = s.Level();
  // Rewrites the needed count from the table, so a stored value from an earlier visit does not
  // matter.
  StonesNeeded(s, level);
  ShowStoreButton(s);
  SetText(s.textUpgrade, std::to_string(level));
  // The result side previews the next level: a piece of level 3 shows "4" there.
  SetText(s.textEnchantSucess, std::to_string(level + 1));
  engine::SpritePtr icon = s.weapon ? GetSpriteEquipVuKhi(kind, grade).spriteEquip : GetSpriteEquip(kind, grade).spriteEquip;
  if (s.igUpgrade) s.igUpgrade->SetSprite(icon);
  ShowIcon(s.igEnchantSucess.get(), icon);
  const std::string id = Identity(kind, grade, level);
  if (s.slotCell) s.slotCell->stringValue = id;
  // Hides the cell of the piece in the slot, as PutIn does at the press; ClearSlot later turns it
  // on again.
  for (const CellRef& c : s.grid)
    if (c && c->stringValue == id) {
      c->gameObject().SetActive(false);
      break;
    }
  ShowIcon(s.igUpgrade.get(), icon);
}

void ManagerDataItem::RestoreStones(Side& s) {
  for (int p = 0; p < 3; ++p) {
    const Side::Position& pos = s.positions[p];
    // A position without stones is left as StonesNeeded drew it, at zero and without a picture.
    if (Get(pos.placedKey) <= 0) continue;
    int kind = Get(pos.kindKey);
    // Three things can be missing: the position's image field, the image in that field, and a
    // picture for this kind. The range test on kind must come before it is used as an index.
    if (pos.image && *pos.image && kind >= 1 && kind <= 6 && s.sprites[kind - 1])
      (*pos.image)->SetSprite(*s.sprites[kind - 1]);
    if (kind == 4) StoreLabel(s);
    DrawPosition(s, p);
  }
}

void ManagerDataItem::Check_Save_Upgrade_VuKhi() {
  Side s = WeaponSide();
  RestoreSlot(s);
}
void ManagerDataItem::Check_Save_Upgrade_Item() {
  Side s = ItemSide();
  RestoreSlot(s);
}
void ManagerDataItem::Check_Save_Stone_VuKhi() {
  Side s = WeaponSide();
  RestoreStones(s);
}
void ManagerDataItem::Check_Save_Stone_Item() {
  Side s = ItemSide();
  RestoreStones(s);
}

// ---- covers ----

void ManagerDataItem::Covers(Side& s) {
  // The two covers are more than decoration: Attempt refuses while blurEnchant is shown and
  // BuyPercent while blurPlusPercent is. This must therefore run after any change to the slot, the
  // stones or the percent.
  const bool empty = s.weapon ? s.Level() == 0 : !s.Filled();
  if (empty) {
    Show(s.blurEnchant, true);
    Show(s.blurPlusPercent, true);
    return;
  }
  const int percent = Get(s.percentKey);
  SetText(s.textPercent, std::to_string(percent) + "%");
  const int level = s.Level();
  // While stones are missing, both the attempt and the buying of percent stay covered. With 5
  // needed and 4 placed both covers are on; the fifth stone lifts them.
  if (Get(s.positions[0].placedKey) < s.Need(level)) {
    Show(s.blurEnchant, true);
    Show(s.blurPlusPercent, true);
    return;
  }
  Show(s.blurEnchant, false);
  // At most ten points can be bought above the base. With a base of 40 the button stays open up to
  // 49 and is covered at 50.
  Show(s.blurPlusPercent, percent >= s.Base(level) + 10);
}

void ManagerDataItem::CheckEnchant() {
  Side s = WeaponSide();
  Covers(s);
}
void ManagerDataItem::CheckEnchant_Item() {
  Side s = ItemSide();
  Covers(s);
}

// ---- small pieces ----

void ManagerDataItem::StonesNeeded(Side& s, int level) {
  // Prepares the first position for a piece and always writes 0 as the placed count, whatever the
  // store says. Call it only when nothing is placed, or let RestoreStones draw the real count
  // afterwards.
  const Side::Position& first = s.positions[0];
  int need = s.Need(level);
  Put(first.neededKey, need);
  if (first.text && *first.text) {
    (*first.text)->SetText("0/" + std::to_string(need));
    Show(first.text->get(), true);
  }
  if (first.image && *first.image) Show(first.image->get(), false);
}

void ManagerDataItem::ShowStoreButton(Side& s) {
  // Only turns the button on. It is hidden by AddStone when the last stone leaves the store, and
  // by the Dis_Stone methods when the other side is in use.
  if (Get(s.StoreKey()) > 0) Show(s.storeButton, true);
}

void ManagerDataItem::StoreLabel(Side& s) { SetText(s.storeLabel, std::to_string(Get(s.StoreKey()))); }

// Draws "placed/needed", such as "2/5", and hides both the text and the picture at 0 placed. A
// position without a needed key would read 0 as its second number.
void ManagerDataItem::DrawPosition(Side& s, int p) {
  const Side::Position& pos = s.positions[p];
  int placed = Get(pos.placedKey);
  if (pos.text && *pos.text) {
    (*pos.text)->SetText(std::to_string(placed) + "/" + std::to_string(Get(pos.neededKey)));
    Show(pos.text->get(), placed != 0);
  }
  if (pos.image && *pos.image) Show(pos.image->get(), placed != 0);
}

// Hides the four result effects together, so that a new attempt starts from a clean picture and a
// finished one leaves none behind.
void ManagerDataItem::HideEffects(Side& s) {
  for (ObjRef* o : {&s.gem, &s.up, &s.success, &s.fail}) Show(*o, false);
}

// Ends the success display of the previous upgrade. It does nothing unless the success frame is
// up, so PutIn can call it every time.
void ManagerDataItem::RemoveSuccess(Side& s) {
  if (!Shown(s.successFrame)) return;
  Show(s.successFrame, false);
  Show(s.igEnchantSucess.get(), false);
  SetText(s.textEnchantSucess, "");
  // The upgraded piece's cell was hidden behind the display by ResultSequence; it returns to the
  // grid here.
  for (const CellRef& c : s.grid)
    if (c && !c->gameObject().activeSelf()) c->gameObject().SetActive(true);
}

// Returns placed stones to the store of their kind. With 3 stones of kind 4 placed and 7 in store,
// the store becomes 10. Kinds outside 1 to 6 have no store and are skipped.
void ManagerDataItem::GiveStonesBack(Side& s) {
  for (const Side::Position& pos : s.positions) {
    int kind = Get(pos.kindKey);
    if (kind >= 1 && kind <= 6) {
      Put(s.storeKeys[kind - 1], Get(s.storeKeys[kind - 1]) + Get(pos.placedKey));
      if (kind == 4) StoreLabel(s);
    }
  }
  // Clearing the placed counts makes a second call add nothing. That matters because PutIn calls
  // this and then Empty, which calls it again.
  for (const Side::Position& pos : s.positions) Put(pos.placedKey, 0);
}

void ManagerDataItem::Check_Stone_Store_VuKhi() {
  Side s = WeaponSide();
  ShowStoreButton(s);
}
void ManagerDataItem::Check_Stone_Store_Item() {
  Side s = ItemSide();
  ShowStoreButton(s);
}
void ManagerDataItem::Dis_Stone_Weapon() { Show(objLam_TamGiac, false); }
void ManagerDataItem::Dis_Stone_Item() { Show(objLuc_TamGiac, false); }
// Callers may loop over all six kinds; only kind 4 has a count label on this side.
void ManagerDataItem::Show_Text_Stone(int type) {
  if (type != 4) return;
  Side s = WeaponSide();
  StoreLabel(s);
}
void ManagerDataItem::Show_Text_Stone_Item(int type) {
  if (type != 4) return;
  Side s = ItemSide();
  StoreLabel(s);
}

// ---- putting a piece in and taking it out ----

void ManagerDataItem::PutIn(Side& s, int kind, const std::string& stringValue, engine::UIImage* ig,
                            engine::Text* textLevel, ItemInventory* objBtn) {
  Sound(s.weapon ? &MusicManager::MacDo : &MusicManager::Select_Item);
  // The level comes from the pressed cell's label, so the label must show a plain number.
  const int level = LevelOf(textLevel);
  // A piece at kPieceLevels has no level to go to. Below 1 means that the label was missing or not
  // a number. Either way the slot and its current piece stay as they were.
  if (level >= kPieceLevels || level < 1) {
    if (!s.weapon) {
      Show(obj_Ig_Item, false);
      Show(obj_Ig_VuKhi, false);
    }
    WarningText(2);
    return;
  }
  if (!s.weapon) {
    Show(obj_Ig_Item, true);
    Show(obj_Ig_VuKhi, true);
  }
  // This must come before the new piece is drawn: it blanks the result label and turns hidden grid
  // cells on, which would undo the work further down.
  RemoveSuccess(s);
  SetText(s.textPercent, "0%");
  Show(s.blurPlusPercent, true);
  GiveStonesBack(s);
  // The old piece has to leave before the keys are overwritten, because Empty works out the gem
  // refund from the old level and percent still stored there.
  if (s.Filled()) Empty(s, s.igUpgrade.get(), s.textUpgrade.get());
  // The grade whose icon is the pressed cell's.
  const int grades = s.weapon ? kWeaponGrades : kAccessoryGrades;
  engine::SpritePtr sprite = ig ? ig->sprite() : nullptr;
  for (int g = 1; g <= grades; ++g) {
    engine::SpritePtr icon = s.weapon ? GetSpriteEquipVuKhi(kind, g).spriteEquip : GetSpriteEquip(kind, g).spriteEquip;
    // The test for a null icon keeps a cell without a picture from matching a grade without one.
    if (icon && icon == sprite) {
      indexIg = g;
      break;
    }
  }
  Put(s.typeKey, kind);
  Put(s.gradeKey, indexIg);
  Put(s.levelKey, level);
  // A new piece starts with no bought points, so the stored percent equals the base exactly.
  Put(s.percentKey, s.Base(level));
  // Nothing is placed at this point, since GiveStonesBack has run, so the "0/need" written here is
  // the true count.
  StonesNeeded(s, level);
  // The shown price uses the same split as the charge in BuyPercent and the refund in Empty; the
  // three must change together.
  SetText(s.textDola, level <= 5 ? "5" : "10");
  ShowStoreButton(s);
  if (s.weapon && s.slotCell) s.slotCell->stringValue = stringValue;
  SetText(s.textUpgrade, std::to_string(level));
  SetText(s.textEnchantSucess, std::to_string(level + 1));
  engine::SpritePtr icon =
      s.weapon ? GetSpriteEquipVuKhi(kind, indexIg).spriteEquip : GetSpriteEquip(kind, indexIg).spriteEquip;
  if (s.igUpgrade) s.igUpgrade->SetSprite(icon);
  ShowIcon(s.igEnchantSucess.get(), icon);
  // Hides the pressed cell, which now stands in the slot. It must follow Empty, which turns every
  // hidden cell of the grid on again.
  if (s.weapon)
    DeleteBtnItemVuKhi(kind, "", "", objBtn);
  else
    DeleteBtnItem(kind, "", "", objBtn);
  ShowIcon(s.igUpgrade.get(), icon);
}

void ManagerDataItem::SetEquipUpgrade_VuKhi(const std::string& stringValue, engine::UIImage* ig,
                                            engine::Text* textLevel, ItemInventory* objBtn) {
  Side s = WeaponSide();
  // A weapon's kind is taken from its identity text, while an accessory's is passed in by the
  // cell.
  PutIn(s, ParseIdentity(stringValue).kind, stringValue, ig, textLevel, objBtn);
}

void ManagerDataItem::SetEquipUpgrade(int indexType, engine::UIImage* ig, engine::Text* textLevel,
                                      ItemInventory* objBtn) {
  Side s = ItemSide();
  PutIn(s, indexType, objBtn ? objBtn->stringValue : std::string(), ig, textLevel, objBtn);
}

// Takes the piece out and returns what was put in with it: bought points as gems, and stones to
// the store. The piece's own count is not touched, because putting it in never lowered that count.
void ManagerDataItem::Empty(Side& s, engine::UIImage* ig, engine::Text* textLevel) {
  Sound(s.weapon ? &MusicManager::MacDo : &MusicManager::UpgradeItemVuKhi);
  // The percent key keeps its value after a piece is taken out, so this test is what stops a
  // second call from paying the same gems again.
  if (!s.Filled()) return;
  if (s.weapon) RestoreStones(s);
  // Read before ClearSlot sets the level key to 0; the base percent and the price both depend on
  // it.
  const int level = s.Level();
  const int bought = Get(s.percentKey) - s.Base(level);
  if (bought > 0) {
    // The level cannot change while the piece is in the slot, so this is the price that was paid.
    // Seven points bought at level 5 return 35 gems, and at level 6 they return 70.
    int gems = bought * (level <= 5 ? 5 : 10);
    // With a menu present the change goes through it, using 1 here for a gain and 2 in BuyPercent
    // for a payment. Otherwise the amount is booked directly.
    if (ManagerMenu* menu = ManagerMenu::Instance.get())
      menu->Set_Dola(1, gems);
    else
      TrackingManager::CalculateGem(gems);
  }
  GiveStonesBack(s);
  PlayerPrefs().Save();
  SetText(s.textPercent, "0%");
  ClearSlot(s, ig, textLevel);
  // The keys are 0 by now, so this turns both covers on.
  Covers(s);
}

void ManagerDataItem::ClearSlot(Side& s, engine::UIImage* ig, engine::Text* textLevel) {
  // Turns on every hidden cell, not just the one that belongs to the piece, so the grid is
  // complete again without a search.
  for (const CellRef& c : s.grid)
    if (c && !c->gameObject().activeSelf()) c->gameObject().SetActive(true);
  Show(s.igEnchantSucess.get(), false);
  SetText(s.textEnchantSucess, "");
  // From this write on Filled is false, and the side counts as empty for every later test.
  Put(s.typeKey, 0);
  Put(s.gradeKey, 0);
  Put(s.levelKey, 0);
  Show(ig, false);
  if (textLevel) textLevel->SetText("");
  ShowStoreButton(s);
  ExitPanelEquip();
}

void ManagerDataItem::BtnEquippedUpgrade_VuKhi(engine::UIImage* ig, engine::Text* textLevel) {
  Side s = WeaponSide();
  Empty(s, ig, textLevel);
}

void ManagerDataItem::BtnEquippedUpgrade(engine::UIImage* ig, engine::Text* textLevel) {
  Side s = ItemSide();
  Empty(s, ig, textLevel);
}

void ManagerDataItem::DeleteBtnItem(int, const std::string&, const std::string&, ItemInventory* objBtn) {
  if (objBtn) objBtn->gameObject().SetActive(false);
  ExitPanelEquip();
}

// ---- stones ----

void ManagerDataItem::AddStone(Side& s, const engine::Text* text) {
  // A press without a piece only warns; no stone leaves the store.
  if (!s.Filled()) {
    WarningText(1);
    return;
  }
  const int level = s.Level();
  // A failed attempt hides the preview of the next level. The next stone pressed brings it back,
  // since that is the start of another try with the same piece.
  if (s.igEnchantSucess && !s.igEnchantSucess->gameObject().activeSelf()) {
    if (s.weapon) {
      Show(s.igEnchantSucess.get(), true);
    } else {
      ShowIcon(s.igEnchantSucess.get(), s.igEnchantSucess->sprite());
    }
    SetText(s.textEnchantSucess, std::to_string(level + 1));
  }
  // The button's label carries the stone kind. Other kinds change nothing and fall through to
  // refreshing the covers.
  if (LevelOf(text) == 4) {
    const Side::Position& first = s.positions[0];
    // No stone beyond the need is accepted, so none can be used up for nothing.
    if (Get(first.placedKey) >= s.Need(level)) return;
    if (Get(s.StoreKey()) < 1) return;
    // Both outcomes of an attempt reset this key to 0, so it has to be written again. Without it
    // GiveStonesBack would not know the store and RemoveStone would refuse.
    if (Get(first.kindKey) != 4) Put(first.kindKey, 4);
    Put(first.placedKey, Get(first.placedKey) + 1);
    DrawPosition(s, 0);
    if (first.image && *first.image && s.sprites[3]) (*first.image)->SetSprite(*s.sprites[3]);
    // One stone moves from the store to the position, so the sum of the two counts stays the same.
    Put(s.StoreKey(), Get(s.StoreKey()) - 1);
    StoreLabel(s);
    if (Get(s.StoreKey()) == 0) Show(s.storeButton, false);
  }
  // The stone that completes the need lifts the covers here.
  Covers(s);
}

void ManagerDataItem::RemoveStone(Side& s, const engine::Text* text) {
  const Side::Position& first = s.positions[0];
  // Here the label carries the position number, and only the first position holding kind 4 can
  // give a stone back.
  if (LevelOf(text) == 1 && Get(first.kindKey) == 4) {
    if (Get(first.placedKey) < 1) return;
    // AddStone may have hidden the button when the store ran out; the returned stone makes it
    // usable again.
    if (s.storeButton && !s.storeButton->activeSelf()) Show(s.storeButton, true);
    Put(first.placedKey, Get(first.placedKey) - 1);
    DrawPosition(s, 0);
    Put(s.StoreKey(), Get(s.StoreKey()) + 1);
    StoreLabel(s);
  }
  // Dropping below the need puts both covers back, so the attempt is closed until the stone is
  // replaced.
  Covers(s);
}

void ManagerDataItem::Btn_Add_Stone_VuKhi(const engine::Text* text) {
  Side s = WeaponSide();
  AddStone(s, text);
}
void ManagerDataItem::Btn_Add_Stone_Item(const engine::Text* text) {
  Side s = ItemSide();
  AddStone(s, text);
}
void ManagerDataItem::Btn_Removed_Stone_VuKhi(const engine::Text* text) {
  Side s = WeaponSide();
  RemoveStone(s, text);
}
void ManagerDataItem::Btn_Removed_Stone_Item(const engine::Text* text) {
  Side s = ItemSide();
  RemoveStone(s, text);
}

// ---- percent ----

void ManagerDataItem::BuyPercent(Side& s) {
  if (!s.Filled() || attemptRunning_) return;
  // The cover is also on while stones are missing, so percent can be bought only after the needed
  // stones are placed.
  if (Shown(s.blurPlusPercent)) return;
  const int level = s.Level();
  const int base = s.Base(level);
  int percent = Get(s.percentKey);
  // Tests the stored percent as well as the cover, in case the cover was not up to date.
  if (percent >= base + 10) {
    Show(s.blurPlusPercent, true);
    return;
  }
  const int price = level <= 5 ? 5 : 10;
  if (PlayerPrefs().GetInt("DoLa") < price) {
    SetText(s.textPercent, std::to_string(percent) + "%");
    return;
  }
  // Stops at certainty even when fewer than ten points were bought: a base of 95 takes only five.
  // It stands before the payment, so no gem is spent.
  if (percent >= 100) return;
  if (ManagerMenu* menu = ManagerMenu::Instance.get())
    menu->Set_Dola(2, price);
  else
    TrackingManager::CalculateGem(-price);
  // One press buys exactly one point, written to the store right after the payment.
  Put(s.percentKey, ++percent);
  if (percent >= base + 10) Show(s.blurPlusPercent, true);
  SetText(s.textPercent, std::to_string(percent) + "%");
}

void ManagerDataItem::PlusPercent() {
  Side s = WeaponSide();
  BuyPercent(s);
}
void ManagerDataItem::PlusPercent_Item() {
  Side s = ItemSide();
  BuyPercent(s);
}

// ---- the attempt ----

void ManagerDataItem::Attempt(Side& s) {
  // The cover stands for missing stones or an empty slot, and the flag for a result still being
  // shown. Either one ends the press before coins are touched.
  if (Shown(s.blurEnchant) || attemptRunning_ || !s.Filled()) return;
  Prefs& prefs = PlayerPrefs();
  // Too few coins refuse the attempt before anything shows: no mask is left up that nothing hides.
  if (prefs.GetInt("Coin") < kAttemptCoins) return;
  // The piece may have been sold while it was in the slot. Testing here, before the payment, also
  // keeps the count from going below 0 when a copy is moved further down.
  if (SlotCount(s) < 1) {
    Empty(s, s.igUpgrade.get(), s.textUpgrade.get());
    return;
  }
  Show(s.mask, true);
  if (ManagerMenu* menu = ManagerMenu::Instance.get())
    menu->Set_Coin(2, kAttemptCoins);
  else
    TrackingManager::CalculateCoin(-kAttemptCoins, true);
  Set_Lock_Panel_Enchant(true);
  // Both ends are included, so a percent of 30 wins on 1 to 30, which is 30 of 100 draws; 0 never
  // wins and 100 always does.
  const int r = world().random().RangeInclusive(1, 100);
  const bool success = r <= Get(s.percentKey);

  // The outcome goes to the store now, with the payment.
  const int kind = Get(s.typeKey), grade = Get(s.gradeKey), level = s.Level();
  if (success) {
    bool worn;
    if (s.weapon) {
      // All weapon kinds share one set of worn keys, so the kind has to match as well. Accessories
      // have a pair of keys for each kind, so grade and level are enough.
      worn = kind == prefs.GetInt("TypeVuKhiHero") && grade == prefs.GetInt("TypeSmallVuKhiHero") &&
             level == prefs.GetInt("LevelVuKhiHero");
      if (worn) Put("LevelVuKhiHero", level + 1);
    } else {
      InfoEquipHero keys = GetStringEquipHero(kind);
      worn = grade == prefs.GetInt(keys.type) && level == prefs.GetInt(keys.level);
      if (worn) Put(keys.level.c_str(), level + 1);
    }
    const std::string stem = s.weapon ? WeaponStem(kind, grade) : AccessoryStem(kind, grade);
    const std::string from = CountKey(stem, level), to = CountKey(stem, level + 1);
    // Moves one copy: with 2 at level 3 and none at level 4, both end at 1. The total number of
    // pieces stays the same.
    Put(from.c_str(), prefs.GetInt(from) - 1);
    Put(to.c_str(), prefs.GetInt(to) + 1);
    Put(s.typeKey, 0);
    Put(s.gradeKey, 0);
    Put(s.levelKey, 0);
    // The stones are used up: the placed counts go to 0 and nothing is added to the store.
    for (const Side::Position& pos : s.positions) {
      Put(pos.kindKey, 0);
      Put(pos.placedKey, 0);
      Put(pos.neededKey, 0);
    }
    // The cell the success display stands for, in the grid as it is now.
    s.indexSaveSuccess = -1;
    // Takes the first hidden cell, which is the one PutIn or RestoreSlot turned off for this
    // piece.
    for (size_t i = 0; i < s.grid.size(); ++i)
      if (s.grid[i] && !s.grid[i]->gameObject().activeSelf()) {
        s.indexSaveSuccess = static_cast<int>(i);
        break;
      }
    Put(s.percentKey, 0);
    // Kept for ResultSequence, which has to find the upgraded piece's cell after the resets, when
    // the slot keys no longer name it. Entry 0 is the weapon side and entry 1 the accessory side.
    successIdentity_[s.weapon ? 0 : 1] = Identity(kind, grade, level + 1);
  } else {
    // Back to the base, so Empty later finds no bought points and refunds nothing for them.
    Put(s.percentKey, s.Base(level));
    for (const Side::Position& pos : s.positions) {
      Put(pos.kindKey, 0);
      Put(pos.placedKey, 0);
      Put(pos.neededKey, 0);
    }
    // The loop has just cleared every needed count, but the piece stays in the slot, so its need
    // is written again.
    Put(s.positions[0].neededKey, s.Need(level));
  }

  // Btn_Enchant_Control: lock the buttons and show the result.
  Show(s.blurEnchant, true);
  Show(s.blurPlusPercent, true);
  HideEffects(s);
  // Set before the sequence starts and cleared only at its end. Meanwhile Attempt, BuyPercent and
  // RemovedItem all refuse.
  attemptRunning_ = true;
  StartSequence(ResultSequence(s.weapon, success));
  if (s.weapon)
    Track(&TrackingManager::EVENT_BLACKSMITH_POPUP_MAIN, std::string(), std::string(),
          std::string(success ? "click_upgrade_success" : "click_upgrade_fail_coin"));
}

void ManagerDataItem::Btn_Enchant() {
  Side s = WeaponSide();
  Attempt(s);
}
void ManagerDataItem::Btn_Enchant_Item() {
  Side s = ItemSide();
  Attempt(s);
}

// Plays the result in timed stages. It has to leave the mask, the lock and the running flag
// cleared on both paths, or the blacksmith would stay locked.
engine::Sequence ManagerDataItem::ResultSequence(bool weapon, bool success) {
  // Each stage after a wait builds its own Side, so none is carried across a wait. The lambda
  // picks the side from the flag passed at the start.
  auto side = [this, weapon] { return weapon ? WeaponSide() : ItemSide(); };
  {
    Side s = side();
    Show(s.gem, true);
  }
  co_await engine::WaitSeconds{1.3f};
  {
    Side s = side();
    for (const Side::Position& pos : s.positions) {
      if (pos.image && *pos.image) Show(pos.image->get(), false);
      if (pos.text && *pos.text) (*pos.text)->SetText("0/0");
    }
    Show(s.igUpgrade.get(), false);
    // On success the label is only blanked, because PutIn sets its text but never turns it on. On
    // failure it is hidden and shown again below with the old level still in it.
    if (success)
      SetText(s.textUpgrade, "");
    else
      Show(s.textUpgrade.get(), false);
    Show(s.up, true);
  }
  co_await engine::WaitSeconds{2.f};
  {
    Side s = side();
    Show(success ? s.success : s.fail, true);
  }
  co_await engine::WaitSeconds{0.5f};
  if (success) {
    {
      Side s = side();
      Show(s.successFrame, true);
      SetText(s.textPercent, "0%");
      Show(s.mask, false);
      Sound(&MusicManager::NangCap_ThanhCong);
      HideEffects(s);
    }
    // The counts changed at the press, so the views are reset before the upgraded cell is searched
    // for.
    Set_Reset();
    if (ManagerUpgrade* upgrade = ManagerUpgrade::Instance.get()) upgrade->Set_Reset();
    Side s = side();
    // The upgraded piece's cell stands behind the success display until the next piece goes in.
    s.indexSaveSuccess = -1;
    // Searches by identity because the index found in Attempt belonged to the grid as it was
    // before the resets.
    const std::string& made = successIdentity_[weapon ? 0 : 1];
    for (size_t i = 0; i < s.grid.size(); ++i)
      if (s.grid[i] && s.grid[i]->stringValue == made) {
        s.grid[i]->gameObject().SetActive(false);
        s.indexSaveSuccess = static_cast<int>(i);
        break;
      }
  } else {
    {
      Side s = side();
      Show(s.igEnchantSucess.get(), false);
      SetText(s.textEnchantSucess, "");
      SetText(s.textPercent, "0%");
    }
    if (!weapon) co_await engine::WaitSeconds{0.5f};
    Side s = side();
    Show(s.igUpgrade.get(), true);
    Show(s.textUpgrade.get(), true);
    // The failure used up the stones, so the position starts again at "0/need" for the piece that
    // stayed.
    StonesNeeded(s, s.Level());
    if (weapon) RestoreStones(s);
    Show(s.mask, false);
    Sound(&MusicManager::NangCap_ThatBai);
    HideEffects(s);
  }
  Set_Lock_Panel_Enchant(false);
  // Cleared last, so no new attempt can begin while this one is still changing the display.
  attemptRunning_ = false;
}

// ---- shared ----

void ManagerDataItem::Set_Upgrade_Type(int type) {
  // Everything is first put in the neutral state with only the hint text, and one background is
  // then chosen. Type 0 keeps the neutral state, 1 opens the accessory side and any other value
  // the weapon side.
  Show(obj_Bg_Upgrade_Weapon, false);
  Show(obj_Bg_Upgrade_Item, false);
  Show(obj_Text, true);
  if (type == 0) return;
  Show(type == 1 ? obj_Bg_Upgrade_Item : obj_Bg_Upgrade_Weapon, true);
  Show(obj_Text, false);
}

void ManagerDataItem::Set_Lock_Panel_Enchant(bool enb) { Show(panel_Lock_Enchant, enb); }

void ManagerDataItem::WarningText(int type) {
  Sound(&MusicManager::Show_ThongBao);
  Show(objPanelWarning, true);
  // Exactly one of the two texts is shown: AddStone passes 1 for an empty slot, and PutIn passes 2
  // for a level it refuses.
  Show(objText_Level, type == 1);
  Show(objText_Warning, type != 1);
}

void ManagerDataItem::ExitWarningPanel() { Show(objPanelWarning, false); }

}  // namespace game
