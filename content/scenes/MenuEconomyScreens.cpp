/*
 * Builds the widget trees of the menu's shop, lucky wheel, survival panel, video ladder, boost
 * clocks, missions, daily gift and special box, and hands the widgets to the game components that
 * run them. A builder takes a panel, adds or fetches the component, then fills its fields with
 * objects, labels and buttons; what happens on a click is mostly left to that component. Creation
 * order matters throughout: later siblings lie over earlier ones, and several widgets are known by
 * their child index. The members shop_ and case_ carry a component from the method that creates it
 * to the ones that fill it further, so those have to run in the order used here. CheckStructure
 * afterwards gathers the components' own reports.
 */
#include "content/scenes/MenuEconomyScreens.h"

#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "content/scenes/GamePlayUi.h"
#include "game/battle/results/TimeX2.h"
#include "game/equipment/Catalogue.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Canvas.h"
#include "game/menu/DaillyGift.h"
#include "game/menu/ManagerCard.h"
#include "game/menu/ManagerCase.h"
#include "game/menu/ManagerMission.h"
#include "game/menu/ManagerShop.h"
#include "game/menu/ManagerUpgrade.h"
#include "game/menu/ManagerWheel.h"
#include "game/menu/SurivalPanel.h"
#include "game/menu/TimeCountDown.h"
#include "game/services/PanelVideo.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;
namespace ui = battleui;

// Components are red, green, blue and alpha from 0 to 1. kCover is dark enough to look disabled,
// while kBlocker only dims the screen slightly and serves to catch the pointer.
const Color kCell{0.2f, 0.24f, 0.32f, 0.95f};
const Color kFrame{0.14f, 0.16f, 0.22f, 1};
const Color kCover{0.02f, 0.02f, 0.04f, 0.78f};
const Color kBlocker{0, 0, 0, 0.25f};
const Color kHighlight{1, 0.85f, 0.2f, 0.45f};
const Color kPopup{0.1f, 0.12f, 0.18f, 0.98f};
const Color kDone{0.1f, 0.35f, 0.15f, 0.8f};

/// A picture that does not take the pointer.
GameObject* Picture(World& w, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
  // Without this the picture would take clicks meant for a button that it decorates or lies over.
  engine::UIImage* image = ui::Image(w, parent, name, pos, size, color);
  image->raycastTarget = false;
  return &image->gameObject();
}

/// A cover that takes the pointer, hidden until its rule shows it; an optional line says why.
GameObject* Cover(World& w, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                  const std::string& text = "") {
  // Made with ui::Image rather than Picture, so it keeps taking the pointer and shields what lies
  // beneath. That works only if the cover is created after the button it shields and has the same
  // place and size.
  GameObject* cover = &ui::Image(w, parent, name, pos, size, kCover)->gameObject();
  if (!text.empty()) ui::Label(w, cover, "Text", {0, 0}, size, text, 15);
  cover->SetActive(false);
  return cover;
}

/// A button whose label (its first child) may run over several lines.
engine::Button* Button(World& w, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& caption, int fontSize = 18) {
  engine::Button* b = ui::Button(w, parent, name, pos, size, caption);
  // Relies on ui::Button having made the label as child 0. Callers use the same index to move the
  // caption, and whatever they add to the button afterwards follows from child 1 on.
  b->gameObject().children()[0]->GetComponent<engine::Text>()->fontSize = fontSize;
  return b;
}

/// A ten-second countdown label on a cover, releasing that cover.
game::TimeCountDown* Countdown(World& w, GameObject* cover, const std::string& name, Vec2 size) {
  // The text "10" is only the starting face. The component sits on the label itself, and the
  // caller still has to set one of its flags (isStaminaShop, isCoinShop or isWheel) to say which
  // wait it serves.
  engine::Text* label = ui::Label(w, cover, name, {0, 0}, size, "10", 30);
  auto* countdown = label->gameObject().AddComponent<game::TimeCountDown>();
  countdown->textTime = label;
  return countdown;
}

/// A popup in the middle of the screen, hidden, with its title.
GameObject* Popup(World& w, GameObject* parent, const std::string& name, Vec2 size,
                  const std::string& title) {
  GameObject* popup = &ui::Image(w, parent, name, {0, 0}, size, kPopup)->gameObject();
  // Positions are measured from the popup's centre. A popup 360 high puts its title at 360 / 2 -
  // 40 = 140; the 40-high label then spans 120 to 160 and leaves 20 units below the top edge.
  ui::Label(w, popup, "Title", {0, size.y / 2 - 40}, {size.x, 40}, title, 28);
  popup->SetActive(false);
  return popup;
}

// Indexed like ManagerShop's item prices: entry 0 belongs to button btn_Item_1.
const char* kSetNames[5] = {"COMMON SET", "SILVER SET", "GOLD SET", "WHITE DRAGON SET", "PHOENIX SET"};
// Captions only, so editing them changes no odds. They add up to 100% and run parallel to
// kWeaponKind below: entry 3, "4%", belongs to the pair {3, 1}. Reorder both tables together.
const char* kWeaponChance[8] = {"20%", "20%", "10%", "4%", "20%", "20%", "3%", "3%"};
/// Kind and grade of the catalogue of draw weapon i.
const int kWeaponKind[8][2] = {{1, 1}, {3, 2}, {4, 2}, {3, 1}, {4, 1}, {2, 2}, {2, 1}, {1, 2}};

/// The menu's animations: the chests, the mega chest, the cards and the daily gift's chest.
void LoadMenuAnimation() {
  // A function-local static runs its initialiser once, so the three builders that call this can
  // come in whatever order and the files are read a single time. Should a load throw, the static
  // stays unset and the next call tries again.
  static const bool loaded = [] {
    const std::string dir = ContentDir() + "/anim/";
    for (const char* file : {"chest_box.json", "mega_chest.json", "card.json"})
      engine::RegisterAnimatorController(engine::LoadAnimatorController(dir + file));
    // The gift chest is skeleton data and goes to a registry of its own; SkeletonAnimation uses
    // it, not Animator.
    engine::RegisterSkeletonData(engine::LoadSkeletonData(dir + "gift_chest.json"));
    return true;
  }();
  (void)loaded;
}

}  // namespace

// ---- the shop ----

