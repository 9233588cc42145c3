#include "content/scenes/MenuEconomyScreens.h"

#include <cmath>
#include <string>

#include "content/scenes/GamePlay.h"
#include "content/scenes/GamePlayUi.h"
#include "game/battle/results/TimeX2.h"
#include "game/equipment/Catalogue.h"
#include "game/equipment/Show_Eff_Item.h"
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

const Color kCell{0.2f, 0.24f, 0.32f, 0.95f};
const Color kFrame{0.14f, 0.16f, 0.22f, 1};
const Color kCover{0.02f, 0.02f, 0.04f, 0.78f};
const Color kBlocker{0, 0, 0, 0.25f};
const Color kHighlight{1, 0.85f, 0.2f, 0.45f};
const Color kPopup{0.1f, 0.12f, 0.18f, 0.98f};
const Color kDone{0.1f, 0.35f, 0.15f, 0.8f};

/// A picture that does not take the pointer.
GameObject* Picture(World& w, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
  engine::UIImage* image = ui::Image(w, parent, name, pos, size, color);
  image->raycastTarget = false;
  return &image->gameObject();
}

/// A cover that takes the pointer, hidden until its rule shows it; an optional line says why.
GameObject* Cover(World& w, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                  const std::string& text = "") {
  GameObject* cover = &ui::Image(w, parent, name, pos, size, kCover)->gameObject();
  if (!text.empty()) ui::Label(w, cover, "Text", {0, 0}, size, text, 15);
  cover->SetActive(false);
  return cover;
}

/// A button whose label (its first child) may run over several lines.
engine::Button* Button(World& w, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& caption, int fontSize = 18) {
  engine::Button* b = ui::Button(w, parent, name, pos, size, caption);
  b->gameObject().children()[0]->GetComponent<engine::Text>()->fontSize = fontSize;
  return b;
}

/// A ten-second countdown label on a cover, releasing that cover.
game::TimeCountDown* Countdown(World& w, GameObject* cover, const std::string& name, Vec2 size) {
  engine::Text* label = ui::Label(w, cover, name, {0, 0}, size, "10", 30);
  auto* countdown = label->gameObject().AddComponent<game::TimeCountDown>();
  countdown->textTime = label;
  return countdown;
}

/// A popup in the middle of the screen, hidden, with its title.
GameObject* Popup(World& w, GameObject* parent, const std::string& name, Vec2 size,
                  const std::string& title) {
  GameObject* popup = &ui::Image(w, parent, name, {0, 0}, size, kPopup)->gameObject();
  ui::Label(w, popup, "Title", {0, size.y / 2 - 40}, {size.x, 40}, title, 28);
  popup->SetActive(false);
  return popup;
}

const char* kSetNames[5] = {"COMMON SET", "SILVER SET", "GOLD SET", "WHITE DRAGON SET", "PHOENIX SET"};
const char* kWeaponChance[8] = {"20%", "20%", "10%", "4%", "20%", "20%", "3%", "3%"};
/// Kind and grade of the catalogue of draw weapon i.
const int kWeaponKind[8][2] = {{1, 1}, {3, 2}, {4, 2}, {3, 1}, {4, 1}, {2, 2}, {2, 1}, {1, 2}};

}  // namespace

// ---- the shop ----

