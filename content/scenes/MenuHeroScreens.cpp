/*
 * Builds the menu's start statistics, upgrade tabs, blacksmith and inventory, and stores a
 * reference to each part that changes in ManagerMenu, ManagerUpgrade, ManagerTreeSkill or
 * ManagerDataItem, which then work on those fields. Managers() has to run first: it sets items_,
 * which SmithSide, SmithOverlay and Inventory dereference without a check. UpgradeTabs has to run
 * before SmithOverlay, which reads the equip and weapon panels from the menu. Objects made later
 * under the same parent lie above earlier ones, so covers, masks and popups are created after what
 * they must block. The item cells are not built here but registered as templates, whose names
 * Managers() hands to the item manager.
 */
#include "content/scenes/MenuHeroScreens.h"

#include <string>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "content/scenes/GamePlayUi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/Bg_Upgrade.h"
#include "game/menu/ManagerTreeSkill.h"
#include "game/menu/ManagerUpgrade.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;
namespace ui = battleui;

// The fourth number is the opacity: kCover at 0.7 dims a button but leaves it readable, kHighlight
// at 0.45 only tints what lies below it, and kOverlay at 0.96 all but hides the screen behind a
// popup.
const Color kCell{0.2f, 0.24f, 0.32f, 0.95f};
const Color kFrame{0.14f, 0.16f, 0.22f, 1};
const Color kCover{0.02f, 0.02f, 0.04f, 0.7f};
const Color kHighlight{1, 0.85f, 0.2f, 0.45f};
const Color kOverlay{0.05f, 0.05f, 0.08f, 0.96f};
const Color kIcon{0.62f, 0.68f, 0.8f, 1};

/// A picture that does not take the pointer.
GameObject* Picture(World& w, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
  engine::UIImage* image = ui::Image(w, parent, name, pos, size, color);
  // Without this, a highlight or frame lying over a button would take the press meant for the
  // button.
  image->raycastTarget = false;
  return &image->gameObject();
}

/// A cover over a button: it takes the pointer, so the button below cannot be pressed.
GameObject* Cover(World& w, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  // The raycast flag is left as ui::Image sets it, unlike in Picture. The cover blocks a button
  // only if it is created after it, with the same position and size.
  return &ui::Image(w, parent, name, pos, size, kCover)->gameObject();
}

/// Shows `target` only while one of two tabs shows (the blacksmith's shared objects).
class ShownWithTabs : public engine::Behaviour {
 public:
  // The component must sit on an object other than `target`, as SmithOverlay does by putting it on
  // the upgrade panel; hiding the target then does not hide the component that has to show it
  // again.
  engine::Ref<GameObject> target, tabA, tabB;
  void OnLateUpdate() override {
    if (!target) return;
    // An empty tab reference counts as a hidden tab. With the hero or skill tab open both flags
    // are false, so the shared objects go away.
    bool on = (tabA && tabA->activeSelf()) || (tabB && tabB->activeSelf());
    // Comparing first means SetActive is called only when the state changes, not every frame.
    if (target->activeSelf() != on) target->SetActive(on);
  }
};

/// Keeps a grid's content tall enough for its shown cells, so the list scrolls over all of them.
class GridFit : public engine::Behaviour {
 public:
  engine::Ref<engine::LayoutGroup> layout;
  float minHeight = 0;
  void OnLateUpdate() override {
    if (!layout) return;
    // Cells that are switched off do not count, so the list shrinks when cells are hidden as well
    // as when they are removed.
    int shown = 0;
    for (const auto& c : gameObject().children())
      if (c->activeSelf()) ++shown;
    // Keeps the division below from dividing by zero when the column count is 0.
    int columns = std::max(1, layout->constraintCount);
    // Rounds up to whole rows: 9 shown cells in 4 columns give (9 + 3) / 4 = 3 rows, and no cells
    // give 3 / 4 = 0 rows.
    int rows = (shown + columns - 1) / columns;
    // Each row brings its own spacing, the last one too. With the sizes set in Grid, 3 rows need 3
    // * (170 + 8) + 6 = 540 plus the bottom padding, more than the blacksmith's view of 440, so
    // the list scrolls; 2 rows need 362, so minHeight wins.
    float height = rows * (layout->cellSize.y + layout->spacing.y) + layout->paddingTop + layout->paddingBottom;
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    // Only the height is changed, and only when it differs from the wanted one; the width stays as
    // Grid made it.
    if (rect && rect->rect().height != std::max(height, minHeight))
      rect->SetSize({rect->rect().width, std::max(height, minHeight)});
  }
};

/// A grid cell: the icon (child 0), the level (child 1), the name, and the part shown only in the
/// inventory: the statistics lines, the worn marker, the highlight and the Select / Sell buttons.
void BuildCell(GameObject& root, int kind, bool weapon) {
  World& w = root.world();
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSize({130, 170});
  root.AddComponent<engine::UIImage>()->color = kCell;
  auto* cell = root.AddComponent<game::ItemInventory>();
  // The handler is bound by its name as a string, so renaming AddItem on the component means
  // changing it here as well.
  root.AddComponent<engine::Button>()->onClick.AddPersistentListener(*cell, "AddItem");
  // Accessories carry their kind, 1 to 4. Weapons get 0, because one template serves all four
  // weapon kinds and the kind cannot be fixed at this point.
  cell->indexType = kind;
  cell->isVuKhi = weapon;
  // This icon and the level text after it must stay the first two objects made under the root,
  // since their child numbers come from the order of creation; anything inserted before them
  // shifts both.
  cell->ig = ui::Image(w, &root, "ig", {0, 38}, {70, 70}, kIcon);
  cell->ig->raycastTarget = false;
  cell->textLevel = ui::Label(w, &root, "textLevel", {48, 70}, {34, 26}, "1", 18);
  cell->text_Name = ui::Label(w, &root, "text_Name", {0, -8}, {128, 22}, "", 13);
  // Everything that belongs to the inventory only hangs under this one object, so a single switch
  // turns a plain cell into an inventory cell.
  GameObject* inventory = ui::Rect(w, &root, "obj_Inventory", {0, 0}, {130, 170});
  cell->obj_Inventory = inventory;
  cell->light_Selected = Picture(w, inventory, "light_Selected", {0, 0}, {130, 170}, kHighlight);
  cell->text_Info1 = ui::Label(w, inventory, "text_Info1", {0, -30}, {128, 20}, "", 15);
  cell->text_Info2 = ui::Label(w, inventory, "text_Info2", {0, -48}, {128, 20}, "", 15);
  cell->text_Selected = &ui::Label(w, inventory, "text_Selected", {-40, 70}, {48, 22}, "WORN", 12)->gameObject();
  GameObject* group = ui::Rect(w, inventory, "obj_Sell_Select", {0, -71}, {130, 26});
  cell->obj_Sell_Select = group;
  cell->obj_Btn_Select = &ui::Button(w, group, "obj_Btn_Select", {-33, 0}, {62, 24}, "Select")->gameObject();
  cell->obj_Btn_Sell = &ui::Button(w, group, "obj_Btn_Sell", {33, 0}, {62, 24}, "Sell")->gameObject();
  // Child 0 of a button made by ui::Button is its caption. The smaller font suits buttons only 62
  // wide.
  for (GameObject* b : {cell->obj_Btn_Select.get(), cell->obj_Btn_Sell.get()})
    b->children()[0]->GetComponent<engine::Text>()->fontSize = 13;
  // These parts are switched off one by one as well as through their parent: switching on
  // obj_Inventory alone shows just the two info lines, while the marker, the highlight and the
  // buttons each need their own switch.
  cell->light_Selected->SetActive(false);
  cell->text_Selected->SetActive(false);
  group->SetActive(false);
  inventory->SetActive(false);
}

