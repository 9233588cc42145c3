// The equipment manager: the five equipped slots, selecting a cell, equipping and taking off, the
// compare texts and the grid tabs.
#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"

namespace game {

namespace {

using SpriteField = engine::SpritePtr ManagerDataItem::*;
using M = ManagerDataItem;
// Rows are kinds 1 to 4 and columns grades 1 to 5, each less 1. The saved grade is the column
// number plus 1, so reordering entries would change which picture a saved piece gets.
const SpriteField kAccessorySprites[4][5] = {
    {&M::nhanThuong, &M::nhanBac, &M::nhanVang, &M::nhanBachLong, &M::nhanPhuongHoang},
    {&M::vongCoThuong, &M::vongCoBac, &M::vongCoVang, &M::vongCoBachLong, &M::vongCoPhuongHoang},
    {&M::daiLungThuong, &M::daiLungBac, &M::daiLungVang, &M::daiLungBachLong, &M::daiLungPhuongHoang},
    {&M::kinhThuong, &M::kinhBac, &M::kinhVang, &M::kinhBachLong, &M::kinhPhuongHoang},
};
// Same layout for weapons, which have two grades for each of the four kinds.
const SpriteField kWeaponSprites[4][2] = {
    {&M::kiemTrang, &M::kiemLuc},
    {&M::chuyTrang, &M::chuyLuc},
    {&M::gayTrang, &M::gayLuc},
    {&M::hammerTrang, &M::hammerLuc},
};

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

// A missing label or text that is not a number gives 0, and a fraction is dropped.
int LevelOf(const engine::Text* text) {
  if (!text) return 0;
  std::optional<float> v = engine::ParseGeneral(text->text());
  return v ? static_cast<int>(*v) : 0;
}

// Both the cell and its caption may be missing, so callers need not test either.
void SetSelectCaption(ItemInventory* cell, const char* caption) {
  if (!cell) return;
  if (engine::Text* t = cell->SelectCaption()) t->SetText(caption);
}

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& obj) {
  return obj ? obj->GetComponent<engine::Button>() : nullptr;
}

// The unsigned char parameter matters: std::tolower has undefined behaviour for negative values,
// which a plain char can hold for bytes above 127.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Also asks about the parents, so an icon that is on inside a closed panel does not count as
// visible.
bool Visible(const engine::Ref<engine::UIImage>& icon) { return icon && icon->gameObject().activeInHierarchy(); }

}  // namespace

engine::Text* ItemInventory::SelectCaption() const {
  // The caption is the text on the first child of the Select button, so the order of that button's
  // children matters.
  if (!obj_Btn_Select || obj_Btn_Select->children().empty()) return nullptr;
  return obj_Btn_Select->children()[0]->GetComponent<engine::Text>();
}

// ---- lookups ----

ManagerDataItem::InfoEquipHero ManagerDataItem::GetStringEquipHero(int indexType) {
  // Each accessory kind has its own pair of keys, a grade key and a level key, so one piece of
  // every kind can be worn at once.
  static const char* keys[4][2] = {{"TypeNhanHero", "LevelNhanHero"},
                                   {"TypeVongCoHero", "LevelVongCoHero"},
                                   {"TypeDaiLungHero", "LevelDaiLungHero"},
                                   {"TypeKinhHero", "LevelKinhHero"}};
  // The answer is kept in a field and returned as a copy. An index outside 1 to 4 leaves the field
  // alone and returns the previous answer; the other lookups below behave the same way.
  if (indexType >= 1 && indexType <= 4) infoEquipHero = {keys[indexType - 1][0], keys[indexType - 1][1]};
  return infoEquipHero;
}

ManagerDataItem::InfoEquipHero ManagerDataItem::GetStringEquipHeroVuKhi(int indexType) {
  // The pair is the same for all four kinds because only one weapon is worn. Its grade has a third
  // key, TypeSmallVuKhiHero, which is not part of this answer.
  if (indexType >= 1 && indexType <= 4) infoEquipHero = {"TypeVuKhiHero", "LevelVuKhiHero"};
  return infoEquipHero;
}

ManagerDataItem::InfoEquip ManagerDataItem::GetSpriteEquip(int indexType, int indexStt) {
  // Both numbers are tested before they index the table. The answer joins the picture with the
  // stem from which the store keys of that piece are built.
  if (indexType >= 1 && indexType <= 4 && indexStt >= 1 && indexStt <= 5)
    infoEquip = {this->*kAccessorySprites[indexType - 1][indexStt - 1], AccessoryStem(indexType, indexStt)};
  return infoEquip;
}