void MenuEconomyScreens::Shop(GameObject* shopPanel) {
  shop_ = shopPanel->AddComponent<game::ManagerShop>();
  game::ManagerShop& s = *shop_;
  if (menu_.heroPanel) s.managerUpgrade = menu_.heroPanel->GetComponent<game::ManagerUpgrade>();
  for (int n = 1; n <= 5; ++n)
    s.item[n - 1] = engine::Sprite::Register("shop_set" + std::to_string(n), {110, 110});
  for (int n = 1; n <= 6; ++n)
    s.stamina[n - 1] = engine::Sprite::Register("shop_stamina" + std::to_string(n), {110, 110});
  s.coin_Shop = engine::Sprite::Register("shop_coins", {110, 110});
  for (int i = 0; i < 8; ++i)
    s.weapon[i] = engine::Sprite::Named("icon_" + game::WeaponStem(kWeaponKind[i][0], kWeaponKind[i][1]));
  ItemTab(menu_.obj_Shop_Item.get());
  RowTab(menu_.obj_Shop_Stamina.get(), true);
  RowTab(menu_.obj_Shop_Coin.get(), false);
  WeaponTab(menu_.obj_Shop_Weapon.get());

  // Over everything of the shop: the draw's blocker, then the popups that close it.
  s.lock_Panel = &ui::Image(w_, shopPanel, "lock_Panel", {0, 0}, {1280, 720}, kBlocker)->gameObject();
  s.lock_Panel->SetActive(false);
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

void MenuEconomyScreens::ItemTab(GameObject* tab) {
  game::ManagerShop& s = *shop_;
  // The sets' pictures are a showcase: each showing of the tab reveals them one by one, each with
  // its glow. An entry starts hidden, its picture at scale 0.
  std::vector<GameObject*> pictures;
  for (int n = 1; n <= 5; ++n) {
    float x = -500.f + 180 * (n - 1);
    std::string k = std::to_string(n);
    Picture(w_, tab, "set" + k, {x, 90}, {160, 200}, kFrame);
    ui::Label(w_, tab, "setName" + k, {x, 170}, {160, 26}, kSetNames[n - 1], 15);
    GameObject* picture =
        Picture(w_, tab, "setPicture" + k, {x, 90}, {110, 110}, Color{0.62f, 0.68f, 0.8f, 1});
    picture->GetComponent<engine::UIImage>()->SetSprite(s.item[n - 1]);
    pictures.push_back(picture);
    s.btn_Item[n - 1] = Button(w_, tab, "btn_Item_" + k, {x, -40}, {160, 56},
                               std::to_string(game::ManagerShop::kItemPrice[n - 1]) + " gems");
    s.btn_info_Item[n - 1] = Button(w_, tab, "btn_info_Item" + k, {x, -105}, {160, 44}, "INFO", 16);
  }
  GameObject* showcase = ui::Rect(w_, tab, "showcaseSets", {0, 0}, {1240, 440});
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Vec2 at = pictures[i]->GetComponent<engine::RectTransform>()->anchoredPosition();
    GameObject* entry = ui::Rect(w_, showcase, "entry" + std::to_string(i + 1), at, {110, 110});
    pictures[i]->transform().SetParent(&entry->transform(), false);
    pictures[i]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    pictures[i]->transform().SetLocalScale({0, 0, 0});
    Picture(w_, entry, "glow", {0, 0}, {140, 140}, Color{1, 0.9f, 0.5f, 0.25f});
    entry->SetActive(false);
  }
  auto* reveal = tab->AddComponent<game::Show_Eff_Item>();
  reveal->trans_Parrent = showcase;
  Picture(w_, tab, "infoFrame", {470, 40}, {280, 260}, kFrame);
  ui::Label(w_, tab, "infoTitle", {470, 150}, {260, 26}, "EACH SET GIVES", 16);
  for (int i = 0; i < 4; ++i)
    s.text_info_item[i] = ui::Label(w_, tab, "text_info_item" + std::to_string(i + 1), {470, 100.f - 48 * i},
                                    {260, 36}, game::ManagerShop::kSetLines[0][i], 17);
}