// Indexed by kind - 1, so entry 0 belongs to kind 1. Managers() assigns the same entries to the
// item manager's fields in this order, and the registrar below builds entry i with kind i + 1; a
// reordering has to be carried through both.
const char* kAccessoryTemplates[4] = {"Equipment/ItemNhan", "Equipment/ItemVongCo", "Equipment/ItemDaiLung",
                                      "Equipment/ItemKinh"};
const char* kWeaponTemplate = "Equipment/ItemKiem";

// The variable exists for its initialiser: AddRegistrar is called during static initialisation,
// with no call from the menu code. The function passed to it registers the five cell templates in
// whichever world it is given.
const bool registered = AddRegistrar("21-equipment", [](World& w) {
  // `kind` is captured by value, because the builder is kept by the world and can run after the
  // loop variable is gone.
  for (int kind = 1; kind <= 4; ++kind)
    w.RegisterTemplate(kAccessoryTemplates[kind - 1], [kind](GameObject& root) { BuildCell(root, kind, false); });
  w.RegisterTemplate(kWeaponTemplate, [](GameObject& root) { BuildCell(root, 0, true); });
});

}  // namespace

// Gives the menu and the item manager their data from the same BattleGameData(), so both work from
// the same weapon and inventory tables. The item manager also receives its templates and pictures
// here, before any grid or slot is built.
void MenuHeroScreens::Managers() {
  const game::GameData& data = BattleGameData();
  menu_.dUpgradeHero = data.dUpgradeHero;
  menu_.inventoryData = data.inventory;
  menu_.dKiem = data.dKiem;
  menu_.dSongChuy = data.dSongChuy;
  menu_.dGay = data.dGay;
  menu_.dRiuBua = data.dRiuBua;
  // A holding parent that is inactive from the start, so objects placed under it stay out of sight
  // whatever their own active flag says.
  GameObject* holding = w_.CreateObject("trasParrent");
  holding->SetActive(false);
  menu_.trasParrent = holding;

  GameObject* obj = w_.CreateObject("ManagerDataItem");
  items_ = obj->AddComponent<game::ManagerDataItem>();
  game::ManagerDataItem& m = *items_;
  m.dKiem = data.dKiem;
  m.dSongChuy = data.dSongChuy;
  m.dGay = data.dGay;
  m.dRiuBua = data.dRiuBua;
  m.inventory = data.inventory;
  m.dUpgrade = data.dUpgrade;
  m.objItemNhan = kAccessoryTemplates[0];
  m.objItemVongCo = kAccessoryTemplates[1];
  m.objItemDaiLung = kAccessoryTemplates[2];
  m.objItemKinh = kAccessoryTemplates[3];
  m.objItemKiem = m.objItemChuy = m.objItemGay = m.objItemHammer = kWeaponTemplate;
  // One picture per kind and grade (they must differ within a kind: equipping tells grades by them).
  using S = engine::SpritePtr game::ManagerDataItem::*;
  // Member pointers in the order the loop below computes: five grades of kind 1, then five of kind
  // 2 and so on. A swapped pair compiles but gives two grades each other's picture.
  const S accessories[20] = {&game::ManagerDataItem::nhanThuong,      &game::ManagerDataItem::nhanBac,
                             &game::ManagerDataItem::nhanVang,        &game::ManagerDataItem::nhanBachLong,
                             &game::ManagerDataItem::nhanPhuongHoang, &game::ManagerDataItem::vongCoThuong,
                             &game::ManagerDataItem::vongCoBac,       &game::ManagerDataItem::vongCoVang,
                             &game::ManagerDataItem::vongCoBachLong,  &game::ManagerDataItem::vongCoPhuongHoang,
                             &game::ManagerDataItem::daiLungThuong,   &game::ManagerDataItem::daiLungBac,
                             &game::ManagerDataItem::daiLungVang,     &game::ManagerDataItem::daiLungBachLong,
                             &game::ManagerDataItem::daiLungPhuongHoang, &game::ManagerDataItem::kinhThuong,
                             &game::ManagerDataItem::kinhBac,         &game::ManagerDataItem::kinhVang,
                             &game::ManagerDataItem::kinhBachLong,    &game::ManagerDataItem::kinhPhuongHoang};
  // Kind 3, grade 2 gives index (3 - 1) * 5 + 2 - 1 = 11, which is daiLungBac. The sprite name
  // comes from AccessoryStem for the same kind and grade, so the table order has to agree with
  // that function.
  for (int kind = 1; kind <= 4; ++kind)
    for (int grade = 1; grade <= 5; ++grade)
      m.*accessories[(kind - 1) * 5 + grade - 1] =
          engine::Sprite::Register("icon_" + game::AccessoryStem(kind, grade), {70, 70});
  // The same scheme with two grades per kind.
  const S weapons[8] = {&game::ManagerDataItem::kiemTrang,   &game::ManagerDataItem::kiemLuc,
                        &game::ManagerDataItem::chuyTrang,   &game::ManagerDataItem::chuyLuc,
                        &game::ManagerDataItem::gayTrang,    &game::ManagerDataItem::gayLuc,
                        &game::ManagerDataItem::hammerTrang, &game::ManagerDataItem::hammerLuc};
  // Kind 3, grade 2 gives index (3 - 1) * 2 + 2 - 1 = 5, which is gayLuc.
  for (int kind = 1; kind <= 4; ++kind)
    for (int grade = 1; grade <= 2; ++grade)
      m.*weapons[(kind - 1) * 2 + grade - 1] =
          engine::Sprite::Register("icon_" + game::WeaponStem(kind, grade), {70, 70});
  // The sprite names follow the field names except for two: sprite_Lam_TamGiac uses stone_blue and
  // sprite_Luc_TamGiac uses stone_green.
  m.sprite_Lam_Luc = engine::Sprite::Named("stone_Lam_Luc");
  m.sprite_Tim_Luc = engine::Sprite::Named("stone_Tim_Luc");
  m.sprite_Ngu_Luc = engine::Sprite::Named("stone_Ngu_Luc");
  m.sprite_Lam_TamGiac = engine::Sprite::Named("stone_blue");
  m.sprite_Tim_TamGiac = engine::Sprite::Named("stone_Tim_TamGiac");
  m.sprite_Ngu_TamGiac = engine::Sprite::Named("stone_Ngu_TamGiac");
  m.sprite_Luc_TamGiac = engine::Sprite::Named("stone_green");
}