ManagerDataItem::InfoEquip ManagerDataItem::GetSpriteEquipVuKhi(int indexType, int indexStt) {
  if (indexType >= 1 && indexType <= 4 && indexStt >= 1 && indexStt <= 2)
    infoEquip = {this->*kWeaponSprites[indexType - 1][indexStt - 1], WeaponStem(indexType, indexStt)};
  return infoEquip;
}

ManagerDataItem::ImageRef ManagerDataItem::GetImageEquip(int type) {
  // Slots 1 to 4 are the accessory kinds and 5 is the weapon. GetTextQuip uses the same numbers,
  // so an icon and its label are found with one index.
  const ImageRef* slots[5] = {&igEquipNhan, &igEquipVongCo, &igEquipDaiLung, &igEquipKinh, &igEquipVuKhi};
  if (type >= 1 && type <= 5) igEquip = *slots[type - 1];
  return igEquip;
}

ManagerDataItem::TextRef ManagerDataItem::GetTextQuip(int type) {
  const TextRef* slots[5] = {&textLevelEquipNhan, &textLevelEquipVongCo, &textLevelEquipDaiLung,
                             &textLevelEquipKinh, &textLevelEquipVuKhi};
  if (type >= 1 && type <= 5) textLevelEquip = *slots[type - 1];
  return textLevelEquip;
}

void ManagerDataItem::ShowIcon(engine::UIImage* icon, const engine::SpritePtr& sprite) {
  if (!icon) return;
  icon->SetSprite(sprite);
  // The fixed size must come after this call, which would otherwise leave the icon at the size of
  // its picture. Every icon thus ends at 91 by 91.
  icon->SetNativeSize();
  if (auto* rect = icon->gameObject().GetComponent<engine::RectTransform>()) rect->SetSize({91, 91});
  icon->gameObject().SetActive(true);
}

// The clamp keeps the returned reference valid for any number: 0 uses the flag of kind 1 and 9
// that of kind 4.
bool& ManagerDataItem::FirstStartFlag(int kind) {
  bool* flags[4] = {&isFirstStart_type1, &isFirstStart_type2, &isFirstStart_type3, &isFirstStart_type4};
  return *flags[std::clamp(kind, 1, 4) - 1];
}

// The reverse of GetSpriteEquip: it tries the grades from 1 up and compares pictures. The grades
// of a kind therefore need different pictures, or the lowest match wins. 0 means no picture or no
// match.
int ManagerDataItem::GradeOfSprite(int kind, const engine::SpritePtr& sprite) {
  if (kind < 1 || kind > 4 || !sprite) return 0;
  for (int g = 1; g <= kAccessoryGrades; ++g)
    if (GetSpriteEquip(kind, g).spriteEquip == sprite) return g;
  return 0;
}

// ---- compare texts ----

void ManagerDataItem::Set_Plus_Default() {
  // Clears all five compare texts, so that values from the previous selection do not stay beside
  // the new ones.
  for (const TextRef* t : {&plus_Hp_Info, &plus_Atk_Info, &plus_Def_Info, &plus_Crit_Info, &plus_Speed_Info})
    if (*t) (*t)->SetText("");
}

// The type picks the text in this order: health, attack, defence, critical, speed. Other numbers
// are ignored.
void ManagerDataItem::Set_Plus_Euip(int type, const std::string& value) {
  const TextRef* t[5] = {&plus_Hp_Info, &plus_Atk_Info, &plus_Def_Info, &plus_Crit_Info, &plus_Speed_Info};
  if (type >= 1 && type <= 5 && *t[type - 1]) (*t[type - 1])->SetText(value);
}

// Turns off the light of every cell of the kind and resets its caption. Callers light the chosen
// cell afterwards; the other way round its light would go out again.
void ManagerDataItem::Delete_Light_Selected(int type) {
  if (CellList* list = type >= 1 && type <= 4 ? GetList(type) : nullptr)
    for (const CellRef& c : *list)
      if (c) {
        SetSelectCaption(c.get(), "Select");
        Show(c->light_Selected, false);
      }
}

