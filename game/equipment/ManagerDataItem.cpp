// The equipment manager: counts, the grids built from them, the rebuild after every change, the sale.
#include "game/equipment/ManagerDataItem.h"

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerUpgrade.h"
#include "game/menu/SavedKeys.h"

namespace game {

namespace {

int Count(const std::string& stem, int level) { return PlayerPrefs().GetInt(CountKey(stem, level)); }

// An unset reference is skipped, so a cell template may leave out its optional parts.
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

/// The level a label shows (0 when it shows none).
int LevelOf(const engine::Text* text) {
  if (!text) return 0;
  // The parsed number is cut to a whole level, so the label "7" gives 7, while text that does not
  // parse gives 0. The sale reads 0 as a level like any other and stops if no copies are stored
  // under it.
  std::optional<float> v = engine::ParseGeneral(text->text());
  return v ? static_cast<int>(*v) : 0;
}

// Children are found by position, so their order in the cell template matters. Too few children
// gives null, which the fills test for; the index itself must not be negative.
engine::Text* ChildText(engine::GameObject& cell, int index) {
  if (index >= static_cast<int>(cell.children().size())) return nullptr;
  return cell.children()[index]->GetComponent<engine::Text>();
}

engine::UIImage* ChildImage(engine::GameObject& cell, int index) {
  if (index >= static_cast<int>(cell.children().size())) return nullptr;
  return cell.children()[index]->GetComponent<engine::UIImage>();
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

// The row is zero-based. A row outside the table gives null, and the caller then leaves the text
// as the template had it.
template <class T>
const T* RowOf(const std::vector<T>& rows, int row) {
  return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[row] : nullptr;
}

// One pointer to member per grade, so that a fill can pick its table with grade - 1 instead of a
// switch over grades. The order inside each list is what ties a grade to its table, and the five
// entries must cover every grade the fill loops visit.
template <class T>
using GradeLists = std::array<std::vector<T> Inventory::*, 5>;
const GradeLists<Inventory::InfoNhan> kRings = {&Inventory::NhanThuong, &Inventory::NhanBac, &Inventory::NhanVang,
                                                &Inventory::NhanBachLong, &Inventory::NhanPhuongHoang};
const GradeLists<Inventory::InfoVongCo> kNecklaces = {&Inventory::VongCoThuong, &Inventory::VongCoBac,
                                                      &Inventory::VongCoVang, &Inventory::VongCoBachLong,
                                                      &Inventory::VongCoPhuongHoang};
const GradeLists<Inventory::InfoDaiLung> kBelts = {&Inventory::DaiLungThuong, &Inventory::DaiLungBac,
                                                   &Inventory::DaiLungVang, &Inventory::DaiLungBachLong,
                                                   &Inventory::DaiLungPhuongHoang};
const GradeLists<Inventory::InfoKinh> kGlasses = {&Inventory::KinhThuong, &Inventory::KinhBac, &Inventory::KinhVang,
                                                  &Inventory::KinhBachLong, &Inventory::KinhPhuongHoang};

}  // namespace

void ManagerDataItem::OnCreate() { Instance = this; }

// The grids are built before the blacksmith is restored, the same order that Set_Reset keeps. The
// weapon slot is tested first, so with both slots stored the weapon side is shown, and with
// neither no side is chosen here.
void ManagerDataItem::OnStart() {
  SetBegine();
  RestoreBlacksmith();
  // A slot kept from the last visit shows on its side when the blacksmith opens.
  if (PlayerPrefs().GetInt("TypeVuKhiUpgrade") != 0)
    Set_Upgrade_Type(2);
  else if (PlayerPrefs().GetInt("TypeItemUpgrade") != 0)
    Set_Upgrade_Type(1);
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Caculator_Info();
}

// ---- counting ----

int ManagerDataItem::ThongKe(int indexType) {
  // The sum is kept in a member, so it must start from zero on every call; it still holds the last
  // counted kind afterwards.
  amountItem = 0;
  for (int level = 1; level <= kPieceLevels; ++level)
    for (int grade = 1; grade <= kAccessoryGrades; ++grade) {
      indexItem = CountKey(AccessoryStem(indexType, grade), level);
      int n = PlayerPrefs().GetInt(indexItem);
      // Only positive counts add up, which matches the fill: its copy loop does not run for a
      // negative count. Stored counts of 2, -1 and 3 give 5 cells here and use 5 cells there.
      if (n > 0) amountItem += n;
    }
  return amountItem;
}

// All weapon kinds are summed together because they share one grid. The sum is local, so
// amountItem keeps the accessory result.
int ManagerDataItem::ThongKeVuKhi() {
  int sum = 0;
  for (int level = 1; level <= kPieceLevels; ++level)
    for (int kind = 1; kind <= 4; ++kind)
      for (int grade = 1; grade <= kWeaponGrades; ++grade) {
        indexItem = CountKey(WeaponStem(kind, grade), level);
        int n = PlayerPrefs().GetInt(indexItem);
        if (n > 0) sum += n;
      }
  return sum;
}

// ---- building ----

void ManagerDataItem::SetBegineGift() {
  if (PlayerPrefs().GetInt("GiftItem") == 0) {
    PlayerPrefs().SetInt("GiftItem", 1);
    PlayerPrefs().Save();
  }
}

void ManagerDataItem::SetBtnItem() {
  const std::array<std::pair<ButtonRef*, ButtonRef*>, 5> tabs = {{{&btnNhan, &btnNhan_Equip},
                                                                   {&btnVongCo, &btnVongCo_Equip},
                                                                   {&btnDailung, &btnDailung_Equip},
                                                                   {&btnKinh, &btnKinh_Equip},
                                                                   {&btnVuKhi, &btnVuKhi_Equip}}};
  // The kind is captured by value, so each button keeps its own number. The row order of the table
  // above must follow the tab numbers of GetObjItemBtn: row 0 is tab 1 and row 4 is tab 5.
  for (int kind = 1; kind <= 5; ++kind)
    for (ButtonRef* b : {tabs[kind - 1].first, tabs[kind - 1].second})
      if (*b) (*b)->onClick.SetListener([this, kind] { GetObjItemBtn(kind); });
}

// Adds cells to whatever the parent already holds and leaves their contents to the fill methods.
// Passing a list in `also` appends the new cells to it in creation order.
void ManagerDataItem::MakeCells(const std::string& templ, const ObjRef& parent, int count, CellList* also,
                                bool upgrade) {
  if (!parent || templ.empty()) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* obj = world().Instantiate(templ, parent.get());
    ItemInventory* cell = obj->GetComponent<ItemInventory>();
    if (!cell) throw std::logic_error("equipment: the template '" + templ + "' has no ItemInventory");
    if (upgrade) cell->isUpgrade = true;
    if (also) also->push_back(cell);
  }
}

// Looks at direct children only and skips those without the component. The order matters, because
// the fills hand out pieces by position in this list.
ManagerDataItem::CellList ManagerDataItem::CellsOf(const ObjRef& parent) {
  CellList out;
  if (!parent) return out;
  for (const auto& child : parent->children())
    if (ItemInventory* cell = child->GetComponent<ItemInventory>()) out.push_back(cell);
  return out;
}

// For each kind the copies are counted, that many cells are made, and the list is then read back
// from the parent. The parent must therefore be empty of old cells beforehand: with 2 left over
// and 3 pieces owned the list would hold 5, and the first 3 would be filled, old ones included.
void ManagerDataItem::IntanceItem() {
  CellList* lists[4] = {&ListNhan, &ListVongCo, &ListDaiLung, &ListKinh};
  for (int kind = 1; kind <= 4; ++kind) {
    ObjRef parent = GetTransParrent(kind);
    MakeCells(GetObjItem(kind), parent, ThongKe(kind), nullptr, false);
    *lists[kind - 1] = CellsOf(parent);
    SetNoiDung(*lists[kind - 1], kind, true);
    // Runs after the fill, when the cells already carry their identity and level text.
    CheckEquip(kind, *lists[kind - 1]);
  }
}

void ManagerDataItem::SetBegine() {
  SetBegineGift();
  SetBtnItem();
  IntanceItem();
  MakeCells(objItemKiem, transParrentVuKhi, ThongKeVuKhi(), nullptr, false);
  ListVuKhi = CellsOf(transParrentVuKhi);
  SetNoiDungVuKhi(ListVuKhi, true);
  CheckEquipVuKhi(0);
  InstanceAddListUpgrade(ItemListUpgrade, transParrentUpgrade);
  InstanceAddListUpgrade_VuKhi(VuKhiListUpgrade, transParrentUpgrade_VuKhi);
}

// Walks grades, then levels, then copies, and gives each copy the next cell. With two pieces of
// grade 1 level 1, one of grade 1 level 3 and one of grade 2 level 1, cells 0 and 1 take the pair,
// cell 2 the level 3 piece and cell 3 the grade 2 piece.
void ManagerDataItem::SetNoiDung(const CellList& list, int indexType, bool inventory_Panel) {
  size_t index = 0;
  for (int grade = 1; grade <= kAccessoryGrades; ++grade) {
    const std::string stem = AccessoryStem(indexType, grade);
    for (int level = 1; level <= kPieceLevels; ++level) {
      for (int copy = 0; copy < Count(stem, level); ++copy) {
        // A list shorter than the owned copies ends the fill early; surplus cells in a longer list
        // are left untouched.
        if (index >= list.size()) return;
        ItemInventory* cell = list[index++].get();
        // A reference that is gone still uses up its copy, since the index has already moved on.
        if (!cell) continue;
        engine::GameObject& obj = cell->gameObject();
        if (engine::UIImage* icon = ChildImage(obj, 0)) icon->SetSprite(GetSpriteEquip(indexType, grade).spriteEquip);
        if (engine::Text* label = ChildText(obj, 1)) label->SetText(std::to_string(level));
        // The sale later takes kind and grade from this string but the level from the label, so
        // both must describe the same piece.
        cell->stringValue = Identity(indexType, grade, level);
        if (inventory_Panel) Show(cell->obj_Inventory, true);
        // The statistics lines of the piece's row.
        const int row = level - 1;
        // A value of 15 becomes "+15"; the crit lines add a percent sign and become "+15%".
        auto line = [](float v) { return "+" + engine::FormatGeneral(v); };
        switch (indexType) {
          case 1:
            if (const auto* r = RowOf(inventory.*kRings[grade - 1], row)) SetText(cell->text_Info1, line(r->hp));
            break;
          case 2:
            if (const auto* r = RowOf(inventory.*kNecklaces[grade - 1], row)) SetText(cell->text_Info1, line(r->hp));
            break;
          case 3:
            if (const auto* r = RowOf(inventory.*kBelts[grade - 1], row)) {
              SetText(cell->text_Info1, line(r->def));
              SetText(cell->text_Info2, line(r->crit) + "%");
            }
            break;
          case 4:
            if (const auto* r = RowOf(inventory.*kGlasses[grade - 1], row)) {
              SetText(cell->text_Info1, line(r->def));
              SetText(cell->text_Info2, line(r->crit) + "%");
            }
            break;
          default:
            break;
        }
        SetText(cell->text_Name, AccessoryName(indexType, grade));
        obj.name = (inventory_Panel ? "Item" : "SmithItem") + cell->stringValue;
        // Shown last, once icon, texts and name are set.
        obj.SetActive(true);
      }
    }
  }
}

void ManagerDataItem::SetNoiDungVuKhi(const CellList& list, bool isInventory) {
  // This order ties the kind number to its record and differs from the order of the fields in the
  // class: kind 2 reads dSongChuy and kind 3 reads dGay.
  const DDataWeapon* records[4] = {&dKiem, &dSongChuy, &dGay, &dRiuBua};
  size_t index = 0;
  for (int kind = 1; kind <= 4; ++kind)
    for (int grade = 1; grade <= kWeaponGrades; ++grade) {
      const std::string stem = WeaponStem(kind, grade);
      for (int level = 1; level <= kPieceLevels; ++level)
        for (int copy = 0; copy < Count(stem, level); ++copy) {
          if (index >= list.size()) return;
          ItemInventory* cell = list[index++].get();
          if (!cell) continue;
          engine::GameObject& obj = cell->gameObject();
          if (engine::UIImage* icon = ChildImage(obj, 0))
            icon->SetSprite(GetSpriteEquipVuKhi(kind, grade).spriteEquip);
          if (engine::Text* label = ChildText(obj, 1)) label->SetText(std::to_string(level));
          cell->stringValue = Identity(kind, grade, level);
          // Set in both the inventory and the blacksmith fill, so it tells a weapon cell from an
          // accessory cell, not which grid it is in; isUpgrade does that.
          cell->isUpgrade_VuKhi = true;
          if (isInventory) Show(cell->obj_Inventory, true);
          const int row = level - 1;
          const DDataWeapon& w = *records[kind - 1];
          // Grade 1 fills only the damage line, while grade 2 also fills the speed line. Level 5
          // reads row 4, and a level past the end of the table leaves the texts alone.
          if (grade == 1 && row < static_cast<int>(w.LevelTrang.size()))
            SetText(cell->text_Info1, "+" + engine::FormatGeneral(w.LevelTrang[row].dame));
          if (grade == 2 && row < static_cast<int>(w.LevelLuc.size())) {
            SetText(cell->text_Info1, "+" + engine::FormatGeneral(w.LevelLuc[row].dame));
            SetText(cell->text_Info2, "+" + engine::FormatGeneral(w.LevelLuc[row].speed));
          }
          SetText(cell->text_Name, WeaponName(kind, grade));
          obj.name = (isInventory ? "Weapon" : "SmithWeapon") + cell->stringValue;
          obj.SetActive(true);
        }
    }
}

// ---- the rebuild ----

void ManagerDataItem::ClearCells(CellList& list) {
  // Removed cells wait under the menu's holding node until they are destroyed; without a live menu
  // they get no parent at all.
  engine::GameObject* holding = nullptr;
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) holding = menu->trasParrent.get();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    ItemInventory* cell = it->get();
    if (!cell) continue;
    engine::GameObject& obj = cell->gameObject();
    // Out of the grid first: the destruction takes effect only at the end of the frame, and the new
    // build collects the grid's children.
    obj.SetActive(false);
    obj.transform().SetParent(holding ? &holding->transform() : nullptr, false);
    world().Destroy(&obj);
  }
  list.clear();
}