// Creates the start screen's power and statistics labels and stores them in the menu. They read
// "0" until the stored references are used to write real values.
void MenuHeroScreens::StartStats(GameObject* start) {
  ui::Label(w_, start, "powerCaption", {0, 178}, {200, 24}, "POWER", 16);
  menu_.p_text = ui::Label(w_, start, "p_text", {0, 150}, {300, 36}, "0", 30);
  struct Stat {
    const char* caption;
    game::TextRef game::ManagerMenu::*text;
  };
  // Pairing each caption with a pointer to the menu field lets one loop create the label and store
  // it. The other builders use the same pattern, so adding an entry means a new table row and a
  // new loop bound.
  const Stat stats[6] = {{"HP", &game::ManagerMenu::hp_text},      {"ATK", &game::ManagerMenu::atk_text},
                         {"DEF", &game::ManagerMenu::def_text},    {"SPEED", &game::ManagerMenu::speed_text},
                         {"CRIT", &game::ManagerMenu::crit_text}, {"ATK SPEED", &game::ManagerMenu::atks_text}};
  for (int i = 0; i < 6; ++i) {
    // Runs from -500 to 500 in steps of 200, which centres the six columns.
    float x = -500.f + 200 * i;
    // The caption is part of the object's name, spaces included: the last column is named "cap_ATK
    // SPEED". Changing a caption therefore renames the objects too.
    ui::Label(w_, start, std::string("cap_") + stats[i].caption, {x, -285}, {180, 20}, stats[i].caption, 14);
    menu_.*stats[i].text = ui::Label(w_, start, std::string("start_") + stats[i].caption, {x, -310}, {180, 28}, "0", 22);
  }
}

// ---- the upgrade screen ----

void MenuHeroScreens::UpgradeTabs(GameObject* upgrade) {
  // The statistics as the upgrade screen shows them.
  struct Stat {
    const char* caption;
    game::TextRef game::ManagerMenu::*text;
  };
  // These are fields of their own, apart from the start screen's and the inventory's. One
  // statistic is shown by three labels, and each has to be written for the screens to agree.
  const Stat stats[6] = {{"HP", &game::ManagerMenu::hp_text_Upgrade},      {"ATK", &game::ManagerMenu::atk_text_Upgrade},
                         {"DEF", &game::ManagerMenu::def_text_Upgrade},    {"SPEED", &game::ManagerMenu::speed_text_Upgrade},
                         {"CRIT", &game::ManagerMenu::crit_text_Upgrade}, {"ATK SPEED", &game::ManagerMenu::atks_text_Upgrade}};
  for (int i = 0; i < 6; ++i) {
    // Runs from -100 to 550; a step of 130 leaves 5 between labels 125 wide.
    float x = -100.f + 130 * i;
    ui::Label(w_, upgrade, std::string("capU_") + stats[i].caption, {x, 262}, {125, 18}, stats[i].caption, 13);
    menu_.*stats[i].text = ui::Label(w_, upgrade, std::string("upg_") + stats[i].caption, {x, 238}, {125, 26}, "0", 20);
  }
  // All four tabs fill the same rectangle, so no more than one may be active at a time.
  auto tab = [&](const char* name) { return ui::Rect(w_, upgrade, name, {0, -120}, {1260, 470}); };
  GameObject* hero = tab("heroPanel");
  GameObject* skill = tab("skillPanel");
  GameObject* equip = tab("equipPanel");
  GameObject* weapon = tab("weaponPanel");
  menu_.heroPanel = hero;
  menu_.skillPanel = skill;
  menu_.equipPanel = equip;
  menu_.weaponPanel = weapon;
  // Each tab is filled while it is still active and the hidden ones are switched off only
  // afterwards, which leaves the hero tab as the one open at first. The flag passed to SmithSide
  // picks the accessory side (false) or the weapon side (true).
  HeroTab(hero);
  SkillTab(skill);
  SmithSide(equip, false);
  SmithSide(weapon, true);
  for (GameObject* t : {skill, equip, weapon}) t->SetActive(false);
}

// Puts the ManagerUpgrade component on the tab itself and creates one row per statistic. Each
// row's button, cover and four texts go into the component's fields through the table below.
void MenuHeroScreens::HeroTab(GameObject* tab) {
  auto* m = tab->AddComponent<game::ManagerUpgrade>();
  m->dUpgradeHero = BattleGameData().dUpgradeHero;
  m->Leveltext = ui::Label(w_, tab, "Leveltext", {-480, 205}, {220, 30}, "LEVEL 1", 22);
  ui::Label(w_, tab, "heroHint", {120, 205}, {760, 26},
            "A stat can rise to the hero's level; each level costs coins.", 16);
  using U = game::ManagerUpgrade;
  struct Row {
    const char* name;
    const char* caption;
    game::ManagerUpgrade::ButtonRef U::*button;
    game::ManagerUpgrade::ObjRef U::*lock;
    // These four share one type, so the compiler does not notice when two of them are swapped in
    // the table; the entries must keep this order: coin, plus, current, level.
    game::ManagerUpgrade::TextRef U::*coin, U::*plus, U::*current, U::*level;
  };
  const Row rows[4] = {
      {"Hp", "HIT POINTS", &U::btnHpUpgrade, &U::igHpUpgrade, &U::coinTextHp, &U::valuePlusTextHp,
       &U::valueCurrentTextHp, &U::levelTextHp},
      {"Atk", "ATTACK", &U::btnAtkUpgrade, &U::igAtkUpgrade, &U::coinTextAtk, &U::valuePlusTextAtk,
       &U::valueCurrentTextAtk, &U::levelTextAtk},
      {"Def", "DEFENCE", &U::btnDefUpgrade, &U::igDefUpgrade, &U::coinTextDef, &U::valuePlusTextDef,
       &U::valueCurrentTextDef, &U::levelTextDef},
      {"Speed", "SPEED", &U::btnSpeedUpgrade, &U::igSpeedUpgrade, &U::coinTextSpeed, &U::valuePlusTextSpeed,
       &U::valueCurrentTextSpeed, &U::levelTextSpeed},
  };
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    // Rows lie at 130, 35, -60 and -155; a step of 95 leaves 11 between frames 84 tall.
    float y = 130.f - 95 * i;
    std::string n = r.name;
    // The frame comes first so that the row's texts and button are drawn over it.
    Picture(w_, tab, "row" + n, {0, y}, {1180, 84}, kFrame);
    ui::Label(w_, tab, "name" + n, {-480, y}, {220, 30}, r.caption, 22);
    m->*r.level = ui::Label(w_, tab, "levelText" + n, {-280, y}, {160, 30}, "", 20);
    ui::Label(w_, tab, "capBonus" + n, {-100, y + 22}, {150, 18}, "bonus", 13);
    m->*r.current = ui::Label(w_, tab, "valueCurrentText" + n, {-100, y - 6}, {150, 28}, "", 20);
    ui::Label(w_, tab, "capPlus" + n, {60, y + 22}, {150, 18}, "next level", 13);
    m->*r.plus = ui::Label(w_, tab, "valuePlusText" + n, {60, y - 6}, {150, 28}, "", 20);
    ui::Label(w_, tab, "capCoin" + n, {220, y + 22}, {150, 18}, "coins", 13);
    m->*r.coin = ui::Label(w_, tab, "coinText" + n, {220, y - 6}, {150, 28}, "", 20);
    m->*r.button = ui::Button(w_, tab, "btn" + n + "Upgrade", {440, y}, {200, 64}, "UPGRADE");
    // Made after the button and at the same place, so it blocks the press. It starts active: the
    // row stays locked until the cover is switched off through the manager's field.
    m->*r.lock = Cover(w_, tab, "ig" + n + "Upgrade", {440, y}, {200, 64});
  }
}