void ManagerDataItem::Delete_Light_Selected_Vukhi() {
  for (const CellRef& c : ListVuKhi)
    if (c) {
      SetSelectCaption(c.get(), "Select");
      Show(c->light_Selected, false);
    }
}

// Clears the worn mark on the whole kind, so that at most one cell carries it once the caller has
// marked the new piece.
void ManagerDataItem::Delete_Text_Selected(int type) {
  if (CellList* list = type >= 1 && type <= 4 ? GetList(type) : nullptr)
    for (const CellRef& c : *list)
      if (c) Show(c->text_Selected, false);
}

void ManagerDataItem::Delete_Text_Selected_Vukhi() {
  for (const CellRef& c : ListVuKhi)
    if (c) Show(c->text_Selected, false);
}

void ManagerDataItem::ExitPanelEquip() {
  for (const ObjRef* o : {&objPanelEquip, &objEquipped, &btnUnEquip, &objEquip, &btnEquip}) Show(*o, false);
}

// Only the cell is used. It is hidden rather than destroyed, so the blacksmith can show it again
// when the slot is emptied.
void ManagerDataItem::DeleteBtnItemVuKhi(int, const std::string&, const std::string&, ItemInventory* objBtn) {
  ExitPanelEquip();
  if (objBtn) objBtn->gameObject().SetActive(false);
}

// ---- restores ----

void ManagerDataItem::CheckEquip(int indexType, const CellList& list) {
  engine::Prefs& prefs = PlayerPrefs();
  InfoEquipHero keys = GetStringEquipHero(indexType);
  int grade = prefs.GetInt(keys.type);
  // Grade 0 is what taking a piece off writes, so it means that nothing is worn and the slot is
  // left alone.
  if (grade < 1 || grade > 5) return;
  int level = prefs.GetInt(keys.level);
  ShowIcon(GetImageEquip(indexType).get(), GetSpriteEquip(indexType, grade).spriteEquip);
  if (TextRef label = GetTextQuip(indexType)) label->SetText(std::to_string(level));
  // Grid cells carry the same identity text, which is how the worn piece's cell is recognised.
  const std::string worn = Identity(indexType, grade, level);
  for (const CellRef& c : list) {
    if (!c || c->stringValue != worn) continue;
    SetSelectCaption(c.get(), "Selected");
    Show(c->text_Selected, true);
    bool& first = FirstStartFlag(indexType);
    if (!first) {
      // On the first restore only, the piece goes through SetEquip in full, which also binds the
      // cell's Select button to taking it off. The flag is set before the call, so later restores
      // only redraw.
      first = true;
      SetEquip(indexType, c->ig.get(), c->textLevel.get(), c.get(), true, c->stringValue);
    }
    // One worn piece marks one cell, even if several cells carry the same identity.
    return;
  }
}

void ManagerDataItem::CheckEquipVuKhi(int) {
  engine::Prefs& prefs = PlayerPrefs();
  int kind = prefs.GetInt("TypeVuKhiHero");
  // For the weapon the kind key is the one that says whether anything is worn.
  if (kind <= 0) return;
  int grade = prefs.GetInt("TypeSmallVuKhiHero");
  int level = prefs.GetInt("LevelVuKhiHero");
  const std::string worn = Identity(kind, grade, level);
  ShowIcon(igEquipVuKhi.get(), GetSpriteEquipVuKhi(kind, grade).spriteEquip);
  // The slot icon's parent may itself be a cell. Giving it the worn identity makes the slot
  // describe the weapon it shows.
  if (igEquipVuKhi && igEquipVuKhi->gameObject().parent())
    if (auto* slotCell = igEquipVuKhi->gameObject().parent()->GetComponent<ItemInventory>())
      slotCell->stringValue = worn;
  if (textLevelEquipVuKhi) textLevelEquipVuKhi->SetText(std::to_string(level));
  for (const CellRef& c : ListVuKhi) {
    if (!c || c->stringValue != worn) continue;
    Show(c->obj_Sell_Select, false);
    SetSelectCaption(c.get(), "Selected");
    Show(c->text_Selected, true);
    // Same first-restore rule as in CheckEquip, with one flag for all weapons because they share
    // one slot.
    if (!isFirstStart_VuKhi) {
      isFirstStart_VuKhi = true;
      SetEquipVuKhi(c->stringValue, c->ig.get(), c->textLevel.get(), c.get());
    }
    return;
  }
}

// ---- selection ----