void MenuEconomyScreens::Shop(GameObject* shopPanel) {
  // Stored before anything else because ItemTab, RowTab and WeaponTab take no shop argument and
  // dereference shop_.
  shop_ = shopPanel->AddComponent<game::ManagerShop>();
  game::ManagerShop& s = *shop_;
  // The hero panel is optional here; without it the shop's managerUpgrade link is left as it was.
  if (menu_.heroPanel) s.managerUpgrade = menu_.heroPanel->GetComponent<game::ManagerUpgrade>();
  // Sprite names count from 1 and the array from 0: "shop_set1" lands in item[0].
  for (int n = 1; n <= 5; ++n)
    s.item[n - 1] = engine::Sprite::Register("shop_set" + std::to_string(n), {110, 110});
  for (int n = 1; n <= 6; ++n)
    s.stamina[n - 1] = engine::Sprite::Register("shop_stamina" + std::to_string(n), {110, 110});
  s.coin_Shop = engine::Sprite::Register("shop_coins", {110, 110});
  for (int i = 0; i < 8; ++i)
    s.weapon[i] = engine::Sprite::Named("icon_" + game::WeaponStem(kWeaponKind[i][0], kWeaponKind[i][1]));
  // The tabs come after the sprites because ItemTab and WeaponTab read item[] and weapon[] while
  // building; moved up, they would hand over entries not yet filled.
  ItemTab(menu_.obj_Shop_Item.get());
  RowTab(menu_.obj_Shop_Stamina.get(), true);
  RowTab(menu_.obj_Shop_Coin.get(), false);
  WeaponTab(menu_.obj_Shop_Weapon.get());

  // Over everything of the shop: the draw's blocker, then the popups that close it.
  s.lock_Panel = &ui::Image(w_, shopPanel, "lock_Panel", {0, 0}, {1280, 720}, kBlocker)->gameObject();
  // A full-screen image that takes the pointer has to start inactive, or it would swallow the
  // clicks for the whole shop.
  s.lock_Panel->SetActive(false);
  // The popups are created after lock_Panel and so lie over it: their OK buttons can still be
  // pressed while the blocker is up.
  GameObject* one = Popup(w_, shopPanel, "obj_Recive_1", {480, 360}, "YOU RECEIVED");
  s.obj_Recive_1 = one;
  s.ig_1 = ui::Image(w_, one, "ig_1", {0, 30}, {110, 110}, Color{0.62f, 0.68f, 0.8f, 1});
  s.ig_1->raycastTarget = false;
  s.text_1 = ui::Label(w_, one, "text_1", {0, -60}, {300, 40}, "1", 30);
  s.btn_Ok_Success1 = Button(w_, one, "btn_Ok_Success1", {0, -130}, {180, 60}, "OK", 22);
  GameObject* three = Popup(w_, shopPanel, "obj_Recive_3", {640, 360}, "YOU RECEIVED");
  s.obj_Recive_3 = three;
  s.btn_Ok_Success2 = Button(w_, three, "btn_Ok_Success2", {0, -130}, {180, 60}, "OK", 22);
  GameObject* four = Popup(w_, shopPanel, "obj_Recive_4", {760, 360}, "YOU RECEIVED");
  s.obj_Recive_4 = four;
  s.btn_Ok_Success3 = Button(w_, four, "btn_Ok_Success3", {0, -130}, {180, 60}, "OK", 22);
}

// Builds five columns, one per set, and the info box to their right. Needs shop_ and its item
// sprites to be set.
void MenuEconomyScreens::ItemTab(GameObject* tab) {
  game::ManagerShop& s = *shop_;
  for (int n = 1; n <= 5; ++n) {
    // Columns are 180 apart: the fifth is centred at -500 + 180 * 4 = 220 and, being 160 wide,
    // ends at 300. The info frame begins at 470 - 140 = 330, so a sixth column would run into it.
    float x = -500.f + 180 * (n - 1);
    std::string k = std::to_string(n);
    Picture(w_, tab, "set" + k, {x, 90}, {160, 200}, kFrame);
    ui::Label(w_, tab, "setName" + k, {x, 170}, {160, 26}, kSetNames[n - 1], 15);
    GameObject* picture =
        Picture(w_, tab, "setPicture" + k, {x, 90}, {110, 110}, Color{0.62f, 0.68f, 0.8f, 1});
    picture->GetComponent<engine::UIImage>()->SetSprite(s.item[n - 1]);
    // The caption is made from the shop's own price table, so a changed price shows here without
    // an edit.
    s.btn_Item[n - 1] = Button(w_, tab, "btn_Item_" + k, {x, -40}, {160, 56},
                               std::to_string(game::ManagerShop::kItemPrice[n - 1]) + " gems");
    s.btn_info_Item[n - 1] = Button(w_, tab, "btn_info_Item" + k, {x, -105}, {160, 44}, "INFO", 16);
  }
  Picture(w_, tab, "infoFrame", {470, 40}, {280, 260}, kFrame);
  ui::Label(w_, tab, "infoTitle", {470, 150}, {260, 26}, "EACH SET GIVES", 16);
  // The four lines start with the texts of set 0, at heights 100, 52, 4 and -44. The labels are
  // kept in text_info_item so that the text can be replaced later.
  for (int i = 0; i < 4; ++i)
    s.text_info_item[i] = ui::Label(w_, tab, "text_info_item" + std::to_string(i + 1), {470, 100.f - 48 * i},
                                    {260, 36}, game::ManagerShop::kSetLines[0][i], 17);
}

// Builds either the stamina tab or the coin tab; the flag picks captions, tables and target
// fields. Row 0 is the video offer and rows 1 to 5 are sold for gems, so the price tables are read
// at row - 1. Row 3, for example, stands at x = 100, takes entry 2 of the tables and is named
// btn_Stamina_4 or btn_Coin4.
void MenuEconomyScreens::RowTab(GameObject* tab, bool staminaTab) {
  game::ManagerShop& s = *shop_;
  const std::string stem = staminaTab ? "btn_Stamina_" : "btn_Coin";
  for (int row = 0; row < 6; ++row) {
    float x = -500.f + 200 * row;
    std::string caption;
    // The video amounts are plain text, unlike the paid rows, which read ManagerShop's tables. A
    // change to what a video pays needs these words changed by hand.
    if (row == 0)
      caption = staminaTab ? "WATCH A VIDEO\n+10 stamina" : "WATCH A VIDEO\n+500 coins";
    else if (staminaTab)
      caption = std::to_string(game::ManagerShop::kStaminaPrice[row - 1]) + " gems\n+" +
                std::to_string(game::ManagerShop::kStaminaAmount[row - 1]) + " stamina";
    else
      caption = std::to_string(game::ManagerShop::kCoinPrice[row - 1]) + " gems\n+" +
                std::to_string(game::ManagerShop::kCoinAmount[row - 1]) + " coins";
    engine::Button* b = Button(w_, tab, stem + std::to_string(row + 1), {x, 40}, {180, 150}, caption);
    (staminaTab ? s.btn_Stamina : s.btn_Coin)[row] = b;
  }
  // The video row's covers lie over its button.
  const std::string kind = staminaTab ? "Stamina" : "Coin";
  // Both covers repeat the place and size of row 0, x = -500 and 180 by 150, and must follow it if
  // the layout moves. They are separate objects so that the day's limit and the short wait can be
  // shown independently; the button is free only when both are hidden.
  GameObject* full = Cover(w_, tab, "obj_Blur_Lock_" + kind, {-500, 40}, {180, 150}, "no video left\ntoday");
  GameObject* wait = Cover(w_, tab, "obj_Blur_Lock_" + kind + "_TimeDown", {-500, 40}, {180, 150});
  game::TimeCountDown* countdown = Countdown(w_, wait, "TimeCountDown_Video_" + kind, {180, 150});
  (staminaTab ? countdown->isStaminaShop : countdown->isCoinShop) = true;
  // The same locals go to one of two sets of fields, so a wait on the stamina video leaves the
  // coin video alone.
  if (staminaTab) {
    s.obj_Blur_Lock_Stamina = full;
    s.obj_Blur_Lock_Stamina_TimeDown = wait;
    s.TimeCountDown_Video_Stamina = countdown;
  } else {
    s.obj_Blur_Lock_Coin = full;
    s.obj_Blur_Lock_Coin_TimeDown = wait;
    s.TimeCountDown_Video_Coin = countdown;
  }
  ui::Label(w_, tab, "videoHint", {0, -90}, {1000, 26}, "Five videos a day, ten seconds apart.", 16);
}