// Builds the skill tree, the detail panel beside it and the branch notice above both. The buttons
// tell the tree what was pressed by handing it a text label, so the content of those labels is
// data and not just display.
void MenuHeroScreens::SkillTab(GameObject* tab) {
  auto* tree = tab->AddComponent<game::ManagerTreeSkill>();
  menu_.managerTreeSkill = tree;
  tree->info_Tree_Skill = BattleGameData().info_Tree_Skill;
  GameObject* trans = ui::Rect(w_, tab, "trans", {-200, 0}, {760, 460});
  tree->trans = trans;
  // Child 0 of the tree: the tiers' captions; nodes are children 1 to 13.
  GameObject* tiers = ui::Rect(w_, trans, "Tiers", {0, 0}, {760, 460});
  // Tier t stands at x = -300 + 150 * t, the same columns as the nodes' places: tier 3 is at 150,
  // above nodes 6 to 9. Moving a column means changing both.
  const char* captions[5] = {"start", "Lv 5", "Lv 10", "Lv 15", "Lv 20"};
  for (int t = 0; t < 5; ++t)
    ui::Label(w_, tiers, std::string("tier") + std::to_string(t), {-300.f + 150 * t, 222}, {140, 20}, captions[t], 15);
  // Tier and row of each node: side one above, side two below.
  const Vec2 places[13] = {{-300, 0},  {-150, 108}, {-150, -108}, {0, 108},   {0, -108},
                           {150, 162}, {150, 54},   {150, -54},   {150, -162}, {300, 162},
                           {300, 54},  {300, -54},  {300, -162}};
  // The listeners hold a reference they can test instead of a bare pointer, so a press after the
  // tree is destroyed does nothing.
  engine::Ref<game::ManagerTreeSkill> treeRef = tree;
  // Counts from 1 so that node n becomes child n of `trans`, child 0 being the captions. Tables
  // that start at 0 are read with n - 1: node 1 takes places[0].
  for (int n = 1; n <= 13; ++n) {
    std::string name = "Node" + std::to_string(n);
    // Grows in step with the nodes, so the picture name of node n lands n - 1 entries after the
    // first one added here.
    tree->SpriteSkill.push_back("skill_" + std::to_string(n));
    engine::UIImage* image = ui::Image(w_, trans, name, places[n - 1], {120, 86}, Color{0.3f, 0.35f, 0.5f, 1});
    GameObject* node = &image->gameObject();
    auto* button = node->AddComponent<engine::Button>();
    // The listener below passes this label to BtnSkill, and its text is what tells the nodes
    // apart. It must stay the bare number.
    engine::Text* number = ui::Label(w_, node, "Number", {-44, 30}, {30, 24}, std::to_string(n), 18);
    // A little larger than the node, 128 by 94 against 120 by 86, so it leaves a rim of 4 on each
    // side.
    Picture(w_, node, "Highlight", {0, 0}, {128, 94}, kHighlight)->SetActive(false);
    Cover(w_, node, "Lock", {0, 0}, {120, 86})->SetActive(n > 1);  // the first node is always open
    engine::Ref<engine::Text> label = number;
    // The label is captured as a reference of its own for each node, so every button reports its
    // own number although all share one handler.
    button->onClick.AddListener([treeRef, label] {
      if (treeRef) treeRef->BtnSkill(label.get());
    });
  }
  // The detail panel.
  GameObject* detail = Picture(w_, tab, "SkillDetail", {400, 0}, {440, 460}, kFrame);
  // The picture and the texts of this panel describe one skill at a time; the texts start empty,
  // with no node chosen.
  tree->igCurent = ui::Image(w_, detail, "igCurent", {0, 160}, {110, 90}, kIcon);
  tree->igCurent->raycastTarget = false;
  tree->benifitText = ui::Label(w_, detail, "benifitText", {0, 80}, {420, 50}, "", 18);
  tree->levelText = ui::Label(w_, detail, "levelText", {0, 40}, {420, 28}, "", 20);
  tree->lockText = ui::Label(w_, detail, "lockText", {0, 5}, {420, 28}, "", 17);
  ui::Label(w_, detail, "capPrice", {-60, -40}, {100, 24}, "gems", 16);
  tree->coinText = ui::Label(w_, detail, "coinText", {40, -40}, {100, 30}, "", 22);
  engine::Button* learn = ui::Button(w_, detail, "btnLearn", {0, -120}, {220, 64}, "LEARN");
  // Shown on the button and also passed to Btn_Upgrade by the listener below, so its text has to
  // remain something that method can read.
  tree->levelBtnText = ui::Label(w_, &learn->gameObject(), "levelBtnText", {90, 20}, {30, 20}, "1", 12);
  engine::Ref<engine::Text> btnLabel = tree->levelBtnText;
  learn->onClick.AddListener([treeRef, btnLabel] {
    if (treeRef) treeRef->Btn_Upgrade(btnLabel.get());
  });
  // Lies over the learn button and starts active, so nothing can be learned until the tree
  // switches it off.
  tree->objLockBtnCoin = Cover(w_, detail, "objLockBtnCoin", {0, -120}, {220, 64});
  // The branch notice.
  GameObject* notice = &ui::Image(w_, tab, "objThongBaoNhanh", {0, 0}, {1260, 470}, kOverlay)->gameObject();
  // As large as the whole tab and made last, the notice covers the tree and the learn button while
  // it shows, so no other skill can be pressed before the question is answered.
  tree->objThongBaoNhanh = notice;
  ui::Label(w_, notice, "Text", {0, 80}, {1000, 60},
            "Learning this skill chooses its branch: the other branch closes for good.", 24);
  tree->Ok_Btn = ui::Button(w_, notice, "Ok_Btn", {-150, -60}, {220, 70}, "LEARN IT");
  tree->No_Btn = ui::Button(w_, notice, "No_Btn", {150, -60}, {220, 70}, "NOT NOW");
  // Bound by method name. Ok_Btn is only stored in the tree and gets no listener here.
  tree->No_Btn->onClick.AddPersistentListener(*tree, "No_Skill");
  notice->SetActive(false);
}