void ManagerDataItem::BtnEquip(int indexType, engine::UIImage* ig, engine::Text* textLevel, ItemInventory* objBtn,
                               bool, const std::string& stringValue) {
  // Selecting changes nothing that is worn. It fills the compare texts, opens the cell's Sell and
  // Select buttons, and binds them to this cell.
  Sound(&MusicManager::Select_Item);
  // The list is found from the kind in the identity text, and a kind outside 1 to 4 has no list to
  // close.
  const int k = ParseIdentity(stringValue).kind;
  if (CellList* list = k >= 1 && k <= 4 ? GetList(k) : nullptr)
    for (const CellRef& c : *list)
      if (c && c->gameObject().activeInHierarchy()) Show(c->obj_Sell_Select, false);
  Set_Plus_Default();
  if (objBtn) {
    // Kinds 1 and 2 fill only the health text. Kinds 3 and 4 fill defence from the first info text
    // and critical from the second.
    if (k == 1 || k == 2) {
      if (objBtn->text_Info1) Set_Plus_Euip(1, objBtn->text_Info1->text());
    } else if (k == 3 || k == 4) {
      if (objBtn->text_Info1) Set_Plus_Euip(3, objBtn->text_Info1->text());
      if (objBtn->text_Info2) Set_Plus_Euip(4, objBtn->text_Info2->text());
    }
    SetSelectCaption(objBtn, "Select");
    Show(objBtn->obj_Sell_Select, true);
  }
  // The selection's buttons act on this cell only (earlier bindings go).
  engine::Ref<engine::UIImage> igRef = ig;
  engine::Ref<engine::Text> levelRef = textLevel;
  // The listeners run at a later press, so they hold references of their own and test the cell
  // before using it.
  CellRef cell = objBtn;
  std::string value = stringValue;
  if (objBtn) {
    if (engine::Button* select = ButtonOf(objBtn->obj_Btn_Select))
      select->onClick.SetListener([this, indexType, igRef, levelRef, cell, value] {
        if (cell) SetEquip(indexType, igRef.get(), levelRef.get(), cell.get(), true, value);
      });
    if (engine::Button* sell = ButtonOf(objBtn->obj_Btn_Sell))
      sell->onClick.SetListener([this, cell, levelRef] {
        if (cell) Show_PopUp_Sell(1, cell->ig.get(), levelRef.get());
      });
  }
  // The sell pop-up is shared by all cells, so its buttons are bound again at each selection;
  // otherwise OK would act on an earlier cell. The first argument of Sell is true for accessories
  // and false for weapons.
  if (btn_Ok_Sell_PopUp)
    btn_Ok_Sell_PopUp->onClick.SetListener([this, cell, value, levelRef, igRef] {
      if (cell) Sell(true, value, levelRef.get(), cell.get(), igRef.get());
      Show_PopUp_Sell(0, nullptr, nullptr);
    });
  if (btn_Cancel_Sell_PopUp)
    btn_Cancel_Sell_PopUp->onClick.SetListener([this] { Show_PopUp_Sell(0, nullptr, nullptr); });
  // Clears the lights of the whole kind first, so only the cell pressed last stays lit.
  Delete_Light_Selected(indexType);
  if (objBtn) Show(objBtn->light_Selected, true);
}