void MenuEconomyScreens::WeaponTab(GameObject* tab) {
  game::ManagerShop& s = *shop_;
  // The holder contains the eight cells and nothing else, so child index and weapon index agree.
  // Cell positions are relative to it: cell 0 at (-330, 70) appears at (-420, 120) on the tab.
  GameObject* cells = ui::Rect(w_, tab, "trans_Shop_Weapon", {-90, 50}, {900, 300});
  s.trans_Shop_Weapon = cells;
  for (int i = 0; i < 8; ++i) {
    // Four cells to a row, with the row taken by integer division. Cell 6 gets column 6 % 4 = 2
    // and row 6 / 4 = 1, which places it at (110, -80).
    GameObject* cell = Picture(w_, cells, "WeaponCell" + std::to_string(i + 1),
                               {-330.f + 220 * (i % 4), 70.f - 150 * (i / 4)}, {200, 130}, kCell);
    GameObject* icon = Picture(w_, cell, "ig", {0, 15}, {70, 70}, Color{0.62f, 0.68f, 0.8f, 1});
    icon->GetComponent<engine::UIImage>()->SetSprite(s.weapon[i]);
    ui::Label(w_, cell, "name", {0, -38}, {196, 22},
              game::WeaponName(kWeaponKind[i][0], kWeaponKind[i][1]) + " Lv 5", 15);
    ui::Label(w_, cell, "chance", {70, 50}, {60, 22}, kWeaponChance[i], 14);
  }
  // Placed on the tab and not among the cells, which keeps it out of their child indexes, and
  // created after them so that it lies on top. At 210 by 140 it reaches 5 units beyond a cell on
  // every side.
  s.khungXanh = Picture(w_, tab, "khungXanh", {0, 0}, {210, 140}, kHighlight);
  s.khungXanh->SetActive(false);
  s.btn_Draw = Button(w_, tab, "btn_Draw", {470, 50}, {220, 110}, "DRAW A WEAPON\n100 gems", 20);
}

// ---- the lucky wheel ----

void MenuEconomyScreens::Wheel(GameObject* wheelPanel) {
  // Dereferenced without a test, so menu_.managerWheel must be set before this is called.
  game::ManagerWheel& m = *menu_.managerWheel;
  // The names registered here are the ones Missions and Gift ask for with Sprite::Named. Go by the
  // string and not the field: daCam_Sprite holds the blue stone, as ig_DaCam does in Missions.
  m.coin = engine::Sprite::Register("prize_coin", {90, 90});
  m.dola = engine::Sprite::Register("prize_gem", {90, 90});
  m.exp = engine::Sprite::Register("prize_exp", {90, 90});
  m.voCung_Mang = engine::Sprite::Register("prize_revive", {90, 90});
  m.daxanh_Sprite = engine::Sprite::Register("prize_stone_green", {90, 90});
  m.daCam_Sprite = engine::Sprite::Register("prize_stone_blue", {90, 90});
  // Captions in box order, starting at the top of the wheel and going clockwise. They are text
  // only, so they must be kept in step with what the wheel pays.
  const char* faces[14] = {"X2 COINS", "REVIVE", "1000",   "10 green", "-",   "500 exp", "-",
                           "5",        "1 gem",  "1 SPIN", "3 gems",   "100", "500",     "10 blue"};
  // Holds only the fourteen boxes, so child i is box i.
  GameObject* boxes = ui::Rect(w_, wheelPanel, "transBox", {0, -12}, {800, 400});
  m.transBox = boxes;
  for (int i = 0; i < 14; ++i) {
    // Sine gives x and cosine gives y, which starts the ring at the top and runs it clockwise on
    // an ellipse of 330 by 168. Box 0 is at (0, 168), box 3 at about (322, 37) and box 7 at the
    // bottom, (0, -168).
    float angle = static_cast<float>(i) * 6.2831853f / 14;
    GameObject* box = Picture(w_, boxes, "Box" + std::to_string(i),
                              {330 * std::sin(angle), 168 * std::cos(angle)}, {120, 56}, kCell);
    ui::Label(w_, box, "Face", {0, 0}, {118, 54}, faces[i], 16);
  }
  // Starts on box 0. It is a child of the panel while the boxes hang on a holder shifted by -12,
  // so the box's height of 168 becomes 156 here.
  m.transSelect = Picture(w_, wheelPanel, "transSelect", {0, 156}, {130, 66}, kHighlight);

  // The spin buttons: the free face and the coin face share a place; the video spin beside them.
  GameObject* freeFace = ui::Rect(w_, wheelPanel, "obj_Btn_Free", {-170, -285}, {260, 80});
  m.obj_Btn_Free = freeFace;
  m.btn_Free = Button(w_, freeFace, "btn_Free", {0, 0}, {260, 80}, "FREE SPIN", 22);
  // A child of the free face, so it disappears together with that face when the coin face takes
  // its place.
  m.lockFree = Cover(w_, freeFace, "lockFree", {0, 0}, {260, 80});
  GameObject* coinFace = ui::Rect(w_, wheelPanel, "obj_Btn_Coin", {-170, -285}, {260, 80});
  m.obj_Btn_Coin = coinFace;
  m.btn_Coin = Button(w_, coinFace, "btn_Coin", {0, 0}, {260, 80}, "SPIN\n1000 coins", 20);
  m.lockCoin = Cover(w_, coinFace, "lockCoin", {0, 0}, {260, 80});
  // Both faces occupy the same rectangle, so only one may be active at a time; the wheel starts
  // with the free one.
  coinFace->SetActive(false);
  m.btn_Video = Button(w_, wheelPanel, "btn_Video_Wheel", {170, -285}, {260, 80}, "VIDEO SPIN", 22);
  // Three covers share the video button's rectangle: a general lock, the day's limit and the timed
  // wait. Since each is its own object, hiding one does not open the button while another is still
  // shown.
  m.lockVideo = Cover(w_, wheelPanel, "lockVideo", {170, -285}, {260, 80});
  m.obj_Blur_Video_Lock_Wheel =
      Cover(w_, wheelPanel, "obj_Blur_Video_Lock_Wheel", {170, -285}, {260, 80}, "no video spin left today");
  GameObject* wait = Cover(w_, wheelPanel, "obj_Blur_Video_Lock_Time", {170, -285}, {260, 80});
  m.obj_Blur_Video_Lock_Time = wait;
  game::TimeCountDown* countdown = Countdown(w_, wait, "TimeCountDown_Video_Wheel", {260, 80});
  countdown->isWheel = true;
  m.TimeCountDown_Video_Wheel = countdown;

  GameObject* noCoins = Popup(w_, wheelPanel, "obj_Coin_Wheel", {520, 260}, "NOT ENOUGH COINS");
  m.obj_Coin_Wheel = noCoins;
  ui::Label(w_, noCoins, "Text", {0, 10}, {480, 40}, "A spin costs 1000 coins.", 20);
  // The listener below names its method by the string "Dis_Obj", which the compiler does not check
  // against CoinWheel; a renamed method has to be renamed here too.
  auto* coinWheel = noCoins->AddComponent<game::CoinWheel>();
  Button(w_, noCoins, "btn_Coin_Wheel_Ok", {0, -80}, {180, 60}, "OK", 22)
      ->onClick.AddPersistentListener(*coinWheel, "Dis_Obj");

  // Over everything of the wheel: the spin's blocker, then the prize popup that ends it.
  m.obj_LockWheel = &ui::Image(w_, wheelPanel, "obj_LockWheel", {0, 0}, {1280, 720}, kBlocker)->gameObject();
  // Inactive at first, since it covers the whole 1280 by 720 panel and takes the pointer.
  m.obj_LockWheel->SetActive(false);
  // Has to be created after obj_LockWheel: lying above it, the CLAIM button can be pressed while
  // the blocker still holds back the rest of the wheel.
  GameObject* claim = Popup(w_, wheelPanel, "obj_Claim", {460, 340}, "YOU WON");
  m.obj_Claim = claim;
  m.ig_Claim = ui::Image(w_, claim, "ig_Claim", {0, 30}, {90, 90}, Color{0.62f, 0.68f, 0.8f, 1});
  m.ig_Claim->raycastTarget = false;
  m.textAmountClaim = ui::Label(w_, claim, "textAmountClaim", {0, -50}, {420, 40}, "", 28);
  m.btn_Claim = Button(w_, claim, "btn_Claim", {0, -120}, {200, 60}, "CLAIM", 22);
}