void MenuEconomyScreens::RowTab(GameObject* tab, bool staminaTab) {
  game::ManagerShop& s = *shop_;
  const std::string stem = staminaTab ? "btn_Stamina_" : "btn_Coin";
  for (int row = 0; row < 6; ++row) {
    float x = -500.f + 200 * row;
    std::string caption;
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
  GameObject* full = Cover(w_, tab, "obj_Blur_Lock_" + kind, {-500, 40}, {180, 150}, "no video left\ntoday");
  GameObject* wait = Cover(w_, tab, "obj_Blur_Lock_" + kind + "_TimeDown", {-500, 40}, {180, 150});
  game::TimeCountDown* countdown = Countdown(w_, wait, "TimeCountDown_Video_" + kind, {180, 150});
  (staminaTab ? countdown->isStaminaShop : countdown->isCoinShop) = true;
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
  GameObject* cells = ui::Rect(w_, tab, "trans_Shop_Weapon", {-90, 50}, {900, 300});
  s.trans_Shop_Weapon = cells;
  for (int i = 0; i < 8; ++i) {
    GameObject* cell = Picture(w_, cells, "WeaponCell" + std::to_string(i + 1),
                               {-330.f + 220 * (i % 4), 70.f - 150 * (i / 4)}, {200, 130}, kCell);
    GameObject* icon = Picture(w_, cell, "ig", {0, 15}, {70, 70}, Color{0.62f, 0.68f, 0.8f, 1});
    icon->GetComponent<engine::UIImage>()->SetSprite(s.weapon[i]);
    ui::Label(w_, cell, "name", {0, -38}, {196, 22},
              game::WeaponName(kWeaponKind[i][0], kWeaponKind[i][1]) + " Lv 5", 15);
    ui::Label(w_, cell, "chance", {70, 50}, {60, 22}, kWeaponChance[i], 14);
  }
  s.khungXanh = Picture(w_, tab, "khungXanh", {0, 0}, {210, 140}, kHighlight);
  s.khungXanh->SetActive(false);
  s.btn_Draw = Button(w_, tab, "btn_Draw", {470, 50}, {220, 110}, "DRAW A WEAPON\n100 gems", 20);
}

// ---- the lucky wheel ----

void MenuEconomyScreens::Wheel(GameObject* wheelPanel) {
  game::ManagerWheel& m = *menu_.managerWheel;
  m.coin = engine::Sprite::Register("prize_coin", {90, 90});
  m.dola = engine::Sprite::Register("prize_gem", {90, 90});
  m.exp = engine::Sprite::Register("prize_exp", {90, 90});
  m.voCung_Mang = engine::Sprite::Register("prize_revive", {90, 90});
  m.daxanh_Sprite = engine::Sprite::Register("prize_stone_green", {90, 90});
  m.daCam_Sprite = engine::Sprite::Register("prize_stone_blue", {90, 90});
  const char* faces[14] = {"X2 COINS", "REVIVE", "1000",   "10 green", "-",   "500 exp", "-",
                           "5",        "1 gem",  "1 SPIN", "3 gems",   "100", "500",     "10 blue"};
  GameObject* boxes = ui::Rect(w_, wheelPanel, "transBox", {0, -12}, {800, 400});
  m.transBox = boxes;
  for (int i = 0; i < 14; ++i) {
    float angle = static_cast<float>(i) * 6.2831853f / 14;
    GameObject* box = Picture(w_, boxes, "Box" + std::to_string(i),
                              {330 * std::sin(angle), 168 * std::cos(angle)}, {120, 56}, kCell);
    ui::Label(w_, box, "Face", {0, 0}, {118, 54}, faces[i], 16);
  }
  m.transSelect = Picture(w_, wheelPanel, "transSelect", {0, 156}, {130, 66}, kHighlight);

  // The spin buttons: the free face and the coin face share a place; the video spin beside them.
  GameObject* freeFace = ui::Rect(w_, wheelPanel, "obj_Btn_Free", {-170, -285}, {260, 80});
  m.obj_Btn_Free = freeFace;
  m.btn_Free = Button(w_, freeFace, "btn_Free", {0, 0}, {260, 80}, "FREE SPIN", 22);
  m.lockFree = Cover(w_, freeFace, "lockFree", {0, 0}, {260, 80});
  GameObject* coinFace = ui::Rect(w_, wheelPanel, "obj_Btn_Coin", {-170, -285}, {260, 80});
  m.obj_Btn_Coin = coinFace;
  m.btn_Coin = Button(w_, coinFace, "btn_Coin", {0, 0}, {260, 80}, "SPIN\n1000 coins", 20);
  m.lockCoin = Cover(w_, coinFace, "lockCoin", {0, 0}, {260, 80});
  coinFace->SetActive(false);
  m.btn_Video = Button(w_, wheelPanel, "btn_Video_Wheel", {170, -285}, {260, 80}, "VIDEO SPIN", 22);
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
  auto* coinWheel = noCoins->AddComponent<game::CoinWheel>();
  Button(w_, noCoins, "btn_Coin_Wheel_Ok", {0, -80}, {180, 60}, "OK", 22)
      ->onClick.AddPersistentListener(*coinWheel, "Dis_Obj");

  // Over everything of the wheel: the spin's blocker, then the prize popup that ends it.
  m.obj_LockWheel = &ui::Image(w_, wheelPanel, "obj_LockWheel", {0, 0}, {1280, 720}, kBlocker)->gameObject();
  m.obj_LockWheel->SetActive(false);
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
  p.miles_survival = data.miles_survival;
  p.intro = data.intro;
  p.claimOn = engine::Sprite::Named("claimOn");
  p.claimOff = engine::Sprite::Named("claimOff");
  p.txtInfoIntro = ui::Label(w_, panel, "txtInfoIntro", {0, 245}, {1160, 30}, "", 18);
  p.txtInfoRules = ui::Label(w_, panel, "txtInfoRules", {0, 182}, {1160, 80}, "", 15);
  const char* bests[4] = {"txtBestStage", "txtTime", "txtBestGold", "txtBestDiamond"};
  game::SurivalPanel::TextRef* fields[4] = {&p.txtBestStage, &p.txtTime, &p.txtBestGold, &p.txtBestDiamond};
  for (int i = 0; i < 4; ++i)
    *fields[i] = ui::Label(w_, panel, bests[i], {-450.f + 300 * i, 118}, {280, 32}, "", 22);
  ui::Label(w_, panel, "milestonesCaption", {0, 84}, {800, 22},
            "MILESTONE REWARDS: reach the waves in a run, claim here", 15);
  for (int i = 0; i < 20; ++i) {
    float x = -540.f + 120 * (i % 10);
    float y = 36.f - 86 * (i / 10);
    engine::Button* b =
        Button(w_, panel, "btnClaimSurvival" + std::to_string(i + 1), {x, y}, {112, 70}, "CLAIM", 16);
    b->gameObject().children()[0]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -14});
    const auto& row = p.miles_survival.Level[i];
    ui::Label(w_, &b->gameObject(), "Reward", {0, 14}, {110, 36},
              "stage " + std::to_string(i + 1) + "\n" + std::to_string(static_cast<int>(row.gold)) + " gold",
              12);
    p.btnClaimSurvival.emplace_back(b);
  }
  ui::Label(w_, panel, "boostCaption", {0, -212}, {800, 22}, "BOOSTS for the next survival or PvP fight", 15);
  const char* boosts[3] = {"btnDef", "btnHp", "btnAtk"};
  const char* captions[3] = {"VIDEO\n+ defence", "VIDEO\n+ full health", "VIDEO\n+ attack"};
  game::SurivalPanel::ButtonRef* buttons[3] = {&p.btnDef, &p.btnHp, &p.btnAtk};
  for (int i = 0; i < 3; ++i) {
    engine::Button* b = Button(w_, panel, boosts[i], {-200.f + 200 * i, -272}, {180, 70}, captions[i], 16);
    b->onClick.AddPersistentListener(p, "Reward_Video", engine::Arg::Int(10 + i));
    *buttons[i] = b;
  }
  for (int i = 0; i < 20; ++i)
    p.btnClaimSurvival[i]->onClick.AddPersistentListener(p, "BtnClaim", engine::Arg::Int(i));
}