void ManagerDataItem::BtnEquipVuKhi(const std::string& stringValue, engine::UIImage* ig, engine::Text* textLevel,
                                    ItemInventory* objBtn) {
  Sound(&MusicManager::MacDo);
  // Weapons live in one list whatever their kind, so no lookup by kind is needed.
  for (const CellRef& c : ListVuKhi)
    if (c && c->gameObject().activeInHierarchy()) Show(c->obj_Sell_Select, false);
  Set_Plus_Default();
  if (objBtn) {
    // A weapon fills the attack text from its first info text and the speed text from its second.
    if (objBtn->text_Info1) Set_Plus_Euip(2, objBtn->text_Info1->text());
    if (objBtn->text_Info2) Set_Plus_Euip(5, objBtn->text_Info2->text());
    SetSelectCaption(objBtn, "Select");
    Show(objBtn->obj_Sell_Select, true);
  }
  engine::Ref<engine::UIImage> igRef = ig;
  engine::Ref<engine::Text> levelRef = textLevel;
  CellRef cell = objBtn;
  std::string value = stringValue;
  if (objBtn) {
    if (engine::Button* select = ButtonOf(objBtn->obj_Btn_Select))
      select->onClick.SetListener([this, igRef, levelRef, cell, value] {
        if (cell) SetEquipVuKhi(value, igRef.get(), levelRef.get(), cell.get());
      });
    if (engine::Button* sell = ButtonOf(objBtn->obj_Btn_Sell))
      sell->onClick.SetListener([this, cell, levelRef] {
        if (cell) Show_PopUp_Sell(1, cell->ig.get(), levelRef.get());
      });
  }
  // Binds the same shared pop-up as BtnEquip, replacing whatever an accessory selection had put
  // there.
  if (btn_Ok_Sell_PopUp)
    btn_Ok_Sell_PopUp->onClick.SetListener([this, cell, value, levelRef, igRef] {
      if (cell) Sell(false, value, levelRef.get(), cell.get(), igRef.get());
      Show_PopUp_Sell(0, nullptr, nullptr);
    });
  if (btn_Cancel_Sell_PopUp)
    btn_Cancel_Sell_PopUp->onClick.SetListener([this] { Show_PopUp_Sell(0, nullptr, nullptr); });
  Delete_Light_Selected_Vukhi();
  if (objBtn) Show(objBtn->light_Selected, true);
}

// ---- accessories on and off ----

void ManagerDataItem::SetEquip(int indexType, engine::UIImage* ig, engine::Text* textLevel, ItemInventory* objBtn,
                               bool, const std::string&) {
  // Wears an accessory: takes off the old one, writes the new grade and level, redraws the slot,
  // and turns the cell's Select button into a take-off button.
  if (indexType < 1 || indexType > 4) return;
  engine::Prefs& prefs = PlayerPrefs();
  // 1-2.
  Set_Plus_Default();
  ImageRef slotIcon = GetImageEquip(indexType);
  TextRef slotLabel = GetTextQuip(indexType);
  // The old piece must go before the new keys are written, because taking it off sets the same two
  // keys to 0. The last argument is false so that the cell is not selected again on the way.
  if (Visible(slotIcon)) BtnEquipped(indexType, slotIcon.get(), slotLabel.get(), false, "", objBtn, false);
  // 3-4.
  int grade = GradeOfSprite(indexType, ig ? ig->sprite() : nullptr);
  if (grade != 0) indexIg = grade;
  // The level is the number shown on the cell.
  indexLevel = LevelOf(textLevel);
  InfoEquipHero keys = GetStringEquipHero(indexType);
  prefs.SetInt(keys.type, indexIg);
  prefs.Save();
  prefs.SetInt(keys.level, indexLevel);
  prefs.Save();
  // 5-7.
  if (slotLabel) slotLabel->SetText(std::to_string(prefs.GetInt(keys.level)));
  // All marks of the kind go first; the new cell's mark is set below.
  Delete_Text_Selected(indexType);
  ShowIcon(slotIcon.get(), GetSpriteEquip(indexType, indexIg).spriteEquip);
  // 8.
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Caculator_Info();
  // 9-10.
  if (objBtn) {
    SetSelectCaption(objBtn, "Selected");
    Show(objBtn->text_Selected, true);
  }
  ManagerMenu* menu = ManagerMenu::Instance.get();
  // The event is sent only while the inventory panel is open, so restoring the worn pieces with
  // that panel closed does not count as a press.
  if (menu && menu->inventoryPanel && menu->inventoryPanel->activeSelf() && objBtn && objBtn->text_Name)
    Track(&TrackingManager::EVENT_SHOP_CHARACTER_POPUP_MAIN, std::string(), std::string(), std::string(),
          std::string(), "click_equiped_" + Lower(objBtn->text_Name->text()));
  // 11. Select now takes the piece off (and selects it again).
  if (objBtn)
    if (engine::Button* select = ButtonOf(objBtn->obj_Btn_Select)) {
      CellRef cell = objBtn;
      // Select now alternates: this binding takes the piece off, BtnEquipped then selects the cell
      // again, and BtnEquip binds the button back to SetEquip.
      select->onClick.SetListener([this, indexType, slotIcon, slotLabel, cell] {
        if (cell) BtnEquipped(indexType, slotIcon.get(), slotLabel.get(), false, "", cell.get(), true);
      });
    }
}