// Creates a scrolling view with a grid inside and hands back two objects: the return value is the
// view, which a caller shows or hides, and `content` receives the parent the cells go under.
// `content` is written without a check, so it must not be null.
GameObject* MenuHeroScreens::Grid(GameObject* parent, const std::string& view, const std::string& grid, Vec2 pos,
                                  Vec2 size, int columns, GameObject** content) {
  GameObject* scroll = ui::Rect(w_, parent, view, pos, size);
  // Clips the cells to the view; without it, rows scrolled past the edge would be drawn over the
  // rest of the screen.
  scroll->AddComponent<engine::RectMask>();
  auto* list = scroll->AddComponent<engine::ScrollRect>();
  list->horizontal = false;
  list->vertical = true;
  GameObject* cells = ui::Rect(w_, scroll, grid, {0, size.y / 2}, {size.x, size.y});
  auto* rect = cells->GetComponent<engine::RectTransform>();
  // With the pivot on the top edge, a change of height made by GridFit extends the list downwards
  // and leaves the first row where it is. The position is set after the pivot because it is
  // measured from it.
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, size.y / 2});
  auto* layout = cells->AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Kind::Grid);
  // Must match the size BuildCell gives a cell. Four columns need 8 + 4 * 130 + 3 * 8 = 552 of the
  // blacksmith's 560, and five need 690 of the inventory's 720, so a larger cell means a wider
  // view.
  layout->cellSize = {130, 170};
  layout->spacing = {8, 8};
  layout->paddingTop = 6;
  layout->constraint = engine::LayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = columns;
  layout->childAlignment = engine::TextAnchor::UpperLeft;
  layout->paddingLeft = 8;
  // Sits on the same object as the layout, since it counts that object's children and resizes its
  // rectangle. The view's own height is the lower limit, so a short list still fills the view.
  auto* fit = cells->AddComponent<GridFit>();
  fit->layout = layout;
  fit->minHeight = size.y;
  list->content = rect;
  *content = cells;
  return scroll;
}