// ---- the video ladder ----

void MenuEconomyScreens::Ladder(GameObject* panel) {
  auto* v = panel->AddComponent<game::PanelVideo>();
  menu_.panelVideo = v;
  ui::Label(w_, panel, "Title", {0, 270}, {800, 50}, "FIVE VIDEOS A DAY", 40);
  ui::Label(w_, panel, "Hint", {0, 225}, {900, 26},
            "Watch the videos in order; each pays more than the last.", 17);
  const char* prizes[5] = {"20 stamina\n5 green stones\n80 exp",
                           "20 stamina\n500 coins\n5 blue stones\n120 exp", "30 stamina\n240 exp",
                           "30 stamina\n1000 coins\n400 exp",
                           "40 stamina\n5 blue stones\n640 exp\n+ accessory"};
  for (int i = 0; i < 5; ++i) {
    float x = -480.f + 240 * i;
    std::string k = std::to_string(i);
    engine::Button* step =
        Button(w_, panel, "btn_" + k, {x, 30}, {200, 260}, "STEP " + std::to_string(i + 1), 22);
    GameObject* o = &step->gameObject();
    o->children()[0]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 105});
    v->btn_Step[i] = step;
    ui::Label(w_, o, "Prize", {0, 22}, {196, 130}, prizes[i], 16);
    v->choose_V[i] = Picture(w_, o, "choose_V" + k, {0, 0}, {210, 270}, kHighlight);
    v->gif_V[i] = &ui::Label(w_, o, "gif_V" + k, {0, -110}, {190, 26}, "> NOW <", 18)->gameObject();
    v->igLock_V[i] = Picture(w_, o, "igLock_V" + k, {0, 0}, {200, 260}, kDone);
    ui::Label(w_, v->igLock_V[i].get(), "Done", {0, 0}, {200, 40}, "DONE", 28);
    for (GameObject* hidden : {v->choose_V[i].get(), v->gif_V[i].get(), v->igLock_V[i].get()})
      hidden->SetActive(false);
    if (i >= 2) {
      game::PanelVideo::TextRef& gems = i == 2 ? v->text_Gem_V3 : i == 3 ? v->text_Gem_V4 : v->text_Gem_V5;
      gems = ui::Label(w_, o, "text_Gem_V" + std::to_string(i + 1), {-30, -62}, {80, 24}, "0", 17);
      ui::Label(w_, o, "gemCaption", {40, -62}, {80, 24}, "gems", 16);
    }
    if (i == 4) {
      v->ig_Item = ui::Image(w_, o, "ig_Item", {60, 70}, {56, 56}, Color{0.62f, 0.68f, 0.8f, 1});
      v->ig_Item->raycastTarget = false;
    }
    if (i < 4)
      v->arrow_V.emplace_back(
          &ui::Label(w_, panel, "arrow_V" + k, {x + 120, 30}, {40, 40}, ">", 30)->gameObject());
  }
  v->btn_Claim = Button(w_, panel, "btn_Claim_Video", {0, -200}, {280, 80}, "WATCH", 26);
  v->obj_LockClaim = Cover(w_, panel, "obj_LockClaim", {0, -200}, {280, 80});
}