// ---- the survival panel ----

void MenuEconomyScreens::Survival(GameObject* panel) {
  survival_ = panel->AddComponent<game::SurivalPanel>();
  game::SurivalPanel& p = *survival_;
  const game::GameData& data = BattleGameData();
  // Filled in before the milestone loop, which reads its reward texts from p.miles_survival.
  p.miles_survival = data.miles_survival;
  p.intro = data.intro;
  p.claimOn = engine::Sprite::Named("claimOn");
  p.claimOff = engine::Sprite::Named("claimOff");
  p.txtInfoIntro = ui::Label(w_, panel, "txtInfoIntro", {0, 245}, {1160, 30}, "", 18);
  p.txtInfoRules = ui::Label(w_, panel, "txtInfoRules", {0, 182}, {1160, 80}, "", 15);
  const char* bests[4] = {"txtBestStage", "txtTime", "txtBestGold", "txtBestDiamond"};
  // Addresses of the panel's fields, in the order of the names above, so one loop can create a
  // label and store it in the right member. Both arrays have to be reordered together.
  game::SurivalPanel::TextRef* fields[4] = {&p.txtBestStage, &p.txtTime, &p.txtBestGold, &p.txtBestDiamond};
  for (int i = 0; i < 4; ++i)
    *fields[i] = ui::Label(w_, panel, bests[i], {-450.f + 300 * i, 118}, {280, 32}, "", 22);
  ui::Label(w_, panel, "milestonesCaption", {0, 84}, {800, 22},
            "MILESTONE REWARDS: reach the waves in a run, claim here", 15);
  // Twenty milestones in two rows of ten. Button 13 has column 3 and row 1, which gives x = -540 +
  // 360 = -180 and y = 36 - 86 = -50. The data must hold at least twenty entries in Level.
  for (int i = 0; i < 20; ++i) {
    float x = -540.f + 120 * (i % 10);
    float y = 36.f - 86 * (i / 10);
    engine::Button* b =
        Button(w_, panel, "btnClaimSurvival" + std::to_string(i + 1), {x, y}, {112, 70}, "CLAIM", 16);
    // Moves the caption down to make room for the two reward lines placed above it.
    b->gameObject().children()[0]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -14});
    // The text shows the stage as index + 1 and the gold cast to int, which drops a fraction if
    // there is one.
    const auto& row = p.miles_survival.Level[i];
    ui::Label(w_, &b->gameObject(), "Reward", {0, 14}, {110, 36},
              "stage " + std::to_string(i + 1) + "\n" + std::to_string(static_cast<int>(row.gold)) + " gold",
              12);
    // Appended in order, so the position in the list is the milestone's index; the loop at the end
    // of this method relies on that.
    p.btnClaimSurvival.emplace_back(b);
  }
  ui::Label(w_, panel, "boostCaption", {0, -212}, {800, 22}, "BOOSTS for the next survival or PvP fight", 15);
  const char* boosts[3] = {"btnDef", "btnHp", "btnAtk"};
  const char* captions[3] = {"VIDEO\n+ defence", "VIDEO\n+ full health", "VIDEO\n+ attack"};
  game::SurivalPanel::ButtonRef* buttons[3] = {&p.btnDef, &p.btnHp, &p.btnAtk};
  // The video buttons pass 10, 11 and 12 to Reward_Video, for defence, health and attack in that
  // order. The number comes from the position in these arrays, so reordering them changes what a
  // button asks for.
  for (int i = 0; i < 3; ++i) {
    engine::Button* b = Button(w_, panel, boosts[i], {-200.f + 200 * i, -272}, {180, 70}, captions[i], 16);
    b->onClick.AddPersistentListener(p, "Reward_Video", engine::Arg::Int(10 + i));
    *buttons[i] = b;
  }
  // The argument counts from 0 while the text counts from 1: the button marked "stage 1" calls
  // BtnClaim with 0 and the one marked "stage 20" with 19.
  for (int i = 0; i < 20; ++i)
    p.btnClaimSurvival[i]->onClick.AddPersistentListener(p, "BtnClaim", engine::Arg::Int(i));
}

// ---- the video ladder ----