// Everything is rebuilt from the store, so a changed count must be written before this call. Cells
// from before the call are out of the grids and about to be destroyed, so callers should not keep
// them.
void ManagerDataItem::Set_Reset() {
  ClearCells(ItemListUpgrade);
  ClearCells(VuKhiListUpgrade);
  ClearCells(ListNhan);
  ClearCells(ListVongCo);
  ClearCells(ListDaiLung);
  ClearCells(ListKinh);
  // Whatever else the grid parents hold goes too, so that each holds only the cells of the new build.
  for (ObjRef* parent : {&transParrentUpgrade, &transParrentUpgrade_VuKhi, &transParrentNhan, &transParrentVongCo,
                         &transParrentDaiLung, &transParrentKinh, &transParrentVuKhi}) {
    // The children are read afresh, which also catches cells no list holds any more, such as the
    // weapon cell that Sell takes out of ListVuKhi.
    CellList rest = CellsOf(*parent);
    ClearCells(rest);
  }
  for (CellList* l : {&ListUpgrade_Nhan, &ListUpgrade_VongCo, &ListUpgrade_DaiLung, &ListUpgrade_Kinh,
                      &ListUpgrade_VuKhi})
    ClearCells(*l);
  ClearCells(ListVuKhi);
  SetBegine();
  RestoreBlacksmith();
}