void ManagerDataItem::BtnEquipped(int indexType, engine::UIImage* ig, engine::Text* textLevel, bool,
                                  const std::string&, ItemInventory* objBtn, bool btnEquip) {
  Sound(&MusicManager::Select_Item);
  Set_Plus_Default();
  // The slot counts as occupied only if its picture is one of this kind's. Otherwise nothing is
  // written.
  if (GradeOfSprite(indexType, ig ? ig->sprite() : nullptr) == 0) return;
  PlusBtnItem(indexType, "", "", ig, textLevel);
  // Used for a press on Select: the cell stays selected after its piece comes off. SetEquip passes
  // false because it is about to wear another piece.
  if (btnEquip && objBtn)
    BtnEquip(indexType, ig, objBtn->textLevel.get(), objBtn, false, objBtn->stringValue);
}

void ManagerDataItem::PlusBtnItem(int indexType, const std::string&, const std::string&, engine::UIImage* ig,
                                  engine::Text* textLevel) {
  engine::Prefs& prefs = PlayerPrefs();
  InfoEquipHero keys = GetStringEquipHero(indexType);
  // Grade 0 marks the slot as empty for CheckEquip. The stored number of copies is not touched, so
  // the piece stays owned.
  prefs.SetInt(keys.type, 0);
  prefs.Save();
  prefs.SetInt(keys.level, 0);
  prefs.Save();
  if (ig) ig->gameObject().SetActive(false);
  if (textLevel) textLevel->SetText("");
  // Runs after the keys are cleared, so the figures are worked out without the piece.
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Caculator_Info();
  ExitPanelEquip();
}

// ---- the weapon on and off ----

void ManagerDataItem::SetEquipVuKhi(const std::string& stringValue, engine::UIImage*, engine::Text* textLevel,
                                    ItemInventory* objBtn) {
  engine::Prefs& prefs = PlayerPrefs();
  Set_Plus_Default();
  // Kind and grade come from the identity text, so the icon parameter is not needed; only the
  // level is read from the label.
  const PieceId piece = ParseIdentity(stringValue);
  if (piece.kind < 1 || piece.kind > 4) return;
  // This has to come before the writes below, since it sets the kind and level keys to 0. It also
  // selects the cell and binds Select to equipping, which the binding at the end replaces.
  if (Visible(igEquipVuKhi))
    BtnEquippedVuKhi(stringValue, igEquipVuKhi.get(), textLevelEquipVuKhi.get(), false, objBtn);
  int level = LevelOf(textLevel);
  if (igEquipVuKhi && igEquipVuKhi->gameObject().parent())
    if (auto* slotCell = igEquipVuKhi->gameObject().parent()->GetComponent<ItemInventory>())
      slotCell->stringValue = stringValue;
  // Three keys describe the worn weapon: kind, level and grade. Attempt compares all three to
  // decide whether an upgraded weapon is the worn one.
  prefs.SetInt("TypeVuKhiHero", piece.kind);
  prefs.Save();
  prefs.SetInt("LevelVuKhiHero", level);
  prefs.Save();
  prefs.SetInt("TypeSmallVuKhiHero", piece.grade);
  prefs.Save();
  if (textLevelEquipVuKhi) textLevelEquipVuKhi->SetText(std::to_string(prefs.GetInt("LevelVuKhiHero")));
  ShowIcon(igEquipVuKhi.get(), GetSpriteEquipVuKhi(piece.kind, piece.grade).spriteEquip);
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Caculator_Info();
  // Only one weapon can be worn, so the mark is cleared on every weapon cell before the new one is
  // marked.
  Delete_Text_Selected_Vukhi();
  if (objBtn) {
    SetSelectCaption(objBtn, "Selected");
    Show(objBtn->text_Selected, true);
    if (objBtn->text_Name)
      Track(&TrackingManager::EVENT_SHOP_CHARACTER_POPUP_MAIN, std::string(), std::string(), std::string(),
            std::string(), "click_equiped_" + Lower(objBtn->text_Name->text()));
    if (engine::Button* select = ButtonOf(objBtn->obj_Btn_Select)) {
      CellRef cell = objBtn;
      std::string value = stringValue;
      // Looks up the slot's icon and label at the press. BtnEquippedVuKhi then selects the cell
      // again, which turns Select back into equipping.
      select->onClick.SetListener([this, value, cell] {
        if (cell) BtnEquippedVuKhi(value, igEquipVuKhi.get(), textLevelEquipVuKhi.get(), false, cell.get());
      });
    }
  }
}