void MenuEconomyScreens::Ladder(GameObject* panel) {
  // The component is created here and published through the menu, where CheckStructure finds it
  // again.
  auto* v = panel->AddComponent<game::PanelVideo>();
  menu_.panelVideo = v;
  ui::Label(w_, panel, "Title", {0, 270}, {800, 50}, "FIVE VIDEOS A DAY", 40);
  ui::Label(w_, panel, "Hint", {0, 225}, {900, 26},
            "Watch the videos in order; each pays more than the last.", 17);
  // Descriptions only, one per step from left to right. For steps 3 to 5 the gems are not written
  // here; they have a label of their own, filled at run time.
  const char* prizes[5] = {"20 stamina\n5 green stones\n80 exp",
                           "20 stamina\n500 coins\n5 blue stones\n120 exp", "30 stamina\n240 exp",
                           "30 stamina\n1000 coins\n400 exp",
                           "40 stamina\n5 blue stones\n640 exp\n+ accessory"};
  // Cards are 200 wide and 240 apart, leaving a gap of 40 that an arrow fills exactly: card 0 ends
  // at -380, its arrow spans -380 to -340, and card 1 starts at -340.
  for (int i = 0; i < 5; ++i) {
    float x = -480.f + 240 * i;
    std::string k = std::to_string(i);
    engine::Button* step =
        Button(w_, panel, "btn_" + k, {x, 30}, {200, 260}, "STEP " + std::to_string(i + 1), 22);
    GameObject* o = &step->gameObject();
    // Lifts the "STEP" caption close to the card's top edge at 130, clear of the prize text in the
    // middle.
    o->children()[0]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 105});
    v->btn_Step[i] = step;
    ui::Label(w_, o, "Prize", {0, 22}, {196, 130}, prizes[i], 16);
    // The three state marks are children of the card: the highlight reaches 5 units past its edge,
    // "> NOW <" sits at the bottom, and the DONE sheet, made last, covers the others.
    v->choose_V[i] = Picture(w_, o, "choose_V" + k, {0, 0}, {210, 270}, kHighlight);
    v->gif_V[i] = &ui::Label(w_, o, "gif_V" + k, {0, -110}, {190, 26}, "> NOW <", 18)->gameObject();
    v->igLock_V[i] = Picture(w_, o, "igLock_V" + k, {0, 0}, {200, 260}, kDone);
    ui::Label(w_, v->igLock_V[i].get(), "Done", {0, 0}, {200, 40}, "DONE", 28);
    // All marks start hidden, so a freshly built ladder shows no step as current or done until the
    // component decides.
    for (GameObject* hidden : {v->choose_V[i].get(), v->gif_V[i].get(), v->igLock_V[i].get()})
      hidden->SetActive(false);
    // The arrays count from 0 but these fields are named from 1: i == 2 fills text_Gem_V3. The
    // reference makes the assignment write to the member itself.
    if (i >= 2) {
      game::PanelVideo::TextRef& gems = i == 2 ? v->text_Gem_V3 : i == 3 ? v->text_Gem_V4 : v->text_Gem_V5;
      gems = ui::Label(w_, o, "text_Gem_V" + std::to_string(i + 1), {-30, -62}, {80, 24}, "0", 17);
      ui::Label(w_, o, "gemCaption", {40, -62}, {80, 24}, "gems", 16);
    }
    if (i == 4) {
      v->ig_Item = ui::Image(w_, o, "ig_Item", {60, 70}, {56, 56}, Color{0.62f, 0.68f, 0.8f, 1});
      v->ig_Item->raycastTarget = false;
    }
    // Five cards need four arrows. Arrow i stands between cards i and i + 1 and belongs to the
    // panel, not to a card.
    if (i < 4)
      v->arrow_V.emplace_back(
          &ui::Label(w_, panel, "arrow_V" + k, {x + 120, 30}, {40, 40}, ">", 30)->gameObject());
  }
  v->btn_Claim = Button(w_, panel, "btn_Claim_Video", {0, -200}, {280, 80}, "WATCH", 26);
  // Same rectangle as the claim button and created after it, so while shown it keeps the button
  // from being pressed.
  v->obj_LockClaim = Cover(w_, panel, "obj_LockClaim", {0, -200}, {280, 80});
}

// ---- the boost countdowns ----

void MenuEconomyScreens::Boosts(GameObject* start) {
  // Makes one hidden clock: two number labels on either side of a colon, both handed to the TimeX2
  // on the same object. The lambda captures by reference, which is fine because it is used only
  // inside this method.
  auto widget = [&](const std::string& name, Vec2 pos) {
    GameObject* o = ui::Rect(w_, start, name, pos, {120, 30});
    auto* clock = o->AddComponent<game::TimeX2>();
    clock->isShow = true;
    clock->textClockMinus = ui::Label(w_, o, "textClockMinus", {-24, 0}, {40, 30}, "00", 22);
    ui::Label(w_, o, "colon", {0, 0}, {10, 30}, ":", 22);
    clock->textClockSec = ui::Label(w_, o, "textClockSec", {24, 0}, {40, 30}, "00", 22);
    o->SetActive(false);
    return o;
  };
  menu_.timeX2_Coin = widget("timeX2_Coin", {560, 220});
  // The caption is a sibling of the clock and not its child, so showing or hiding one leaves the
  // other as it is; the menu keeps both references.
  menu_.obj_X2_Coin = &ui::Label(w_, start, "obj_X2_Coin", {460, 220}, {80, 30}, "x2 coin", 18)->gameObject();
  menu_.timeX2_Exp = widget("timeX2_Exp", {560, 190});
  menu_.obj_X2_Exp = &ui::Label(w_, start, "obj_X2_Exp", {460, 190}, {80, 30}, "x2 exp", 18)->gameObject();
  menu_.obj_X2_Coin->SetActive(false);
  menu_.obj_X2_Exp->SetActive(false);
}

// ---- the daily missions and the mega chest ----