// ---- lookups ----

const std::string& ManagerDataItem::GetObjItem(int indexType) {
  // A kind outside 1..4 returns the previous result. The reference points at a shared member that
  // the next template lookup overwrites, weapon lookups included.
  const std::string* t[4] = {&objItemNhan, &objItemVongCo, &objItemDaiLung, &objItemKinh};
  if (indexType >= 1 && indexType <= 4) objItemCurrent = *t[indexType - 1];
  return objItemCurrent;
}

const std::string& ManagerDataItem::GetObjItemVuKhi(int indexType) {
  const std::string* t[4] = {&objItemKiem, &objItemChuy, &objItemGay, &objItemHammer};
  if (indexType >= 1 && indexType <= 4) objItemCurrent = *t[indexType - 1];
  return objItemCurrent;
}

ManagerDataItem::ObjRef ManagerDataItem::GetTransParrent(int indexType) {
  const ObjRef* t[4] = {&transParrentNhan, &transParrentVongCo, &transParrentDaiLung, &transParrentKinh};
  if (indexType >= 1 && indexType <= 4) transParrentCurrent = *t[indexType - 1];
  return transParrentCurrent;
}

// Every weapon kind has the same grid; the result goes into the member that the accessory lookup
// also uses.
ManagerDataItem::ObjRef ManagerDataItem::GetTransParrentVuKhi(int indexType) {
  if (indexType >= 1 && indexType <= 4) transParrentCurrent = transParrentVuKhi;
  return transParrentCurrent;
}