// Builds one side of the blacksmith: the list of pieces on the left, the anvil with its stones,
// chance and attempt on the right. Both sides share this layout, but the item manager keeps
// separate fields for each, so the parts are collected in local variables and stored by side at
// the end.
void MenuHeroScreens::SmithSide(GameObject* tab, bool weapon) {
  game::ManagerDataItem& m = *items_;
  GameObject* cells = nullptr;
  // The returned view is not needed: the list appears and disappears with its tab, and only the
  // cells' parent is stored.
  Grid(tab, weapon ? "smithGridWeapon" : "smithGridItem", weapon ? "transParrentUpgrade_VuKhi" : "transParrentUpgrade",
       {-330, -10}, {560, 440}, 4, &cells);
  (weapon ? m.transParrentUpgrade_VuKhi : m.transParrentUpgrade) = cells;
  ui::Label(w_, tab, weapon ? "smithTitleWeapon" : "smithTitleItem", {-330, 222}, {560, 24},
            weapon ? "YOUR WEAPONS: pick one to upgrade" : "YOUR ACCESSORIES: pick one to upgrade", 16);

  // Added to most object names so that the same part has a different name on each side.
  const std::string sfx = weapon ? "_VuKhi" : "_Item";
  GameObject* bg = &ui::Image(w_, tab, weapon ? "obj_Bg_Upgrade_Weapon" : "obj_Bg_Upgrade_Item", {300, -10},
                              {600, 450}, kFrame)->gameObject();
  (weapon ? m.obj_Bg_Upgrade_Weapon : m.obj_Bg_Upgrade_Item) = bg;
  // The slot: its frame carries the slot's cell component (the icon and the level text).
  GameObject* slot = &ui::Image(w_, bg, "Slot" + sfx, {-170, 130}, {130, 130}, kCell)->gameObject();
  // The anvil slot uses the same component as the grid cells; isUpgrade marks it as the slot and
  // isUpgrade_VuKhi tells which side it is on.
  auto* slotCell = slot->AddComponent<game::ItemInventory>();
  slotCell->isUpgrade = true;
  slotCell->isUpgrade_VuKhi = weapon;
  engine::UIImage* slotIcon = ui::Image(w_, slot, "igUpgrade" + sfx, {0, 0}, {91, 91}, kIcon);
  slotIcon->raycastTarget = false;
  engine::Text* slotLevel = ui::Label(w_, slot, "textUpgrade" + sfx, {48, 50}, {34, 26}, "", 18);
  slotCell->ig = slotIcon;
  slotCell->textLevel = slotLevel;
  // An empty anvil shows only its frame. The preview's icon below starts hidden in the same way.
  slotIcon->gameObject().SetActive(false);
  ui::Label(w_, bg, "arrow" + sfx, {-40, 130}, {80, 40}, "->", 30);
  GameObject* previewFrame = Picture(w_, bg, "Preview" + sfx, {90, 130}, {130, 130}, kCell);
  engine::UIImage* preview = ui::Image(w_, previewFrame, "igEnchantSucess" + sfx, {0, 0}, {91, 91}, kIcon);
  preview->raycastTarget = false;
  preview->gameObject().SetActive(false);
  engine::Text* previewLevel = ui::Label(w_, previewFrame, "textEnchantSucess" + sfx, {48, 50}, {34, 26}, "", 18);
  // At 140 against the preview's 130 it leaves a rim of 5 around the frame, and being translucent
  // it lets the icon below show through.
  GameObject* successFrame = Picture(w_, previewFrame, "obj_Btn_Sucess_Enchant" + sfx, {0, 0}, {140, 140}, kHighlight);
  successFrame->SetActive(false);
  GameObject* anvil = &ui::Label(w_, bg, weapon ? "obj_Ig_VuKhi" : "obj_Ig_Item", {-170, 50}, {160, 22},
                                 weapon ? "weapon anvil" : "accessory anvil", 14)->gameObject();
  (weapon ? m.obj_Ig_VuKhi : m.obj_Ig_Item) = anvil;

  // Stone positions: the weapon's three (only the first is ever filled), the accessory's one.
  const int positions = weapon ? 3 : 1;
  // Only the first name differs by side. On the accessory side the loop stops after one position,
  // so "Tim" and "Ngu" are not used there.
  const char* posNames[3] = {weapon ? "Lam" : "Luc", "Tim", "Ngu"};
  // Entries 1 and 2 point at weapon fields on both sides. That does no harm while `positions` is 1
  // for accessories; raising it would make the accessory side overwrite the weapon's references.
  game::ManagerDataItem::ImageRef* images[3] = {weapon ? &m.ig_Stone_VuKhi_Lam : &m.ig_Stone_Item_Luc,
                                                &m.ig_Stone_VuKhi_Tim, &m.ig_Stone_VuKhi_Ngu};
  game::ManagerDataItem::TextRef* texts[3] = {weapon ? &m.text_Stone_VuKhi_Lam : &m.text_Stone_Item_Luc,
                                              &m.text_Stone_VuKhi_Tim, &m.text_Stone_VuKhi_Ngu};
  // Captured by the listeners below so that they can test whether the item manager still exists.
  engine::Ref<game::ManagerDataItem> mRef = items_;
  for (int p = 0; p < positions; ++p) {
    // The buttons stand at -170, -50 and 70 for positions 0, 1 and 2.
    engine::Button* b = ui::Button(w_, bg, std::string("btnStone") + posNames[p] + sfx, {-170.f + 120 * p, 0},
                                   {110, 70}, "");
    engine::Text* caption = b->gameObject().children()[0]->GetComponent<engine::Text>();
    caption->SetText(std::to_string(p + 1));  // the position this button takes stones back from
    // Hidden because the text is an argument for the handler, not a caption to read; the listener
    // still passes the label on when it is inactive.
    caption->gameObject().SetActive(false);
    engine::UIImage* img = ui::Image(w_, &b->gameObject(), std::string("ig_Stone") + posNames[p] + sfx, {-25, 0},
                                     {40, 40}, Color{0.4f, 0.7f, 1, 1});
    img->raycastTarget = false;
    // The stone's picture and its count start hidden, so an unfilled position shows as a bare
    // button.
    img->gameObject().SetActive(false);
    engine::Text* t = ui::Label(w_, &b->gameObject(), std::string("text_Stone") + posNames[p] + sfx, {20, 0},
                                {60, 30}, "0/0", 20);
    t->gameObject().SetActive(false);
    *images[p] = img;
    *texts[p] = t;
    engine::Ref<engine::Text> label = caption;
    // `weapon` is copied into the listener, so the choice between the two handlers is fixed for
    // each button when it is built.
    b->onClick.AddListener([mRef, label, weapon] {
      if (!mRef) return;
      if (weapon)
        mRef->Btn_Removed_Stone_VuKhi(label.get());
      else
        mRef->Btn_Removed_Stone_Item(label.get());
    });
  }
  ui::Label(w_, bg, "stoneHint" + sfx, {-50, -47}, {360, 18}, "press a stone to take it back", 13);
  // The store button: its hidden label names the stone kind it places (4).
  engine::Button* store = ui::Button(w_, bg, weapon ? "objLam_TamGiac" : "objLuc_TamGiac", {-170, -100}, {180, 60},
                                     weapon ? "ADD BLUE STONE" : "ADD GREEN STONE");
  store->gameObject().children()[0]->GetComponent<engine::Text>()->fontSize = 15;
  // Added after the button's own caption, which therefore stays child 0. Like the stone positions,
  // it is hidden and serves only as the handler's argument.
  engine::Text* kindLabel = ui::Label(w_, &store->gameObject(), "Kind", {0, 0}, {10, 10}, "4", 10);
  kindLabel->gameObject().SetActive(false);
  engine::Text* storeCount = ui::Label(w_, bg, weapon ? "text_Lam_TamGiac" : "text_Luc_TamGiac", {-40, -100},
                                       {70, 30}, "0", 22);
  engine::Ref<engine::Text> kindRef = kindLabel;
  store->onClick.AddListener([mRef, kindRef, weapon] {
    if (!mRef) return;
    if (weapon)
      mRef->Btn_Add_Stone_VuKhi(kindRef.get());
    else
      mRef->Btn_Add_Stone_Item(kindRef.get());
  });
  // The count beside it is a child of the panel and not of the button, so it stays visible while
  // the button is hidden.
  store->gameObject().SetActive(false);
  // Percent, +1 % with its price, the attempt; the covers above the two buttons.
  ui::Label(w_, bg, "capPercent" + sfx, {80, -77}, {120, 18}, "success", 13);
  engine::Text* percent = ui::Label(w_, bg, "textPercent" + sfx, {80, -105}, {120, 36}, "0%", 28);
  engine::Button* plus = ui::Button(w_, bg, "btnPlusPercent" + sfx, {210, -100}, {120, 60}, "+1%");
  // A child of the button, so the price moves and hides with it.
  engine::Text* price = ui::Label(w_, &plus->gameObject(), "text_Dola" + sfx, {0, -22}, {110, 16}, "5", 12);
  // Bound by name, with a different method for each side; the strings have to match the item
  // manager's methods exactly.
  plus->onClick.AddPersistentListener(m, weapon ? "PlusPercent" : "PlusPercent_Item");
  // This cover and the one over the attempt button start active, so neither can be pressed until
  // the item manager switches them off.
  GameObject* blurPlus = Cover(w_, bg, "objBlurPlusPercent" + sfx, {210, -100}, {120, 60});
  // The 2000 is plain text and is not read from any data here, so a change of the price has to be
  // made in this caption too.
  engine::Button* attempt = ui::Button(w_, bg, "btnEnchant" + sfx, {0, -175}, {300, 70}, "UPGRADE (2000 coins)");
  attempt->onClick.AddPersistentListener(m, weapon ? "Btn_Enchant" : "Btn_Enchant_Item");
  GameObject* blurEnchant = Cover(w_, bg, "objBlurEnchant" + sfx, {0, -175}, {300, 70});
  // The result effects and the mask over the side while a result shows.
  GameObject* gem = &ui::Label(w_, bg, "obj_Gem4" + sfx, {-40, 195}, {300, 30}, "* the stones glow *", 20)->gameObject();
  GameObject* up = &ui::Label(w_, bg, "obj_Up" + sfx, {-40, 60}, {300, 30}, "^ ^ ^", 24)->gameObject();
  GameObject* ok = &ui::Label(w_, bg, "obj_Sucess" + sfx, {0, -140}, {400, 40}, "SUCCESS!", 34)->gameObject();
  GameObject* fail = &ui::Label(w_, bg, "obj_Fail" + sfx, {0, -140}, {400, 40}, "FAILED", 34)->gameObject();
  // All four results start hidden. SUCCESS and FAILED share one place, so only one of the two may
  // be shown at a time.
  for (GameObject* e : {gem, up, ok, fail}) e->SetActive(false);
  GameObject* mask = Cover(w_, bg, "mask_Panel" + sfx, {0, 0}, {600, 450});
  // Lighter than a usual cover, 0.25 instead of 0.7: it still takes every press on this side but
  // leaves the anvil clearly visible behind the result.
  mask->GetComponent<engine::UIImage>()->color = Color{0, 0, 0, 0.25f};
  mask->SetActive(false);
  // Effects above the mask, so the result reads through it.
  for (GameObject* e : {gem, up, ok, fail}) e->transform().SetAsLastSibling();

  // The component serves both sides: isItem says which one this is, and only the slot reference of
  // that side is set below.
  auto* bgUpgrade = bg->AddComponent<game::Bg_Upgrade>();
  bgUpgrade->isItem = !weapon;
  // The two branches store the same parts in parallel fields. A part added to the layout needs a
  // line in both, otherwise the field of one side stays empty.
  if (weapon) {
    m.igUpgrade_VuKhi = slotIcon;
    m.textUpgrade_VuKhi = slotLevel;
    m.igEnchantSucess = preview;
    m.textEnchantSucess = previewLevel;
    m.objLam_TamGiac = &store->gameObject();
    m.text_Lam_TamGiac = storeCount;
    m.textPercent = percent;
    m.text_Dola_VuKhi = price;
    m.objBlurEnchant = blurEnchant;
    m.objBlurPlusPercent = blurPlus;
    m.obj_Gem4 = gem;
    m.obj_Up = up;
    m.obj_Sucess = ok;
    m.obj_Fail = fail;
    m.obj_Btn_Sucess_Enchant = successFrame;
    m.mask_Panel = mask;
    // The slot's component is stored twice, here for the item manager and on the panel's
    // Bg_Upgrade, so both work on the same cell.
    m.cellUpgrade_VuKhi = slotCell;
    bgUpgrade->ItemInventory_Weapon = slotCell;
  } else {
    m.igUpgrade = slotIcon;
    m.textUpgrade = slotLevel;
    m.igEnchantSucess_Item = preview;
    m.textEnchantSucess_Item = previewLevel;
    m.objLuc_TamGiac = &store->gameObject();
    m.text_Luc_TamGiac = storeCount;
    m.textPercent_Item = percent;
    m.text_Dola_Item = price;
    m.objBlurEnchant_Item = blurEnchant;
    m.objBlurPlusPercent_Item = blurPlus;
    m.obj_Gem4_Item = gem;
    m.obj_Up_Item = up;
    m.obj_Sucess_Item = ok;
    m.obj_Fail_Item = fail;
    m.obj_Btn_Sucess_Enchant_Item = successFrame;
    m.mask_Panel_Item = mask;
    m.cellUpgrade_Item = slotCell;
    bgUpgrade->ItemInventory_Item = slotCell;
  }
  // The anvil starts hidden as a whole, whatever the state of the parts inside it; only the list
  // and its title show when the tab opens.
  bg->SetActive(false);
}