void MenuEconomyScreens::Missions(GameObject* panel) {
  // Comes first because the chest's Animator below is created with the name "MegaChest", one of
  // the controllers registered by this call.
  LoadMenuAnimation();
  panel->AddComponent<game::MissionPanel>();
  auto* m = panel->AddComponent<game::ManagerMission>();
  menu_.managerMission = m;
  m->dChest = BattleGameData().dChest;
  m->ig_Coin = engine::Sprite::Named("prize_coin");
  m->ig_Dola = engine::Sprite::Named("prize_gem");
  m->ig_Exp = engine::Sprite::Named("prize_exp");
  m->ig_DaCam = engine::Sprite::Named("prize_stone_blue");
  m->ig_DaXanh = engine::Sprite::Named("prize_stone_green");
  m->ig_Stamina = engine::Sprite::Named("prize_stamina");
  // Rows are 50 high and 56 apart, from 165 for the first down to 165 - 56 * 7 = -227 for the
  // eighth. The numbers at the line ends are child indexes within the row; a new widget belongs
  // after the button, or those indexes shift.
  for (int i = 0; i < 8; ++i) {
    const float y = 165.f - 56 * i;
    const std::string k = std::to_string(i + 1);
    GameObject* row = Picture(w_, panel, "obj_Mission" + k, {-170, y}, {880, 50}, kCell);
    m->obj_Mission[i] = row;
    ui::Label(w_, row, "text", {-250, 0}, {360, 44}, "", 17);                           // 0
    GameObject* bar = Picture(w_, row, "bar", {40, 0}, {160, 14}, kFrame);              // 1
    // Built at the full width of the bar and set to Filled, so progress is shown through the fill
    // amount and not by resizing. It starts empty.
    engine::UIImage* fill = ui::Image(w_, bar, "fill", {0, 0}, {160, 14}, uistyle::kHealth);
    fill->raycastTarget = false;
    fill->type = engine::UIImage::Type::Filled;
    fill->SetFillAmount(0);
    ui::Label(w_, row, "progress", {170, 0}, {100, 44}, "0/0", 17);                     // 2
    GameObject* reward = ui::Rect(w_, row, "reward", {260, 0}, {70, 46});               // 3
    GameObject* picture = Picture(w_, reward, "picture", {-14, 0}, {40, 40}, Color{0.62f, 0.68f, 0.8f, 1});
    // A child of the picture, so the amount moves and hides with it.
    ui::Label(w_, picture, "amount", {44, 0}, {70, 40}, "", 16);
    engine::Button* b = Button(w_, row, "btn_Mission" + k, {375, 0}, {120, 44}, "GO", 18);  // 4
    // The button's children are the caption (0), "noShortcut" (1), "claimed" (2) and "go" (3).
    // Sheets 1 and 2 would cover the caption, so they are switched off below and the row starts
    // with its GO face.
    GameObject* o = &b->gameObject();
    ui::Label(w_, Picture(w_, o, "noShortcut", {0, 0}, {120, 44}, kFrame), "Text", {0, 0}, {120, 44},
              "IN PROGRESS", 14);
    ui::Label(w_, Picture(w_, o, "claimed", {0, 0}, {120, 44}, kDone), "Text", {0, 0}, {120, 44}, "CLAIMED", 16);
    Picture(w_, o, "go", {52, 0}, {12, 44}, kHighlight);
    o->children()[1]->SetActive(false);
    o->children()[2]->SetActive(false);
    m->btn[i] = b;
  }
  // The mega chest on the right: three faces on its button, the claim count below.
  ui::Label(w_, panel, "chestCaption", {470, 175}, {260, 26}, "CLAIM ALL EIGHT FOR THE MEGA CHEST", 14);
  // Put together by hand instead of through Button, which would add a caption as child 0 and push
  // the three faces to 1, 2 and 3.
  GameObject* chest = &ui::Image(w_, panel, "btn_MagaChest", {470, 60}, {240, 190}, uistyle::kButton)->gameObject();
  auto* chestButton = chest->AddComponent<engine::Button>();
  chest->AddComponent<engine::Animator>("MegaChest");
  m->anim_MagaChest = chest->GetComponent<engine::Animator>();
  m->obj_Btn_MagaChest = chest;
  m->btn_Chest = chestButton;
  // The faces are the button's three children.
  ui::Label(w_, Picture(w_, chest, "ready", {0, 0}, {240, 190}, kHighlight), "Text", {0, 0}, {240, 190},
            "OPEN THE\nMEGA CHEST", 22);
  ui::Label(w_, Picture(w_, chest, "locked", {0, 0}, {240, 190}, kCover), "Text", {0, 0}, {240, 190},
            "MEGA CHEST\nlocked", 20);
  ui::Label(w_, Picture(w_, chest, "opened", {0, 0}, {240, 190}, kDone), "Text", {0, 0}, {240, 190},
            "MEGA CHEST\nopened today", 20);
  // With "ready" (0) and "opened" (2) off, the chest starts on its "locked" face (1).
  chest->children()[0]->SetActive(false);
  chest->children()[2]->SetActive(false);
  m->text_Amount_MR = ui::Label(w_, panel, "text_Amount_MR", {470, -55}, {200, 36}, "0/8", 28);
  // Over everything of the panel: the chest's blocker, then its prize popup.
  m->panel_Lock = &ui::Image(w_, panel, "panel_Lock", {0, 0}, {1280, 720}, kBlocker)->gameObject();
  // Off until needed, as it would otherwise block the missions beneath it.
  m->panel_Lock->SetActive(false);
  // Created after panel_Lock and therefore above it, which keeps the OK button reachable while the
  // blocker is active.
  GameObject* popup = Popup(w_, panel, "panel_Chest", {460, 340}, "MEGA CHEST");
  m->panel_Chest = popup;
  m->ig_Chest = ui::Image(w_, popup, "ig_Chest", {0, 30}, {90, 90}, Color{0.62f, 0.68f, 0.8f, 1});
  m->ig_Chest->raycastTarget = false;
  m->text_Chest = ui::Label(w_, popup, "text_Chest", {0, -50}, {420, 40}, "", 28);
  m->exit_Chest = Button(w_, popup, "exit_Chest", {0, -120}, {200, 60}, "OK", 22);
}

// ---- the daily gift ----

void MenuEconomyScreens::Gift(GameObject* panel, game::DaillyGift& g) {
  LoadMenuAnimation();
  // Keeps the address of the caller's component for CheckStructure, so g has to stay alive for as
  // long as this object may be checked.
  gift_ = &g;
  ui::Label(w_, panel, "Title", {0, 250}, {800, 60}, "DAILY GIFT", 40);
  const char* presents[7] = {"5000 coins", "20 gems", "10 blue stones", "30 gems", "20 green stones", "50 gems",
                             "a chest"};
  // The panel must arrive with its seven day cells as children 0 to 6. The title added above goes
  // behind them in the list and does not disturb the indexes.
  for (int d = 0; d < 7; ++d)
    ui::Label(w_, panel->children()[d].get(), "Present", {0, -70}, {140, 30}, presents[d], 14);
  // The order is coin, gem, blue stone, green stone; an index into this list depends on it.
  g.gift = {engine::Sprite::Named("prize_coin"), engine::Sprite::Named("prize_gem"),
            engine::Sprite::Named("prize_stone_blue"), engine::Sprite::Named("prize_stone_green")};
  GameObject* chest = Picture(w_, panel, "allAnim", {0, -110}, {160, 90}, Color{0.85f, 0.55f, 0.2f, 1});
  g.allAnim = chest->AddComponent<engine::SkeletonAnimation>("GiftChest");
  chest->SetActive(false);
  g.btnClaim = Button(w_, panel, "btnClaim", {-150, -230}, {240, 70}, "CLAIM", 24);
  g.btnClaimX2 = Button(w_, panel, "btnClaimX2", {150, -230}, {240, 70}, "x2 VIDEO", 24);
  GameObject* popup = Popup(w_, panel, "giftPanel", {560, 360}, "YOU RECEIVED");
  g.giftPanel = popup;
  // Makes a prize picture whose child 0 is a hidden highlight, 116 against 100 units, so it shows
  // 8 units around the edge once switched on.
  auto picture = [&](const std::string& name, float x) {
    engine::UIImage* image = ui::Image(w_, popup, name, {x, 30}, {100, 100}, Color{0.62f, 0.68f, 0.8f, 1});
    image->raycastTarget = false;
    Picture(w_, &image->gameObject(), "decoration", {0, 0}, {116, 116}, kHighlight)->SetActive(false);
    return image;
  };
  g.imngGift = picture("imngGift", -70);
  g.imngGift2 = picture("imngGift2", 70);
  // Only the left picture is on at first; the second is there for a gift that needs two.
  g.imngGift2->gameObject().SetActive(false);
  g.txtnumberGift = ui::Label(w_, popup, "txtnumberGift", {0, -60}, {300, 40}, "", 30);
  g.btnConfirm = Button(w_, popup, "btnConfirmGift", {0, -130}, {180, 60}, "OK", 22);
}