// ---- the boost countdowns ----

void MenuEconomyScreens::Boosts(GameObject* start) {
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
  menu_.obj_X2_Coin = &ui::Label(w_, start, "obj_X2_Coin", {460, 220}, {80, 30}, "x2 coin", 18)->gameObject();
  menu_.timeX2_Exp = widget("timeX2_Exp", {560, 190});
  menu_.obj_X2_Exp = &ui::Label(w_, start, "obj_X2_Exp", {460, 190}, {80, 30}, "x2 exp", 18)->gameObject();
  menu_.obj_X2_Coin->SetActive(false);
  menu_.obj_X2_Exp->SetActive(false);
}

std::vector<std::string> MenuEconomyScreens::CheckStructure() const {
  std::vector<std::string> out;
  auto add = [&](const std::vector<std::string>& more) { out.insert(out.end(), more.begin(), more.end()); };
  if (shop_) add(shop_->CheckStructure());
  if (menu_.managerWheel) add(menu_.managerWheel->CheckStructure());
  if (survival_) add(survival_->CheckStructure());
  if (menu_.panelVideo) add(menu_.panelVideo->CheckStructure());
  for (const game::ObjRef* w : {&menu_.timeX2_Coin, &menu_.timeX2_Exp})
    if (*w && !(*w)->GetComponent<game::TimeX2>()) out.push_back((*w)->name + " has no countdown");
  return out;
}

}  // namespace content