// Returns the manager's own list, not a copy, so changes through the pointer reach the grid's
// list. It is null if no valid kind has been asked for yet.
ManagerDataItem::CellList* ManagerDataItem::GetList(int indexType) {
  CellList* t[5] = {&ListNhan, &ListVongCo, &ListDaiLung, &ListKinh, &ListVuKhi};
  if (indexType >= 1 && indexType <= 5) listCurrent = t[indexType - 1];
  return listCurrent;
}

// ---- the sale ----

void ManagerDataItem::Show_PopUp_Sell(int type, engine::UIImage* ig, engine::Text* level) {
  if (type != 1) {
    Show(obj_PopUp_Sell, false);
    return;
  }
  // Icon and level are copied separately, and each keeps its earlier content when its source or
  // target is absent.
  if (ig_Sprite && ig) ig_Sprite->SetSprite(ig->sprite());
  if (level_Text_PopUp && level) level_Text_PopUp->SetText(level->text());
  Show(obj_PopUp_Sell, true);
}

void ManagerDataItem::Sell(bool isItem, const std::string& stringValue, engine::Text* textLevel,
                           ItemInventory* objBtn, engine::UIImage* ig) {
  const PieceId piece = ParseIdentity(stringValue);
  const int level = LevelOf(textLevel);
  const std::string stem = isItem ? AccessoryStem(piece.kind, piece.grade) : WeaponStem(piece.kind, piece.grade);
  // A cell left over from an earlier build whose copy is gone sells nothing.
  if (stem.empty() || Count(stem, level) <= 0) return;
  // 1-3.
  Set_Plus_Default();
  // Kept in the member as well, where the comparisons with the worn level below read it.
  indexLevel = level;
  if (ManagerMenu* menu = ManagerMenu::Instance.get())
    menu->Set_Coin(1, 1000);
  else
    TrackingManager::CalculateCoin(1000, true);
  engine::Prefs& prefs = PlayerPrefs();
  // 4. A copy of the worn piece: it comes off first.
  if (isItem) {
    // The match is by grade and level, not by cell. With two copies of the worn ring, selling
    // either one takes the ring off, even though one copy remains.
    InfoEquipHero keys = GetStringEquipHero(piece.kind);
    if (piece.grade == prefs.GetInt(keys.type) && indexLevel == prefs.GetInt(keys.level))
      BtnEquipped(piece.kind, GetImageEquip(piece.kind).get(), GetTextQuip(piece.kind).get(), false, "", objBtn,
                  true);
  } else {
    // The sold cell leaves the list whether or not the weapon is worn. It stays under the grid
    // parent, so the rebuild still finds and destroys it.
    std::erase_if(ListVuKhi, [objBtn](const CellRef& c) { return c.get() == objBtn; });
    if (piece.kind == prefs.GetInt("TypeVuKhiHero") && piece.grade == prefs.GetInt("TypeSmallVuKhiHero") &&
        indexLevel == prefs.GetInt("LevelVuKhiHero"))
      BtnEquippedVuKhi(stringValue, GetImageEquip(5).get(), GetTextQuip(5).get(), false, objBtn);
  }
  // 5.
  const std::string key = CountKey(stem, level);
  // The check at the top lets the sale go on only with at least one copy, so 3 becomes 2 and 1
  // becomes 0.
  prefs.SetInt(key, prefs.GetInt(key) - 1);
  prefs.Save();
  // 6.
  if (objBtn) objBtn->gameObject().SetActive(false);
  Set_Plus_Default();
  // Comes after the save because the new grids are built from the stored counts; objBtn belongs to
  // the old build from here on.
  Set_Reset();
  if (ManagerUpgrade* upgrade = ManagerUpgrade::Instance.get()) upgrade->Set_Reset();
  (void)ig;
}

}  // namespace game