// ---- the special box: chests and cards ----

void MenuEconomyScreens::SpecialBox(GameObject* panel) {
  // Needed before Chests and Cards, which create Animators named "ChestBox" and "Card".
  LoadMenuAnimation();
  Picture(w_, panel, "chestsFrame", {-320, -40}, {600, 520}, kFrame);
  Picture(w_, panel, "cardsFrame", {320, -40}, {600, 520}, kFrame);
  // Chests has to run before Cards: it sets case_, and Cards dereferences it to add the chests'
  // blocker and prize popup. The frames above come first so that they lie beneath both halves.
  Chests(panel);
  Cards(panel);
}

void MenuEconomyScreens::Chests(GameObject* panel) {
  GameObject* holder = ui::Rect(w_, panel, "ManagerCase", {0, 0}, {1280, 720});
  auto* c = holder->AddComponent<game::ManagerCase>();
  case_ = c;
  c->btn_Xanh = Button(w_, panel, "btn_Xanh", {-460, 190}, {240, 56}, "GREEN CHEST", 18);
  c->btn_Cam = Button(w_, panel, "btn_Cam", {-180, 190}, {240, 56}, "ORANGE CHEST", 18);
  struct Side {
    const char* name;
    Color color;
  };
  // Builds one chest tab: a canvas, an animated picture and a holder for its buttons. The last
  // four parameters are references to the manager's fields, which are filled in place. substr(6)
  // cuts off "group_", so "group_Xanh" yields obj_Ig_Xanh and obj_Show_Xanh; a name shorter than
  // six characters would make it throw.
  auto group = [&](const std::string& name, Color color, engine::Ref<engine::Canvas>& sorting, game::ObjRef& ig,
                    game::ObjRef& show, engine::Ref<engine::Animator>& anim) {
    GameObject* g = ui::Rect(w_, panel, name, {-320, 0}, {600, 480});
    // Both tabs occupy the same place, and a canvas of its own gives each a sorting order that
    // decides which is in front.
    sorting = g->AddComponent<engine::Canvas>();
    GameObject* picture = Picture(w_, g, "obj_Ig_" + name.substr(6), {0, 70}, {200, 140}, color);
    ig = picture;
    anim = picture->AddComponent<engine::Animator>("ChestBox");
    show = ui::Rect(w_, g, "obj_Show_" + name.substr(6), {0, -100}, {600, 220});
    return picture;
  };
  GameObject* green = group("group_Xanh", Color{0.3f, 0.75f, 0.35f, 1}, c->sortingGroup_Xanh, c->obj_Ig_Xanh,
                            c->obj_Show_Xanh, c->anim_Box_Xanh);
  // BoxXanh goes on the returned picture, the same object that carries the Animator, and needs the
  // link back to the manager.
  green->AddComponent<game::BoxXanh>()->managerCase = c;
  GameObject* orange = group("group_Cam", Color{0.95f, 0.55f, 0.15f, 1}, c->sortingGroup_Cam, c->obj_Ig_Cam,
                             c->obj_Show_Cam, c->anim_Box_Cam);
  orange->AddComponent<game::BoxCam>()->managerCase = c;

  GameObject* showXanh = c->obj_Show_Xanh.get();
  c->btn_Open_Xanh = Button(w_, showXanh, "btn_Open_Xanh", {0, 10}, {260, 70}, "OPEN FREE\nWATCH A VIDEO", 18);
  // Shown while the wait runs: the timer frees the button when it is over.
  c->obj_Lock_Btn_Xanh = Cover(w_, showXanh, "obj_Lock_Btn_Xanh", {0, 10}, {260, 70}, "waiting");
  c->obj_Lock_Btn_Xanh->SetActive(true);
  // The timers sit on an object of their own that nothing hides, so both waits count and start at
  // the menu's first frame whichever screen shows.
  GameObject* timers = w_.CreateObject("ChestTimers");
  auto* timer = timers->AddComponent<game::Chest>();
  timer->managerCase = c;
  // The label belongs to the green tab although its timer does not: switching tabs hides the text
  // while the count goes on.
  timer->chestTimer = ui::Label(w_, showXanh, "chestTimer", {0, -60}, {300, 30}, "", 20);
  // The link goes both ways, timer to manager and manager to timer, and both ends are set here.
  c->chest = timer;

  GameObject* showCam = c->obj_Show_Cam.get();
  c->btn_Open_Cam = Button(w_, showCam, "btn_Open_Cam", {-140, -5}, {240, 70}, "1 CHEST\n20 gems", 18);
  c->btn_Open_Cam10 = Button(w_, showCam, "btn_Open_Cam10", {140, -5}, {240, 70}, "10 CHESTS\n200 gems", 18);
  c->btn_Open_Free_Cam = Button(w_, showCam, "btn_Open_Free_Cam", {-140, -5}, {240, 70}, "OPEN FREE\nWATCH A VIDEO", 18);
  // The free button has the same place and size as the 20-gem button, so only one of the two
  // should be active; the paid one is shown first.
  c->btn_Open_Free_Cam->gameObject().SetActive(false);
  auto* timerCam = timers->AddComponent<game::Chest_Cam>();
  timerCam->managerCase = c;
  timerCam->chestTimer = ui::Label(w_, showCam, "chestTimer_Cam", {0, -60}, {300, 30}, "", 20);
  c->chest_Cam = timerCam;
  ui::Label(w_, showCam, "tenHint", {140, 40}, {260, 22}, "ten: one gold accessory sure", 13);

  // The orange tab starts hidden under the green one.
  c->obj_Ig_Cam->SetActive(false);
  // Only the picture and the button holder are switched off. The group object with its canvas
  // stays active, so its sorting order can still be set below.
  c->obj_Show_Cam->SetActive(false);
  // The higher order is in front, so the green tab starts over the orange one.
  c->sortingGroup_Xanh->sortingOrder = 3;
  c->sortingGroup_Cam->sortingOrder = 2;
}