// Adds what both blacksmith tabs have in common, once instead of per side: the hint, the warning
// and the lock during a result. It is made after the tabs under the same parent, so it lies above
// either of them.
void MenuHeroScreens::SmithOverlay(GameObject* upgrade) {
  game::ManagerDataItem& m = *items_;
  GameObject* shared = ui::Rect(w_, upgrade, "smithShared", {0, 0}, {1280, 720});
  // Takes both panels from the menu, where UpgradeTabs stored them. If they were still empty, the
  // shared objects would never be shown.
  auto* follow = upgrade->AddComponent<ShownWithTabs>();
  follow->target = shared;
  follow->tabA = menu_.equipPanel;
  follow->tabB = menu_.weaponPanel;
  m.obj_Text = &ui::Label(w_, shared, "obj_Text", {300, -130}, {560, 60}, "Pick a piece on the left to put it on the anvil.", 20)
                    ->gameObject();
  GameObject* warning = &ui::Image(w_, shared, "objPanelWarning", {0, 0}, {1280, 720}, kOverlay)->gameObject();
  m.objPanelWarning = warning;
  // This message and the next stand at the same place, so the one that does not apply has to be
  // switched off before the panel is shown; here only the panel around them is hidden.
  m.objText_Level = &ui::Label(w_, warning, "objText_Level", {0, 60}, {900, 50}, "Put a piece on the anvil first.", 28)
                         ->gameObject();
  m.objText_Warning =
      &ui::Label(w_, warning, "objText_Warning", {0, 60}, {900, 50}, "This piece is already at the highest level.", 28)
           ->gameObject();
  ui::Button(w_, warning, "btnWarningClose", {0, -80}, {200, 70}, "OK")->onClick.AddPersistentListener(m, "ExitWarningPanel");
  warning->SetActive(false);
  // Over everything of the upgrade screen while an attempt's result shows.
  GameObject* lock = &ui::Image(w_, shared, "panel_Lock_Enchant", {0, 0}, {1280, 720}, Color{0, 0, 0, 0.01f})->gameObject();
  // At an opacity of 0.01 the image cannot be seen but still takes the pointer, so no tab, stone
  // or button can be pressed in the middle of an attempt. It is made after the warning and so
  // covers that too.
  m.panel_Lock_Enchant = lock;
  lock->SetActive(false);
  // The starting state only; ShownWithTabs switches it on as soon as one of the two tabs is
  // active.
  shared->SetActive(false);
}

// ---- the inventory screen ----