void ManagerDataItem::BtnEquippedVuKhi(const std::string&, engine::UIImage* ig, engine::Text* textLevel, bool,
                                       ItemInventory* objBtn) {
  Sound(&MusicManager::ThaoDo);
  // With no weapon worn there is nothing to take off, and the cell's selection stays as it is.
  if (PlayerPrefs().GetInt("TypeVuKhiHero") == 0) return;
  SetSelectCaption(objBtn, "Select");
  PlusBtnItemVuKhi(0, "", "", ig, textLevel);
  // Selecting the cell again fills the compare texts and binds its buttons, so the weapon can be
  // put back on at once.
  if (objBtn) BtnEquipVuKhi(objBtn->stringValue, ig, objBtn->textLevel.get(), objBtn);
}

void ManagerDataItem::PlusBtnItemVuKhi(int, const std::string&, const std::string&, engine::UIImage* ig,
                                       engine::Text* textLevel) {
  engine::Prefs& prefs = PlayerPrefs();
  // Kind 0 alone means that no weapon is worn, so the grade key can keep its old value.
  prefs.SetInt("TypeVuKhiHero", 0);
  prefs.Save();
  prefs.SetInt("LevelVuKhiHero", 0);
  prefs.Save();
  if (ig) ig->gameObject().SetActive(false);
  if (textLevel) textLevel->SetText("");
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Caculator_Info();
  ExitPanelEquip();
}

// ---- tabs ----

void ManagerDataItem::GetObjItemBtn(int indexType) {
  // Marks and scroll views share one order, 1 to 4 for the accessories and 5 for the weapons, so a
  // tab's number picks both.
  const ObjRef* marks[5] = {&objIgNhan, &objIgVongCo, &objIgDaiLung, &objIgKinh, &objIgVuKhi};
  const ObjRef* views[5] = {&objScrollNhan, &objScrollVongCo, &objScrollDaiLung, &objScrollKinh, &objScrollVuKhi};
  for (int i = 0; i < 5; ++i) {
    Show(*marks[i], false);
    Show(*views[i], false);
  }
  // Everything is hidden by now, so a number outside 1 to 5 closes all tabs.
  if (indexType < 1 || indexType > 5) return;
  Show(*marks[indexType - 1], true);
  Show(*views[indexType - 1], true);
}

// ---- the cell's press ----

void ItemInventory::AddItem() {
  // One press handler serves every cell. The flags decide between putting a piece into the
  // blacksmith and selecting it in the inventory, and the weapon flag for the blacksmith counts
  // only together with isUpgrade.
  ManagerDataItem* m = ManagerDataItem::Instance.get();
  if (!m) return;
  if (isUpgrade && isUpgrade_VuKhi) {
    m->Set_Upgrade_Type(2);
    // Hides the accessory side's stone button while a weapon is worked on; the accessory branch
    // does the reverse. RemovedItem brings the hidden one back.
    m->Dis_Stone_Item();
    m->Check_Stone_Store_VuKhi();
    m->SetEquipUpgrade_VuKhi(stringValue, ig.get(), textLevel.get(), this);
  } else if (isUpgrade) {
    m->Set_Upgrade_Type(1);
    m->Dis_Stone_Weapon();
    m->Check_Stone_Store_Item();
    m->SetEquipUpgrade(indexType, ig.get(), textLevel.get(), this);
  } else if (isVuKhi) {
    m->BtnEquipVuKhi(stringValue, ig.get(), textLevel.get(), this);
  } else {
    m->BtnEquip(indexType, ig.get(), textLevel.get(), this, true, stringValue);
  }
}

void ItemInventory::RemovedItem() {
  ManagerDataItem* m = ManagerDataItem::Instance.get();
  // No piece may leave the slot while a result is being shown, because ResultSequence still draws
  // that slot.
  if (!m || !isUpgrade || m->AttemptRunning()) return;
  m->Set_Upgrade_Type(0);
  if (isUpgrade_VuKhi) {
    m->BtnEquippedUpgrade_VuKhi(ig.get(), textLevel.get());
    // Emptying the weapon slot already refreshes its own stone button, so only the other side's
    // button, hidden by AddItem, is left to restore.
    m->Check_Stone_Store_Item();
  } else {
    m->BtnEquippedUpgrade(ig.get(), textLevel.get());
    m->Check_Stone_Store_VuKhi();
  }
}

}  // namespace game