void MenuEconomyScreens::Cards(GameObject* panel) {
  // Both menu_.managerCard and case_ are used without a test, so the card manager must exist and
  // Chests must have run.
  game::ManagerCard& card = *menu_.managerCard;
  ui::Label(w_, panel, "cardsTitle", {320, 190}, {560, 40}, "CARD BOX", 28);
  card.text_HuyHieu = ui::Label(w_, panel, "text_HuyHieu", {320, 150}, {300, 30}, "0", 22);
  ui::Label(w_, panel, "badgeCaption", {430, 150}, {120, 30}, "badges", 16);
  for (int i = 0; i < 3; ++i) {
    // Gives 130, 320 and 510, centred on the cards' frame at 320, with 20 units between cards 170
    // wide.
    const float x = 130.f + 190 * i;
    const std::string k = std::to_string(i + 1);
    engine::Button* b =
        Button(w_, panel, "btn_Card" + k, {x, -10}, {170, 240},
               "CARD " + k + "\n" + std::to_string(game::ManagerCard::kPrice[i]) + " badges", 18);
    GameObject* o = &b->gameObject();
    // Caption below the middle, picture above it and level line at the bottom: -40, 40 and -90
    // from the card's centre.
    o->children()[0]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -40});
    card.btn_Card[i] = b;
    card.anim_Card[i] = o->AddComponent<engine::Animator>("Card");
    card.sprite[i] = ui::Image(w_, o, "sprite" + k, {0, 40}, {80, 80}, Color{0.62f, 0.68f, 0.8f, 0.4f});
    card.sprite[i]->raycastTarget = false;
    card.textLevel[i] = ui::Label(w_, o, "textLevel" + k, {0, -90}, {160, 26}, "", 16);
    // The lock is a child of the panel and not of the card, so it repeats the card's position and
    // has to be shown and hidden on its own.
    card.objLock[i] = Cover(w_, panel, "objLock" + k, {x, -10}, {170, 240});
  }
  card.btn_Info = Button(w_, panel, "btn_Info_Card", {580, 190}, {50, 44}, "?", 22);
  GameObject* info = Popup(w_, panel, "obj_Info_Card", {620, 320}, "THE CARD BOX");
  card.obj_Info = info;
  ui::Label(w_, info, "Text", {0, 10}, {580, 160},
            "Each card draws one piece.\nCard 1: a common accessory, levels 1 to 3.\n"
            "Card 2: a white weapon or a silver or gold accessory.\n"
            "Card 3: a green weapon or a gold, white dragon or phoenix accessory.",
            17);
  card.btn_Info_Exit = Button(w_, info, "btn_Info_Exit_Card", {0, -120}, {180, 56}, "OK", 22);
  GameObject* notice = Popup(w_, panel, "obj_ThongBao_Card", {520, 260}, "NOT ENOUGH BADGES");
  card.obj_ThongBao = notice;
  // The listener outlives this method, so it captures an engine::Ref by value and tests it before
  // use; a click with an empty reference does nothing.
  engine::Ref<GameObject> noticeRef = notice;
  Button(w_, notice, "btn_ThongBao_Card_Ok", {0, -80}, {180, 60}, "OK", 22)->onClick.AddListener([noticeRef] {
    if (noticeRef) noticeRef->SetActive(false);
  });
  GameObject* claim = Popup(w_, panel, "obj_Claim_Card", {460, 340}, "YOU RECEIVED");
  card.obj_Claim = claim;
  card.igClaim = ui::Image(w_, claim, "igClaim", {0, 30}, {90, 90}, Color{0.62f, 0.68f, 0.8f, 1});
  card.igClaim->raycastTarget = false;
  card.btn_Claim = Button(w_, claim, "btn_Claim_Card", {0, -120}, {200, 60}, "CLAIM", 22);

  // Over the whole screen, the chests' blocker and their prize popup.
  game::ManagerCase& c = *case_;
  // These belong to the chest manager but are built here, after the cards, so that they lie over
  // both halves of the screen. Built in Chests, they would end up beneath the cards.
  c.lock_Panel = &ui::Image(w_, panel, "lock_Panel_Chest", {0, 0}, {1280, 720}, kBlocker)->gameObject();
  c.lock_Panel->SetActive(false);
  GameObject* prize = Popup(w_, panel, "obj_Claim_Chest", {900, 420}, "YOU RECEIVED");
  c.obj_Claim = prize;
  // The popup has two layouts: N1 shows a single prize with its level, N2 a grid of ten. Only one
  // should be active; N1 is the one left on.
  GameObject* one = ui::Rect(w_, prize, "obj_Claim_N1", {0, 20}, {800, 200});
  c.obj_Claim_N1 = one;
  c.ig_Claim_Xanh = ui::Image(w_, one, "ig_Claim_Xanh", {0, 20}, {100, 100}, Color{0.62f, 0.68f, 0.8f, 1});
  c.ig_Claim_Xanh->raycastTarget = false;
  ui::Label(w_, one, "levelCaption", {-30, -60}, {80, 30}, "Level", 20);
  c.text_Level_Xanh = ui::Label(w_, one, "text_Level_Xanh", {30, -60}, {60, 30}, "", 22);
  GameObject* ten = ui::Rect(w_, prize, "obj_Claim_N2", {0, 20}, {860, 240});
  c.obj_Claim_N2 = ten;
  GameObject* slots = ui::Rect(w_, ten, "trans_List_Cam", {0, 0}, {860, 240});
  c.trans_List_Cam = slots;
  // Two rows of five: slot 7 has column 2 and row 1, so it sits at (-340 + 340, 60 - 120) = (0,
  // -60). The picture is the slot's child 0 and the level text is the picture's child 0, so prize
  // i can be reached by index alone.
  for (int i = 0; i < 10; ++i) {
    GameObject* slot = ui::Rect(w_, slots, "slot" + std::to_string(i + 1), {-340.f + 170 * (i % 5), 60.f - 120 * (i / 5)},
                                {150, 110});
    engine::UIImage* image = ui::Image(w_, slot, "picture", {0, 10}, {80, 80}, Color{0.62f, 0.68f, 0.8f, 1});
    image->raycastTarget = false;
    ui::Label(w_, &image->gameObject(), "level", {0, -52}, {80, 24}, "", 16);
  }
  ten->SetActive(false);
  c.btn_Ok_Confirm = Button(w_, prize, "btn_Ok_Confirm", {0, -165}, {200, 60}, "OK", 22);
}

// Joins the components' reports in the order of the screens above and changes nothing. A component
// that is not set is skipped without a message, so an empty result does not prove that every
// screen was built.
std::vector<std::string> MenuEconomyScreens::CheckStructure() const {
  std::vector<std::string> out;
  auto add = [&](const std::vector<std::string>& more) { out.insert(out.end(), more.begin(), more.end()); };
  if (shop_) add(shop_->CheckStructure());
  if (menu_.managerWheel) add(menu_.managerWheel->CheckStructure());
  if (survival_) add(survival_->CheckStructure());
  if (menu_.panelVideo) add(menu_.panelVideo->CheckStructure());
  if (menu_.managerMission) add(menu_.managerMission->CheckStructure());
  if (gift_) add(gift_->CheckStructure());
  if (case_) add(case_->CheckStructure());
  if (menu_.managerCard) add(menu_.managerCard->CheckStructure());
  // The boost clocks have no report of their own. An unset one is passed over; one that lacks its
  // TimeX2 adds a line such as "timeX2_Coin has no countdown".
  for (const game::ObjRef* w : {&menu_.timeX2_Coin, &menu_.timeX2_Exp})
    if (*w && !(*w)->GetComponent<game::TimeX2>()) out.push_back((*w)->name + " has no countdown");
  return out;
}

}  // namespace content