void MenuHeroScreens::Inventory(GameObject* inventory) {
  // The statistics, worn slots and comparison fill the left, the tabs with their grids the right.
  // The sale popup is built last so that it covers all of them.
  game::ManagerDataItem& m = *items_;
  // The statistics.
  struct Stat {
    const char* caption;
    game::TextRef game::ManagerMenu::*text;
  };
  const Stat stats[6] = {{"HP", &game::ManagerMenu::hp_text_Inven},      {"ATK", &game::ManagerMenu::atk_text_Inven},
                         {"DEF", &game::ManagerMenu::def_text_Inven},    {"SPEED", &game::ManagerMenu::speed_text_Inven},
                         {"CRIT", &game::ManagerMenu::crit_text_Inven}, {"ATK SPEED", &game::ManagerMenu::atks_text_Inven}};
  for (int i = 0; i < 6; ++i) {
    // Goes down from 160 to 10 in steps of 30.
    float y = 160.f - 30 * i;
    ui::Label(w_, inventory, std::string("capI_") + stats[i].caption, {-530, y}, {120, 26}, stats[i].caption, 16);
    menu_.*stats[i].text = ui::Label(w_, inventory, std::string("inv_") + stats[i].caption, {-400, y}, {140, 26}, "0", 20);
  }
  // The five equipped slots; each frame opens its grid.
  using M = game::ManagerDataItem;
  struct Slot {
    const char* name;
    const char* caption;
    M::ImageRef M::*icon;
    M::TextRef M::*level;
    M::ButtonRef M::*button;
  };
  const Slot slots[5] = {
      {"Nhan", "ring", &M::igEquipNhan, &M::textLevelEquipNhan, &M::btnNhan_Equip},
      {"VongCo", "necklace", &M::igEquipVongCo, &M::textLevelEquipVongCo, &M::btnVongCo_Equip},
      {"DaiLung", "belt", &M::igEquipDaiLung, &M::textLevelEquipDaiLung, &M::btnDailung_Equip},
      {"Kinh", "glasses", &M::igEquipKinh, &M::textLevelEquipKinh, &M::btnKinh_Equip},
      {"VuKhi", "weapon", &M::igEquipVuKhi, &M::textLevelEquipVuKhi, &M::btnVuKhi_Equip},
  };
  ui::Label(w_, inventory, "wornCaption", {-400, -20}, {480, 24}, "WORN", 18);
  for (int i = 0; i < 5; ++i) {
    std::string n = slots[i].name;
    // Frames stand from -580 to -200; a step of 95 leaves 5 between frames 90 wide.
    engine::Button* frame = ui::Button(w_, inventory, "slot" + n, {-580.f + 95 * i, -80}, {90, 90}, "");
    frame->gameObject().children()[0]->GetComponent<engine::Text>()->SetText("");
    ui::Label(w_, &frame->gameObject(), "cap", {0, -52}, {90, 16}, slots[i].caption, 12);
    engine::UIImage* icon = ui::Image(w_, &frame->gameObject(), "igEquip" + n, {0, 0}, {91, 91}, kIcon);
    icon->raycastTarget = false;
    // A slot with nothing worn shows only its frame and caption.
    icon->gameObject().SetActive(false);
    m.*slots[i].icon = icon;
    // Made after the icon so that the number is drawn over it.
    m.*slots[i].level = ui::Label(w_, &frame->gameObject(), "textLevelEquip" + n, {32, 32}, {30, 22}, "", 16);
    m.*slots[i].button = frame;
    // Index 4 is the VuKhi entry of the table above; reordering the slots would put this component
    // on another frame.
    if (i == 4) frame->gameObject().AddComponent<game::ItemInventory>();  // the worn weapon's identity
  }
  // The compare texts of the selected piece.
  ui::Label(w_, inventory, "compareCaption", {-400, -150}, {480, 22}, "THE SELECTED PIECE GIVES", 16);
  struct Compare {
    const char* caption;
    M::TextRef M::*text;
  };
  const Compare compares[5] = {{"HP", &M::plus_Hp_Info}, {"ATK", &M::plus_Atk_Info}, {"DEF %", &M::plus_Def_Info},
                               {"CRIT", &M::plus_Crit_Info}, {"SPEED", &M::plus_Speed_Info}};
  for (int i = 0; i < 5; ++i) {
    // The same columns as the worn slots, for looks only: HP stands below the ring but has nothing
    // to do with it.
    float x = -580.f + 95 * i;
    ui::Label(w_, inventory, std::string("capC_") + compares[i].caption, {x, -180}, {90, 18}, compares[i].caption, 13);
    m.*compares[i].text = ui::Label(w_, inventory, std::string("plus_") + compares[i].caption, {x, -205}, {90, 26}, "", 18);
  }
  // The tabs and their grids.
  struct Tab {
    const char* name;
    const char* caption;
    M::ButtonRef M::*button;
    M::ObjRef M::*mark;
    M::ObjRef M::*view;
    M::ObjRef M::*parent;
  };
  // Each entry ties a tab's button to its marker, its view and the parent of its cells. Marker,
  // view and parent share one type, so a swap within an entry would still compile.
  const Tab tabs[5] = {
      {"Nhan", "RINGS", &M::btnNhan, &M::objIgNhan, &M::objScrollNhan, &M::transParrentNhan},
      {"VongCo", "NECKLACES", &M::btnVongCo, &M::objIgVongCo, &M::objScrollVongCo, &M::transParrentVongCo},
      {"DaiLung", "BELTS", &M::btnDailung, &M::objIgDaiLung, &M::objScrollDaiLung, &M::transParrentDaiLung},
      {"Kinh", "GLASSES", &M::btnKinh, &M::objIgKinh, &M::objScrollKinh, &M::transParrentKinh},
      {"VuKhi", "WEAPONS", &M::btnVuKhi, &M::objIgVuKhi, &M::objScrollVuKhi, &M::transParrentVuKhi},
  };
  for (int i = 0; i < 5; ++i) {
    std::string n = tabs[i].name;
    float x = -30.f + 140 * i;
    m.*tabs[i].button = ui::Button(w_, inventory, "btnTab" + n, {x, 235}, {130, 50}, tabs[i].caption);
    // A strip just below the button: the button spans 210 to 260 in height and the strip 203 to
    // 209. It marks the tab that is open.
    m.*tabs[i].mark = Picture(w_, inventory, "objIg" + n, {x, 206}, {130, 6}, Color{1, 0.85f, 0.2f, 1});
    GameObject* cells = nullptr;
    // All five views fill the same rectangle, so one at a time may be active. The view and the
    // cells' parent are stored separately, since one is switched and the other receives cells.
    m.*tabs[i].view = Grid(inventory, "objScroll" + n, "transParrent" + n, {250, -75}, {720, 540}, 5, &cells);
    m.*tabs[i].parent = cells;
    // Tied to the order of the table: index 4 is WEAPONS.
    bool shown = i == 4;  // the weapons first: a new save owns its sword
    (m.*tabs[i].mark)->SetActive(shown);
    (m.*tabs[i].view)->SetActive(shown);
  }
  // The equip panel (the flows only ever close it).
  GameObject* panel = ui::Rect(w_, inventory, "objPanelEquip", {0, 0}, {10, 10});
  // The panel and its four parts are small bare rectangles. They give the item manager real
  // objects to switch, so its fields are not empty.
  m.objPanelEquip = panel;
  m.objEquip = ui::Rect(w_, panel, "objEquip", {0, 0}, {10, 10});
  m.objEquipped = ui::Rect(w_, panel, "objEquipped", {0, 0}, {10, 10});
  m.btnEquip = ui::Rect(w_, panel, "btnEquip", {0, 0}, {10, 10});
  m.btnUnEquip = ui::Rect(w_, panel, "btnUnEquip", {0, 0}, {10, 10});
  panel->SetActive(false);
  // The sale popup.
  GameObject* popup = &ui::Image(w_, inventory, "obj_PopUp_Sell", {0, 0}, {1280, 720}, kOverlay)->gameObject();
  // As large as the screen and nearly opaque, it keeps the grids and tabs from being pressed while
  // the question is open.
  m.obj_PopUp_Sell = popup;
  // The 1000 is fixed text, not taken from any data here, so it has to be kept equal to the amount
  // the sale pays.
  ui::Label(w_, popup, "Text", {0, 150}, {800, 50}, "Sell this piece for 1000 coins?", 30);
  m.ig_Sprite = ui::Image(w_, popup, "ig_Sprite", {0, 40}, {110, 110}, kIcon);
  m.ig_Sprite->raycastTarget = false;
  ui::Label(w_, popup, "capLevel", {-40, -40}, {80, 30}, "level", 20);
  m.level_Text_PopUp = ui::Label(w_, popup, "level_Text_PopUp", {40, -40}, {80, 30}, "", 24);
  // Both buttons are stored in the item manager and get no listener here.
  m.btn_Ok_Sell_PopUp = ui::Button(w_, popup, "btn_Ok_Sell_PopUp", {-150, -140}, {220, 70}, "SELL");
  m.btn_Cancel_Sell_PopUp = ui::Button(w_, popup, "btn_Cancel_Sell_PopUp", {150, -140}, {220, 70}, "CANCEL");
  popup->SetActive(false);
}

}  // namespace content
