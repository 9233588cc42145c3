// The menu scene "Menu": the persistent facades (sound, analytics, ads, platform leaderboards, the
// save flush), the day counter and the attribution start, the menu manager, and the menu canvas with
// the start screen, the main panels, the campaign map with its sixty level buttons, and the overlays.
// Child order matters where the menu reaches children by index (the level buttons, the notices); the
// menu manager's structure check names anything missing when the scene loads.
#include <memory>
#include <stdexcept>
#include <string>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "content/scenes/MenuEconomyScreens.h"
#include "content/scenes/MenuHeroScreens.h"
#include "content/scenes/UiStyle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/SceneFlow.h"
#include "game/menu/DaillyGift.h"
#include "game/menu/ManagerCard.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerMenuController.h"
#include "game/menu/ManagerWheel.h"
#include "game/menu/LoadRankPvP.h"
#include "game/menu/PvpPanel.h"
#include "game/menu/ScrollSnapRect.h"
#include "game/menu/SurivalPanel.h"
#include "game/menu/Tutorial.h"
#include "game/menu/Tutorial3.h"
#include "game/services/AdmobScript.h"
#include "game/services/LeaderboardAndroid.h"
#include "game/services/MusicManager.h"
#include "game/services/OptionMusic.h"
#include "game/services/TenjinExampleSript.h"
#include "game/services/TimeGoogle.h"
#include "game/services/TrackingManager.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;
using game::ManagerMenu;

// Same backdrop as the shared style, and the default colour of Panel; the overlays pass kOverlay
// or a colour of their own instead.
const Color kPanel = uistyle::kBackdrop;
const Color kOverlay{0.05f, 0.05f, 0.08f, 0.96f};
const Color kButton = uistyle::kButton;
const Color kLook{1, 1, 1, 0.35f};

/// The launch loader, acting when the first menu of a launch is built: the first menu load of every
/// launch then opens the start panel and finds the day counter's first-call flag cleared.
class LaunchLoad : public game::Load {
 public:
  // The base class's start work runs in the creation hook, so it is done while Facades is still
  // running and before Build creates the menu manager.
  void OnCreate() override { Load::OnStart(); }
  // Left empty on purpose: without this override the base's start work would run a second time
  // when the engine starts the component.
  void OnStart() override {}
};

// Builds the scene in one pass through Build and is then thrown away, while the objects it made
// live on in the world. Click handlers therefore must not capture `this`; the ones here capture
// refs, a plain number or nothing from the builder. The small helpers stack on each other: Rect
// makes the node, Image adds a picture to it, and Panel and Button are built on Image.
class MenuBuilder {
 public:
  explicit MenuBuilder(World& w) : w_(w) {}
  void Build();

 private:
  // Positions are relative to the parent, with y growing upwards, so {0, 0} is the parent's centre
  // as long as the default anchors are kept. Siblings keep the order of these calls, which decides
  // what lies above what and which index a child has.
  GameObject* Rect(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* o = w_.CreateObject(name, parent);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetSize(size);
    rect->SetAnchoredPosition(pos);
    return o;
  }
  /// A shown or hidden picture; `blocks` makes it take the pointer (panels block what lies below).
  GameObject* Image(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
                    bool blocks = false) {
    // The pointer is refused by default so that decoration laid over a button, such as a lock or a
    // highlight, lets the press through to the button beneath.
    GameObject* o = Rect(parent, name, pos, size);
    auto* image = o->AddComponent<engine::UIImage>();
    image->color = color;
    image->raycastTarget = blocks;
    return o;
  }
  // Covers the whole 1280 x 720 canvas and takes the pointer, so nothing under a shown panel can
  // be pressed. Children can be added after it is hidden; they simply stay invisible until the
  // panel is activated.
  GameObject* Panel(GameObject* parent, const std::string& name, bool shown, Color color = kPanel) {
    GameObject* o = Image(parent, name, {0, 0}, {1280, 720}, color, true);
    o->SetActive(shown);
    return o;
  }
  // Returns the text component rather than its object, because callers mostly store it to change
  // the words later. Where the object is needed, they take `&label->gameObject()`.
  engine::Text* Label(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                      const std::string& text, int fontSize = 24) {
    GameObject* o = Rect(parent, name, pos, size);
    auto* t = o->AddComponent<engine::Text>(text);
    t->fontSize = fontSize;
    return t;
  }
  // The picture blocks the pointer because it is what receives the press. The caption becomes the
  // button's first child, so anything a caller adds gets index 1 or higher. No click action is
  // attached here: callers add one, or store the button in a field of the menu manager.
  engine::Button* Button(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                         const std::string& caption) {
    GameObject* o = Image(parent, name, pos, size, kButton, true);
    auto* button = o->AddComponent<engine::Button>();
    Label(o, "Label", {0, 0}, size, caption, 20);
    return button;
  }
  /// A button that calls a by-name method of the menu manager.
  engine::Button* MenuButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                             const std::string& caption, const char* method, engine::Arg arg = {}) {
    // The method is found by its name, so the string must match a name the menu manager answers
    // to, and renaming a method there means changing it here as well. menu_ must already be set,
    // which Build does before any panel is made.
    engine::Button* b = Button(parent, name, pos, size, caption);
    b->onClick.AddPersistentListener(*menu_, method, arg);
    return b;
  }
  /// A button that hides `target`.
  engine::Button* CloseButton(GameObject* parent, const std::string& name, GameObject* target) {
    // The fixed spot suits a full-screen parent, where x 560 with a width of 100 ends at 610,
    // inside the half width of 640. In a smaller parent the caller has to move the button, as the
    // 600-wide shop popup of the PvP lobby does.
    engine::Button* b = Button(parent, name, {560, 300}, {100, 60}, "X");
    // A ref is captured instead of the raw pointer, so that a press after the target is gone finds
    // an empty ref and does nothing.
    engine::Ref<GameObject> t = target;
    b->onClick.AddListener([t] {
      if (t) t->SetActive(false);
    });
    return b;
  }
  /// The band across the top of a screen that carries its title and currencies.
  void TopBar(GameObject* panel) {
    // The band spans y 276 to 360, which is the top edge of the canvas, and the thin line at 275
    // closes it off below. Call this before CurrencyRow, so that the chips lie above the band and
    // not under it.
    Image(panel, "TopBar", {0, 318}, {1280, 84}, uistyle::kTopBar);
    Image(panel, "TopBarEdge", {0, 275}, {1280, 2}, Color{1, 1, 1, 0.12f});
  }
  /// A currency chip in the top bar: its plate and its icon.
  void Chip(GameObject* panel, const std::string& name, float x, Color icon, bool round) {
    Image(panel, name + "Chip", {x, 318}, {200, 52}, uistyle::kGroup)->GetComponent<engine::UIImage>()->SetSprite("ui_panel");
    // The plate reaches 100 to either side of x and the icon sits 76 to the left, inside the
    // plate's left end: for the coins at x 275 the icon is centred at 199.
    GameObject* mark = Image(panel, name + "Icon", {x - 76, 318}, {26, 26}, icon);
    // The sprite name is made from `name`, so passing `round` for a new currency needs a sprite
    // called "ui_round_" plus that name. The gem passes false and stays a plain coloured square.
    if (round) mark->GetComponent<engine::UIImage>()->SetSprite("ui_round_" + name);
  }
  /// The stamina, coin and gem figures of a panel in their chips, with the two "+" buttons.
  void CurrencyRow(GameObject* panel, int slot, const std::string& suffix, bool plus = true) {
    // `slot` is the panel's index in the menu's three text arrays: 0 start, 1 inventory, 2
    // upgrade, 3 shop, 4 missions, 5 special box. Two panels must not share a slot, or the later
    // one would replace the earlier one's texts. `suffix` only ends up in object names.
    Chip(panel, "stamina", 60, uistyle::kStamina, true);
    Chip(panel, "coin", 275, uistyle::kCoin, true);
    Chip(panel, "dola", 490, uistyle::kGem, false);
    menu_->coinTexts[slot] = Label(panel, "coin_Text_" + suffix, {270, 318}, {110, 40}, "0", 22);
    menu_->dolaTexts[slot] = Label(panel, "dola_Text_" + suffix, {490, 318}, {110, 40}, "0", 22);
    menu_->staminaTexts[slot] = Label(panel, "stamina_Text_" + suffix, {55, 318}, {110, 40}, "0", 22);
    // The captions hang just under the band, at y 252 to 272. A braced list in a range-for needs
    // elements of one type, so the three tuples must deduce alike; that is why every x is written
    // as a float.
    for (auto [name, x, text] : {std::tuple{"coinCaption", 275.f, "coins"}, std::tuple{"dolaCaption", 490.f, "gems"},
                                 std::tuple{"staminaCaption", 60.f, "stamina"}})
      Label(panel, name, {x, 262}, {160, 20}, text, 13)->color = uistyle::kCaption;
    // The mission panel leaves here. Slot 4 has no "+" fields of its own: in the choices below
    // anything above 3 falls through to the Box pair, which belongs to slot 5.
    if (!plus) return;
    // Both choices bind a reference to the manager's own field, so the assignments at the end
    // store the new buttons in the manager and not in a local copy.
    game::ButtonRef& coin = slot == 0   ? menu_->btn_Plus_Coin_Start
                            : slot == 1 ? menu_->btn_Plus_Coin_Inven
                            : slot == 2 ? menu_->btn_Plus_Coin_Upgrade
                            : slot == 3 ? menu_->btn_Plus_Coin_Shop
                                        : menu_->btn_Plus_Coin_Box;
    game::ButtonRef& stamina = slot == 0   ? menu_->btn_Plus_Stamina_Start
                               : slot == 1 ? menu_->btn_Plus_Stamina_Inven
                               : slot == 2 ? menu_->btn_Plus_Stamina_Upgrade
                               : slot == 3 ? menu_->btn_Plus_Stamina_Shop
                                           : menu_->btn_Plus_Stamina_Box;
    coin = Button(panel, "btn_Plus_Coin_" + suffix, {350, 318}, {38, 38}, "+");
    stamina = Button(panel, "btn_Plus_Stamina_" + suffix, {135, 318}, {38, 38}, "+");
  }

  void Facades();
  void StartPanel(GameObject* canvas);
  void CampaignMap(GameObject* canvas);
  void LevelButton(GameObject* page, int level, Vec2 pos);
  void OtherPanels(GameObject* canvas);
  void Overlays(GameObject* canvas);
  void PvpLobby(GameObject* canvas);

  World& w_;
  // Null until Build creates the manager; nearly every helper and panel method writes through it,
  // so none of the panel methods may run earlier.
  ManagerMenu* menu_ = nullptr;
  // Held by pointer because both screen builders take the menu manager by reference, and it does
  // not exist yet when this object is constructed.
  std::unique_ptr<MenuHeroScreens> screens_;
  std::unique_ptr<MenuEconomyScreens> economy_;
};

void MenuBuilder::Facades() {
  // The launch loader acts once a launch, before the menu manager is created.
  if (!w_.FindAny("Load")) {
    // The object is kept across scene loads, so later builds of the menu find it by name and skip
    // this block. Without that test the launch work would be repeated on every return to the menu.
    GameObject* load = w_.CreateObject("Load");
    load->AddComponent<LaunchLoad>();
    w_.DontDestroyOnLoad(load);
  }
  GameObject* music = w_.CreateObject("MusicManager");
  auto* m = music->AddComponent<game::MusicManager>();
  // Gives every source a child object of its own under the music manager, so that each keeps its
  // own clip, kind and loop setting.
  auto source = [&](const std::string& name, const std::string& clip, engine::AudioKind kind, bool loop) {
    return w_.CreateObject(name, music)->AddComponent<engine::AudioSource>(clip, kind, loop);
  };
  m->bg_Menu = source("bg_Menu", "bg_menu", engine::AudioKind::Music, true);
  // Fields count from 0 but names from 1: bg_Map_Menu[0] gets the object "bg_Map1_Menu" with the
  // clip "bg_map1", and index 5 gets "bg_map6".
  for (int i = 0; i < 6; ++i) {
    std::string n = std::to_string(i + 1);
    m->bg_Map_Menu[i] = source("bg_Map" + n + "_Menu", "bg_map" + n, engine::AudioKind::Music, true);
  }
  m->bg_PvP = source("bg_PvP", "bg_pvp", engine::AudioKind::Music, true);
  m->sound = source("sound", "", engine::AudioKind::Effect, false);
  // Walks the sound enumeration by number, which relies on its values running from 0 to
  // kSoundCount - 1 without gaps. Sounds that are not round robin get no clip list here.
  for (int i = 0; i < game::MusicManager::kSoundCount; ++i) {
    auto s = static_cast<game::MusicManager::Snd>(i);
    if (!game::MusicManager::IsRoundRobin(s)) continue;
    std::string clip = game::MusicManager::ClipName(s);
    // The four drop and pick sounds have three variants and the other round-robin sounds two. A
    // clip name c thus becomes c_1 and c_2, plus c_3 for these four, and the audio must exist
    // under exactly those names.
    bool many = s == game::MusicManager::Snd::DropCoin || s == game::MusicManager::Snd::PickCoin ||
                s == game::MusicManager::Snd::DropSton || s == game::MusicManager::Snd::PickSton;
    std::vector<std::string> clips = {clip + "_1", clip + "_2"};
    if (many) clips.push_back(clip + "_3");
    m->SetClips(s, clips);
  }
  w_.CreateObject("TrackingManager")->AddComponent<game::TrackingManager>();
  w_.CreateObject("AdmobScript")->AddComponent<game::AdmobScript>();
  w_.CreateObject("LeaderboardAndroid")->AddComponent<game::LeaderboardAndroid>();
  w_.CreateObject("SaveAllData")->AddComponent<game::SaveAllData>();
  w_.CreateObject("TenjinExampleSript")->AddComponent<game::TenjinExampleSript>();
}

// The one panel built as shown, so it is what the player sees if nothing else is opened. It hands
// its object to both screen builders, which must exist by then.
void MenuBuilder::StartPanel(GameObject* canvas) {
  GameObject* start = Panel(canvas, "startPanel", true);
  menu_->startPanel = start;
  start->AddComponent<game::CheckMainScreen>();
  // The top bar: the player on the left, the currencies on the right.
  TopBar(start);
  Image(start, "LevelBadge", {-590, 318}, {76, 56}, uistyle::kAccent);
  menu_->textLevelHero = Label(start, "textLevelHero", {-590, 318}, {76, 56}, "Lv 1", 22);
  menu_->textNameStart = Label(start, "textNameStart", {-420, 332}, {240, 30}, "", 20);
  GameObject* bar = Image(start, "slideImage", {-420, 302}, {240, 12}, uistyle::kExperience);
  menu_->slideImage = bar->GetComponent<engine::UIImage>();
  // With the filled type the bar's length follows the fill amount, so progress is shown without
  // resizing the rectangle. The amount itself is not set here.
  menu_->slideImage->type = engine::UIImage::Type::Filled;
  CurrencyRow(start, 0, "Start");
  Label(start, "Title", {0, 224}, {600, 70}, "BRAWLER", 56);

  // Play: the three modes, the campaign the main one.
  Image(start, "PlayGroup", {0, 40}, {1040, 170}, uistyle::kGroup)->GetComponent<engine::UIImage>()->SetSprite("ui_panel");
  Label(start, "PlayCaption", {-440, 106}, {140, 24}, "PLAY", 16)->color = uistyle::kCaption;
  // No click action is added here, unlike the survival and PvP buttons beside it, which call the
  // menu by method name. The manager gets this button through its field.
  menu_->btnCampain = Button(start, "btnCampain", {0, 30}, {320, 100}, "CAMPAIGN");
  menu_->btnCampain->GetComponent<engine::UIImage>()->color = uistyle::kPrimary;
  engine::Button* survival =
      MenuButton(start, "btnSurvival", {-350, 30}, {260, 90}, "SURVIVAL", "BtnShowSurvival");
  // The shade is a child the size of the button, so it follows the button, and it is left active:
  // the mode looks locked until something hides it. It does not take the pointer, so a press still
  // reaches the button and BtnShowSurvival.
  menu_->lockSurvival =
      Image(&survival->gameObject(), "lockSurvival", {0, 0}, {260, 90}, Color{0, 0, 0, 0.55f});
  menu_->allAnim = Image(&survival->gameObject(), "allAnim", {0, 50}, {200, 16}, Color{1, 0.8f, 0.2f, 0.8f});
  menu_->allAnim->AddComponent<engine::Canvas>();
  engine::Button* pvp = MenuButton(start, "btnPvP", {350, 30}, {260, 90}, "PVP", "BtnStart_PVP");
  menu_->lockPVP = Image(&pvp->gameObject(), "lockPVP", {0, 0}, {260, 90}, Color{0, 0, 0, 0.55f});
  menu_->allAnimPvP = Image(&pvp->gameObject(), "allAnimPvP", {0, 50}, {200, 16}, Color{1, 0.8f, 0.2f, 0.8f});
  menu_->allAnimPvP->AddComponent<engine::Canvas>();

  // Three groups below: the hero's growth, the daily rewards, the rest.
  const float groupX[3] = {-420, 0, 420};
  const char* groupNames[3] = {"HeroGroup", "DailyGroup", "MoreGroup"};
  const char* groupCaptions[3] = {"HERO", "DAILY", "MORE"};
  for (int g = 0; g < 3; ++g) {
    Image(start, groupNames[g], {groupX[g], -160}, {390, 190}, uistyle::kGroup)
        ->GetComponent<engine::UIImage>()
        ->SetSprite("ui_panel");
    // The caption goes into the group's upper left corner. For the first group, centred at x -420
    // and 390 wide, the plate begins at -615 and the 120-wide caption at -610.
    Label(start, std::string(groupNames[g]) + "Caption", {groupX[g] - 130, -79}, {120, 24}, groupCaptions[g], 16)
        ->color = uistyle::kCaption;
  }
  // Places button k of group g in a grid of two by two: odd k goes right, k of 2 or more goes to
  // the lower row. at(0, 1) is {-328, -122} and at(1, 2) is {-92, -200}. With buttons of 170 x 64
  // this leaves a gap of 14 both ways.
  auto at = [&](int g, int k) { return Vec2{groupX[g] + (k % 2 ? 92.f : -92.f), k < 2 ? -122.f : -200.f}; };
  const Vec2 size{170, 64};
  menu_->btnUpgrade = Button(start, "btnUpgrade", at(0, 0), size, "UPGRADE");
  menu_->btnInventory = Button(start, "btnInventory", at(0, 1), size, "HERO");
  menu_->btnShop = Button(start, "btnShop", at(0, 2), size, "SHOP");
  menu_->btn_Card = Button(start, "btn_Card", at(0, 3), size, "CARDS");
  menu_->btnMission = Button(start, "btnMission", at(1, 0), size, "MISSIONS");
  menu_->btn_Wheel = Button(start, "btn_Wheel", at(1, 1), size, "WHEEL");
  menu_->btnVideo = Button(start, "btnVideo", at(1, 2), size, "VIDEOS");
  menu_->btnFaceBook = Button(start, "btnFaceBook", at(2, 0), size, "SOCIAL");
  MenuButton(start, "btnLeaderboard", at(2, 1), size, "RANKS", "LearderBroad");
  menu_->btn_Option = Button(start, "btn_Option", at(2, 2), size, "OPTIONS");
  // The hero's power and statistics, in their strip along the bottom.
  Image(start, "StatsGroup", {0, -297}, {1240, 62}, uistyle::kGroup)->GetComponent<engine::UIImage>()->SetSprite("ui_panel");
  // Called after the strip's plate is made, so that the figures lie above it.
  screens_->StartStats(start);

  economy_->Boosts(start);
}

// Makes one level button in its untouched state: no stars, locked, not selected, and no number
// yet. The menu reaches the parts by index, so the order is fixed: Stars 0, State 1, Frame 2.
// Button() is not used because its caption would become child 0 and shift the rest.
void MenuBuilder::LevelButton(GameObject* page, int level, Vec2 pos) {
  GameObject* button = Image(page, "BtnLevel" + std::to_string(level), pos, {150, 110}, kButton, true);
  auto* b = button->AddComponent<engine::Button>();
  GameObject* stars = Rect(button, "Stars", {0, 40}, {150, 24});
  // One look per result, not one object per star: look s stands for s stars and is 30 * s wide, so
  // 30, 60 or 90. At most one of them should be active at a time; all start hidden.
  for (int s = 1; s <= 3; ++s) {
    GameObject* look =
        Image(stars, "Star" + std::to_string(s) + "Look", {0, 0}, {30.f * s, 20}, Color{1, 0.85f, 0.1f, 1});
    look->GetComponent<engine::UIImage>()->SetSprite("ui_stars");
    look->SetActive(false);
  }
  // Child order inside State is Locked 0, Open 1, Number 2. Locked stays active and Open is
  // hidden, so a level looks closed until the menu says otherwise.
  GameObject* state = Rect(button, "State", {0, -10}, {150, 70});
  Image(state, "Locked", {0, 0}, {150, 70}, Color{0, 0, 0, 0.6f});
  Image(state, "Open", {0, 0}, {150, 70}, Color{0.2f, 0.5f, 0.3f, 0.4f})->SetActive(false);
  Label(state, "Number", {0, 0}, {150, 70}, "", 30);
  // Here the label is child 0 and the selection mark child 1. The label is also what the click
  // hands to the menu.
  GameObject* frame = Rect(button, "Frame", {0, -45}, {150, 20});
  engine::Text* label = Label(frame, "Label", {0, 0}, {150, 20}, "", 14);
  Image(frame, "Selected", {0, 0}, {150, 6}, Color{1, 1, 1, 0.9f})->SetActive(false);
  engine::Ref<engine::Text> ref = label;
  ManagerMenu* menu = menu_;
  engine::Ref<ManagerMenu> menuRef = menu;
  // The menu receives the button's label component, not a level number; `level` itself is used
  // only for the object's name. Both are held as refs because the handler outlives this call, and
  // a press after the menu manager is gone does nothing.
  b->onClick.AddListener([menuRef, ref] {
    if (menuRef) menuRef->LoadLevel(ref.get());
  });
}

// Builds the level choice from back to front: backgrounds, difficulty tabs, the paged list, the
// back button and last the preview that covers them.
void MenuBuilder::CampaignMap(GameObject* canvas) {
  GameObject* map = Panel(canvas, "menuPanel", false);
  menu_->menuPanel = map;
  const Color backgrounds[6] = {{0.15f, 0.3f, 0.15f, 1}, {0.3f, 0.25f, 0.1f, 1},  {0.3f, 0.1f, 0.1f, 1},
                                {0.1f, 0.2f, 0.1f, 1},   {0.2f, 0.15f, 0.05f, 1}, {0.2f, 0.05f, 0.05f, 1}};
  // The first three pictures fill y 40 to 360 and the last three y -300 to 100, so one of each set
  // can be shown together, overlapping between 40 and 100. All start hidden.
  for (int i = 0; i < 6; ++i) {
    menu_->maps[i] = Image(map, "map" + std::to_string(i + 1), {0, i < 3 ? 200.f : -100.f},
                           {1280, i < 3 ? 320.f : 400.f}, backgrounds[i]);
    menu_->maps[i]->SetActive(false);
  }
  menu_->textLevelName = Label(map, "textLevelName", {0, 320}, {400, 50}, "Level 1", 34);
  // Difficulty tabs: the selected look, the plain look and the mark of the stored difficulty.
  const char* tabNames[3] = {"Easy", "Normal", "Hard"};
  // These arrays point at the manager's fields so that one loop can fill them. All three must keep
  // the order of tabNames, or a tab would light up the wrong difficulty.
  game::ObjRef* selected[3] = {&menu_->objEasy_C, &menu_->objNormal_C, &menu_->objHard_C};
  game::ObjRef* plain[3] = {&menu_->textlevel_Easy_C, &menu_->textlevel_Normal_C, &menu_->textlevel_Hard_C};
  game::ObjRef* marks[3] = {&menu_->obj_E, &menu_->obj_N, &menu_->obj_H};
  for (int i = 0; i < 3; ++i) {
    // Btn_Mode gets i + 1, so Easy sends 1, Normal 2 and Hard 3. The selected and the plain look
    // are both left active here, and only the mark starts hidden; none of the three takes the
    // pointer from the tab.
    engine::Button* tab = MenuButton(map, std::string("btn") + tabNames[i], {-300.f + 300 * i, 250},
                                     {240, 60}, tabNames[i], "Btn_Mode", engine::Arg::Int(i + 1));
    *selected[i] = Image(&tab->gameObject(), "objSelected", {0, 0}, {240, 60}, Color{1, 0.8f, 0.2f, 0.5f});
    *plain[i] = Image(&tab->gameObject(), "objPlain", {0, 0}, {240, 60}, kLook);
    *marks[i] = Image(&tab->gameObject(), "objMark", {0, -36}, {60, 8}, Color{1, 1, 1, 1});
    (*marks[i])->SetActive(false);
  }
  // The paged list: four pages of fifteen levels, one page per battle map.
  GameObject* list = Rect(map, "LevelList", {0, -40}, {1000, 420});
  // Cuts the content, 4000 wide, down to the list's 1000, so that neighbouring pages stay out of
  // sight.
  list->AddComponent<engine::RectMask>();
  auto* scroll = list->AddComponent<engine::ScrollRect>();
  // The offset of 1500 brings the first page into view: its centre is at -1500 within the content,
  // and 1500 - 1500 = 0 is the middle of the list. Showing page p means moving the content to 1500
  // - 1000 * p, down to -1500 for the last page.
  GameObject* content = Rect(list, "LevelContent", {1500, 0}, {4000, 420});
  scroll->content = content->GetComponent<engine::RectTransform>();
  auto* snap = list->AddComponent<game::ScrollSnapRect>();
  snap->scrollRect = scroll;
  menu_->scrollSnapRect = snap;
  // Pointers to the manager's page fields, in step with pageNames. The order is the order of the
  // levels, since the page index decides which numbers a page gets.
  game::ObjRef* pages[4] = {&menu_->transLevel, &menu_->trans_Btn_Level_Map2, &menu_->trans_Btn_Level_Map3,
                            &menu_->trans_Btn_Level_Map4};
  const char* pageNames[4] = {"transLevel", "trans_Btn_Level_Map2", "trans_Btn_Level_Map3",
                              "trans_Btn_Level_Map4"};
  for (int p = 0; p < 4; ++p) {
    GameObject* page = Rect(content, pageNames[p], {-1500.f + 1000 * p, 0}, {1000, 420});
    *pages[p] = page;
    // Five columns and three rows, filled from the top left; k / 5 is an integer division and
    // gives the row. On the second page (p = 1), k = 7 gives level 23 in column 2 of row 1, which
    // is the middle of the page. The last button, p = 3 and k = 14, is level 60.
    for (int k = 0; k < 15; ++k)
      LevelButton(page, p * 15 + k + 1, {-380.f + 190 * (k % 5), 140.f - 140 * (k / 5)});
  }
  menu_->btnCampain_Back = Button(map, "btnCampain_Back", {-560, 320}, {120, 50}, "BACK");

  // The level preview with the start button.
  GameObject* info = Panel(map, "infoPanel", false, kOverlay);
  menu_->infoPanel = info;
  Label(info, "Rewards", {0, 220}, {400, 40}, "REWARDS", 30);
  menu_->coin_Text_Menu = Label(info, "coin_Text_Menu", {-200, 160}, {180, 40}, "0");
  menu_->gemText_Menu = Label(info, "gemText_Menu", {0, 160}, {180, 40}, "0");
  menu_->exp_Text_Menu = Label(info, "exp_Text_Menu", {200, 160}, {180, 40}, "0");
  Label(info, "coinCaption", {-200, 130}, {180, 20}, "coins", 14);
  Label(info, "gemCaption", {0, 130}, {180, 20}, "gems", 14);
  Label(info, "expCaption", {200, 130}, {180, 20}, "experience", 14);
  // Each goal text shares its row with a star picture: textS1 and objS1 are both at y 80, the next
  // pairs at 30 and -20. Move them together.
  menu_->textS1 = Label(info, "textS1", {0, 80}, {700, 36}, "");
  menu_->textS2 = Label(info, "textS2", {0, 30}, {700, 36}, "");
  menu_->textS3 = Label(info, "textS3", {0, -20}, {700, 36}, "");
  menu_->objS1 = Image(info, "objS1", {-390, 80}, {30, 30}, Color{1, 0.85f, 0.1f, 1});
  menu_->objS2 = Image(info, "objS2", {-390, 30}, {30, 30}, Color{1, 0.85f, 0.1f, 1});
  menu_->objS3 = Image(info, "objS3", {-390, -20}, {30, 30}, Color{1, 0.85f, 0.1f, 1});
  // The 5 in the caption is fixed text; nothing here ties it to what Btn_Start_Menu charges, so a
  // change of the cost has to be made in both places.
  MenuButton(info, "btnStart", {0, -160}, {260, 80}, "FIGHT (5 stamina)", "Btn_Start_Menu");
  MenuButton(info, "btnCloseInfo", {560, 300}, {100, 60}, "X", "CloseInfoPanel");
}

// Builds the full-screen panels reached from the start screen. Each follows the same pattern:
// hidden panel, field in the manager, band, currency row, then the contents from one of the two
// screen builders.
void MenuBuilder::OtherPanels(GameObject* canvas) {
  // The upgrade screen and its four tabs.
  GameObject* upgrade = Panel(canvas, "upgradePanel", false);
  menu_->upgradePanel = upgrade;
  TopBar(upgrade);
  CurrencyRow(upgrade, 2, "Upg");
  menu_->textLevel_Upgrade = Label(upgrade, "textLevel_Upgrade", {-480, 280}, {200, 36}, "Lv 1");
  menu_->textName_Upgrade = Label(upgrade, "textName_Upgrade", {-480, 240}, {280, 36}, "");
  // `bar` is used again for the inventory screen below. That is harmless to this one, because the
  // picture is stored in the manager's field before the variable changes.
  GameObject* bar = Image(upgrade, "slideImage_Upgrade", {-480, 210}, {240, 14}, Color{0.3f, 0.8f, 0.3f, 1});
  menu_->slideImage_Upgrade = bar->GetComponent<engine::UIImage>();
  menu_->slideImage_Upgrade->type = engine::UIImage::Type::Filled;
  menu_->btnHero = Button(upgrade, "btnHero", {-300, 160}, {180, 60}, "HERO");
  menu_->btnSkill = Button(upgrade, "btnSkill", {-100, 160}, {180, 60}, "SKILLS");
  menu_->btnEquip = Button(upgrade, "btnEquip", {100, 160}, {180, 60}, "ACCESSORY SMITH");
  menu_->btnWeapon = Button(upgrade, "btnWeapon", {300, 160}, {180, 60}, "WEAPON SMITH");
  screens_->UpgradeTabs(upgrade);
  menu_->btnUpgrade_Back = Button(upgrade, "btnUpgrade_Back", {-560, 320}, {120, 50}, "BACK");
  // Must remain the last call on the upgrade panel: whatever is added to the panel afterwards
  // would lie above the lock and could be pressed through it.
  screens_->SmithOverlay(upgrade);

  GameObject* inventory = Panel(canvas, "inventoryPanel", false);
  menu_->inventoryPanel = inventory;
  TopBar(inventory);
  CurrencyRow(inventory, 1, "Iven");
  menu_->textLevel_Inventory = Label(inventory, "textLevel_Inventory", {-480, 280}, {200, 36}, "Lv 1");
  menu_->textName_Inven = Label(inventory, "textName_Inven", {-480, 240}, {280, 36}, "");
  bar = Image(inventory, "slideImage_Inventory", {-480, 210}, {240, 14}, Color{0.3f, 0.8f, 0.3f, 1});
  menu_->slideImage_Inventory = bar->GetComponent<engine::UIImage>();
  menu_->slideImage_Inventory->type = engine::UIImage::Type::Filled;
  screens_->Inventory(inventory);
  menu_->btnInventory_Back = Button(inventory, "btnInventory_Back", {-560, 320}, {120, 50}, "BACK");

  GameObject* shop = Panel(canvas, "shopPanel", false);
  menu_->shopPanel = shop;
  TopBar(shop);
  CurrencyRow(shop, 3, "Sho");
  // One row per shop tab, with pointers to the manager's button, content and mark fields, so that
  // the loop below can fill all twelve.
  struct Tab {
    const char* name;
    const char* caption;
    game::ButtonRef* button;
    game::ObjRef* content;
    game::ObjRef* mark;
  } tabs[4] = {
      {"Item", "ITEMS", &menu_->btn_Shop_Item, &menu_->obj_Shop_Item, &menu_->obj_Shop_Item_S},
      {"Stamina", "STAMINA", &menu_->btn_Shop_Stamina, &menu_->obj_Shop_Stamina, &menu_->obj_Shop_Stamina_S},
      {"Weapon", "WEAPONS", &menu_->btn_Shop_Weapon, &menu_->obj_Shop_Weapon, &menu_->obj_Shop_Weapon_S},
      {"Coin", "COINS", &menu_->btn_Shop_Coin, &menu_->obj_Shop_Coin, &menu_->obj_Shop_Coin_S}};
  // The tabs stand at x -300, -100, 100 and 300. The mark, at y 183 to 189, runs just below its
  // button, whose lower edge is at 190.
  for (int i = 0; i < 4; ++i) {
    std::string n = tabs[i].name;
    *tabs[i].button = Button(shop, "btn_Shop_" + n, {-300.f + 200 * i, 220}, {180, 60}, tabs[i].caption);
    *tabs[i].mark = Image(shop, "obj_Shop_" + n + "_S", {-300.f + 200 * i, 186}, {180, 6}, Color{1, 1, 1, 1});
    *tabs[i].content = Rect(shop, "obj_Shop_" + n, {0, -90}, {1240, 440});
    // Only the first tab keeps its mark and content active, so the shop shows the items when it is
    // first opened.
    if (i != 0) {
      (*tabs[i].mark)->SetActive(false);
      (*tabs[i].content)->SetActive(false);
    }
  }
  menu_->btnShop_Back = Button(shop, "btnShop_Back", {-560, 320}, {120, 50}, "BACK");
  // Comes after the loop, when the four content nodes exist and are stored in the manager's
  // fields.
  economy_->Shop(shop);

  GameObject* mission = Panel(canvas, "missionPanel", false);
  menu_->missionPanel = mission;
  TopBar(mission);
  // Passing false leaves out the "+" buttons. With true, slot 4 would write into the Box fields,
  // which the special box panel fills further down.
  CurrencyRow(mission, 4, "Mis", false);
  Label(mission, "Title", {0, 220}, {600, 60}, "DAILY MISSIONS", 40);
  menu_->btnMission_Back = Button(mission, "btnMission_Back", {-560, 320}, {120, 50}, "BACK");
  economy_->Missions(mission);

  GameObject* cards = Panel(canvas, "obj_Card_Panel", false);
  menu_->obj_Card_Panel = cards;
  TopBar(cards);
  // The component sits on the panel itself, so it is hidden and shown with the panel rather than
  // living apart from it.
  menu_->managerCard = cards->AddComponent<game::ManagerCard>();
  CurrencyRow(cards, 5, "BoxPanel");
  Label(cards, "Title", {0, 238}, {600, 40}, "SPECIAL BOX", 32);
  menu_->btn_Card_Exit = Button(cards, "btn_Card_Exit", {-560, 320}, {120, 50}, "BACK");
  economy_->SpecialBox(cards);
}

// Called after the other panels so that these windows lie above whatever screen opened them. The
// order inside matters for the same reason, with the loading screen last.
void MenuBuilder::Overlays(GameObject* canvas) {
  GameObject* social = Panel(canvas, "faceBookPanel", false, kOverlay);
  menu_->faceBookPanel = social;
  menu_->btnFacebook_Back = Button(social, "btnFacebook_Back", {-560, 320}, {120, 50}, "BACK");
  GameObject* video = Panel(canvas, "videoPanel", false, kOverlay);
  menu_->videoPanel = video;
  menu_->btnVideo_Back = Button(video, "btnVideo_Back", {-560, 320}, {120, 50}, "BACK");
  economy_->Ladder(video);

  GameObject* wheel = Panel(canvas, "obj_Wheel", false, kOverlay);
  menu_->obj_Wheel = wheel;
  menu_->managerWheel = wheel->AddComponent<game::ManagerWheel>();
  Label(wheel, "Title", {0, 220}, {600, 60}, "LUCKY WHEEL", 40);
  menu_->btn_Wheel_Close = Button(wheel, "btn_Wheel_Close", {560, 300}, {100, 60}, "X");
  economy_->Wheel(wheel);

  GameObject* options = Panel(canvas, "obj_Option", false, kOverlay);
  menu_->obj_Option = options;
  auto* option = options->AddComponent<game::OptionMusic>();
  engine::Button* sfx = Button(options, "btnSound", {-150, 40}, {240, 80}, "SOUND");
  sfx->onClick.AddPersistentListener(*option, "Set_Sound_Btn");
  // The "on" and "off" labels share one spot and are both left active here; it is up to the option
  // component to keep one of them visible. The music button below is built the same way.
  option->obj_Sound_On = &Label(&sfx->gameObject(), "obj_Sound_On", {0, -60}, {100, 30}, "on")->gameObject();
  option->obj_Sound_Off =
      &Label(&sfx->gameObject(), "obj_Sound_Off", {0, -60}, {100, 30}, "off")->gameObject();
  engine::Button* music = Button(options, "btnMusic", {150, 40}, {240, 80}, "MUSIC");
  music->onClick.AddPersistentListener(*option, "Set_Music_Btn");
  option->obj_Music_On =
      &Label(&music->gameObject(), "obj_Music_On", {0, -60}, {100, 30}, "on")->gameObject();
  option->obj_Music_Off =
      &Label(&music->gameObject(), "obj_Music_Off", {0, -60}, {100, 30}, "off")->gameObject();
  menu_->btn_Option_Exit = Button(options, "btn_Option_Exit", {560, 300}, {100, 60}, "X");

  GameObject* survival = Panel(canvas, "survivalPanel", false, kOverlay);
  menu_->survivalPanel = survival;
  Label(survival, "Title", {0, 300}, {600, 60}, "SURVIVAL", 40);
  MenuButton(survival, "btnStartSurvival", {0, -160}, {260, 80}, "START", "BtnStart_Survival");
  // Parent and target are the same object: the button closes the panel it sits on. The other
  // full-screen uses of CloseButton do the same.
  CloseButton(survival, "btnSurvivalClose", survival);
  economy_->Survival(survival);

  PvpLobby(canvas);

  // The unlock notices: the first two children are the banner and its glow.
  GameObject* confirmSurvival = Panel(canvas, "panel_confirmSurvival", false, kOverlay);
  menu_->panel_confirmSurvival = confirmSurvival;
  Image(confirmSurvival, "Banner", {0, 120}, {600, 80}, Color{1, 0.7f, 0.2f, 1});
  Image(confirmSurvival, "Glow", {0, 120}, {640, 100}, Color{1, 1, 1, 0.2f});
  menu_->txtConfirmUnlock = Label(confirmSurvival, "txtConfirmUnlock", {0, 0}, {900, 60}, "");
  MenuButton(confirmSurvival, "btnUnlockSurvival", {0, -140}, {220, 70}, "OK", "BtnUnlockSurvival");
  // The child order differs from the survival notice: Frame is child 0 with the text as its own
  // first child, and the banner is child 1. The text has no field in the manager, so it can be
  // reached only through the frame; keep both positions.
  GameObject* confirmPvp = Panel(canvas, "panel_confirmPvP", false, kOverlay);
  menu_->panel_confirmPvP = confirmPvp;
  GameObject* frame = Rect(confirmPvp, "Frame", {0, 0}, {900, 200});
  Label(frame, "txtConfirmUnlockPvP", {0, 0}, {900, 60}, "");
  Image(confirmPvp, "Banner", {0, 120}, {600, 80}, Color{1, 0.7f, 0.2f, 1});
  MenuButton(confirmPvp, "btnUnlockPvP", {0, -140}, {220, 70}, "OK", "BtnUnlockPvP");

  GameObject* stamina = Panel(canvas, "panel_ThongBao_Stamina", false, kOverlay);
  menu_->panel_ThongBao_Stamina = stamina;
  Label(stamina, "Text", {0, 120}, {900, 60}, "Not enough stamina", 34);
  menu_->btn_Video_Stamina = Button(stamina, "btn_Video_Stamina", {-160, -60}, {260, 80}, "VIDEO +5");
  MenuButton(stamina, "btnStaminaShop", {160, -60}, {260, 80}, "SHOP", "Shop_Menu");
  menu_->btn_Exit_Stamina = Button(stamina, "btn_Exit_Stamina", {560, 300}, {100, 60}, "X");

  GameObject* user = Panel(canvas, "obj_Panel_UserNam", false, kOverlay);
  menu_->obj_Panel_UserNam = user;
  Label(user, "Title", {0, 220}, {600, 60}, "YOUR NAME", 40);
  CloseButton(user, "btnUserNameClose", user);

  GameObject* tutorial = Panel(canvas, "panel_Tutorial", false, Color{0, 0, 0, 0.5f});
  menu_->panel_Tutorial = tutorial;
  menu_->tutorial = tutorial->AddComponent<game::Tutorial>();
  // The component is switched off as well as hidden with its panel, so showing the panel alone
  // does not set the tutorial going; it has to be enabled too. The same holds for the second
  // tutorial below.
  menu_->tutorial->SetEnabled(false);
  GameObject* tutorial3 = Panel(canvas, "panel_Tutorial3", false, Color{0, 0, 0, 0.5f});
  menu_->panel_Tutorial3 = tutorial3;
  menu_->tutorial3 = tutorial3->AddComponent<game::Tutorial3>();
  menu_->tutorial3->SetEnabled(false);

  GameObject* gift = Panel(canvas, "dailygiftPanel", false, kOverlay);
  auto* daily = gift->AddComponent<game::DaillyGift>();
  menu_->dailygiftPanel = daily;
  // Seven cards in a row from x -480 to 480, 160 apart and 140 wide. Index d counts from 0 and the
  // caption from 1, so d = 6 is "Day 7" at x 480.
  for (int d = 0; d < 7; ++d) {
    GameObject* day = Image(gift, "Day" + std::to_string(d + 1), {-480.f + 160 * d, 40}, {140, 180}, kButton);
    Label(day, "Label", {0, 60}, {140, 40}, "Day " + std::to_string(d + 1));
    daily->imgReceive[d] = Image(day, "imgReceive", {0, -20}, {120, 60}, Color{0.3f, 0.8f, 0.3f, 1});
    // Made after the received mark and as large as the card, so it dims everything on the card
    // when shown. Both start hidden, which leaves a day neither received nor masked.
    daily->maskClaim[d] = Image(day, "maskClaim", {0, 0}, {140, 180}, Color{0, 0, 0, 0.6f});
    daily->imgReceive[d]->SetActive(false);
    daily->maskClaim[d]->SetActive(false);
  }
  CloseButton(gift, "btnGiftClose", gift);
  // Runs after the loop, so the gift component it receives already has its two arrays filled.
  economy_->Gift(gift, *daily);

  // The loading object: showing it loads the battle scene.
  GameObject* loading = Panel(canvas, "objLoadScence", false, Color{0, 0, 0, 1});
  menu_->objLoadScence = loading;
  Label(loading, "Title", {0, 60}, {600, 60}, "LOADING", 40);
  GameObject* bar = Image(loading, "LoadingBar", {0, -40}, {600, 24}, Color{0.3f, 0.8f, 1, 1});
  auto* fill = bar->GetComponent<engine::UIImage>();
  fill->type = engine::UIImage::Type::Filled;
  fill->SetFillAmount(0);
  auto* loader = loading->AddComponent<game::Loading>();
  // Both fields have to be set before the panel is shown, since showing it starts the load.
  // levelLoad must be the exact name under which the battle scene is registered.
  loader->LoadingBar = fill;
  loader->levelLoad = "GamePlay";
}

// Wires two components: PvpPanel on the panel drives the search, bets and popups, and LoadRankPvP
// on the board fills the ranking. The menu manager only gets the two objects, not the components.
void MenuBuilder::PvpLobby(GameObject* canvas) {
  // The lobby: the two cards on the left with the search between them, the bet, the tickets and the
  // boosts below; the Elo board on the right.
  GameObject* pvp = Panel(canvas, "pvpPanel", false, kOverlay);
  menu_->pvpPanel = pvp;
  Label(pvp, "Title", {0, 300}, {600, 60}, "PVP", 40);
  // The button already hides the panel by itself; the lobby receives it as well, so it can act on
  // the same button.
  engine::Button* exit = CloseButton(pvp, "btnPvPClose", pvp);
  auto* lobby = pvp->AddComponent<game::PvpPanel>();
  lobby->btnExit = exit;
  // The lobby's counterpart of MenuButton. It returns the button so that a call can wrap Button()
  // and still be stored, and it captures the lobby pointer by value.
  auto bind = [lobby](engine::Button* b, const char* method, engine::Arg arg = {}) {
    b->onClick.AddPersistentListener(*lobby, method, arg);
    return b;
  };

  GameObject* cards = Image(pvp, "Cards", {-300, 130}, {620, 240}, uistyle::kGroup);
  // The last three parameters are references to the lobby's fields, so the assignments inside fill
  // the lobby directly. Player and enemy cards are the same apart from the side of x 0 they stand
  // on.
  auto card = [&](const std::string& side, float x, game::PvpPanel::ImageRef& avatar,
                  game::PvpPanel::TextRef& name, game::PvpPanel::TextRef& level) {
    avatar = Image(cards, "avatar_" + side, {x, 50}, {110, 110}, Color::white)->GetComponent<engine::UIImage>();
    name = Label(cards, "name_" + side, {x, -25}, {220, 30}, "", 22);
    level = Label(cards, "level_" + side, {x, -58}, {220, 26}, "Lv 1", 18);
  };
  card("Player", -200, lobby->avatar_player, lobby->name_Player, lobby->level_Player);
  card("Enemy", 200, lobby->avatar_Enemy, lobby->name_Enemy, lobby->level_Enemy);
  GameObject* start = Rect(cards, "maskStart", {0, 40}, {160, 80});
  Label(start, "Vs", {0, 0}, {160, 80}, "VS", 44);
  lobby->maskStart = start;
  // Takes the same place as the "VS" mark between the two cards, so only one of them should be
  // visible. The lobby starts with "VS" shown and this one hidden.
  GameObject* searching = Rect(cards, "maskSearching", {0, 40}, {200, 80});
  Label(searching, "Text", {0, 0}, {200, 80}, "SEARCHING...", 22);
  searching->SetActive(false);
  lobby->maskSearching = searching;

  // Search, bet and tickets.
  lobby->searchBtn = bind(Button(pvp, "searchBtn", {-300, -60}, {220, 80}, "Search"), "BtnSearch");
  engine::Button* bet = bind(Button(pvp, "btnChoiceGem", {-520, -60}, {180, 80}, "BET"), "BtnChoiceBet");
  lobby->btnChoiceGem = bet;
  // The "15" repeats the first entry of `amounts`, the bet with index 0; change both together.
  lobby->txtBetgem = Label(&bet->gameObject(), "txtBetgem", {0, -28}, {160, 24}, "15", 18);
  GameObject* bets = Image(pvp, "maskBtn", {-520, 60}, {200, 200}, uistyle::kGroup, true);
  const char* amounts[] = {"15", "30", "50"};
  // BtnBetGem receives the index and not the amount: the button "30" sends 1. A new amount needs a
  // matching entry wherever that index is turned into gems.
  for (int i = 0; i < 3; ++i)
    bind(Button(bets, std::string("btnBet") + amounts[i], {0, 60.f - 60 * i}, {160, 50}, amounts[i]), "BtnBetGem",
         engine::Arg::Int(i));
  bets->SetActive(false);
  lobby->maskBtn = bets;
  lobby->txttotalTurn = Label(pvp, "txttotalTurn", {-80, -30}, {200, 30}, "3 tickets", 20);
  GameObject* ticket = &bind(Button(pvp, "btnTicketVideo", {-80, -80}, {200, 50}, "+1 TICKET"), "BtnPopupTurn")
                            ->gameObject();
  // Lies exactly over the ticket button, is made after it and takes the pointer, so the button
  // cannot be pressed while this is shown. It starts hidden, which leaves the button usable.
  GameObject* maskAds = Image(pvp, "maskAds", {-80, -80}, {200, 50}, Color{0, 0, 0, 0.6f}, true);
  maskAds->SetActive(false);
  lobby->maskAds = maskAds;
  (void)ticket;

  // The boosts for the fight, each bought with a video.
  Label(pvp, "boostCaption", {-300, -135}, {600, 22}, "BOOSTS for the fight", 15)->color = uistyle::kCaption;
  // The number in each row is the kind handed to the ad call, so it must agree with what that call
  // does for defence, health and attack. The last entry points at the lobby's field for the
  // button.
  std::tuple<const char*, const char*, int, game::PvpPanel::ButtonRef*> boosts[] = {
      {"btndef", "DEFENCE", 10, &lobby->btndef}, {"btnHp", "HEALTH", 11, &lobby->btnHp},
      {"btnAtk", "ATTACK", 12, &lobby->btnAtk}};
  for (int i = 0; i < 3; ++i) {
    auto [name, caption, kind, ref] = boosts[i];
    engine::Button* b = Button(pvp, name, {-520.f + 220 * i, -190}, {190, 60}, caption);
    // `kind = kind` makes a copy under the same name, because C++17 does not allow a structured
    // binding to be captured directly, and the loop's variables are gone by the time of a press.
    // Without an ad facade the press does nothing.
    b->onClick.AddListener([kind = kind] {
      if (game::AdmobScript::Instance) game::AdmobScript::Instance->ShowUnityADS(kind);
    });
    *ref = b;
  }

  // The popups: a ticket for a video, and the shop when the gems are below the bet.
  GameObject* turn = Image(pvp, "popupTurnAds", {0, 0}, {600, 300}, uistyle::kGroup, true);
  Label(turn, "Text", {0, 70}, {560, 40}, "Watch a video for one more ticket?", 22);
  bind(Button(turn, "btnWatchAds", {-120, -70}, {200, 60}, "WATCH"), "BtnWatchAds");
  bind(Button(turn, "btnCancelTurn", {120, -70}, {200, 60}, "CLOSE"), "BtnCancel_PopupTurn");
  turn->SetActive(false);
  lobby->popupTurnAds = turn;
  GameObject* shop = Image(pvp, "objGotoShop", {0, 0}, {600, 300}, uistyle::kGroup, true);
  Label(shop, "Text", {0, 70}, {560, 40}, "Not enough gems for this bet", 22);
  bind(Button(shop, "btnGotoShop", {-120, -70}, {200, 60}, "SHOP"), "BtnGotoShop");
  // Moved from the helper's usual corner, since x 560 would lie outside this popup, which reaches
  // only 300 to either side. The new spot lines up with the "SHOP" button at x -120.
  CloseButton(shop, "btnShopClose", shop)->GetComponent<engine::RectTransform>()->SetAnchoredPosition({120, -70});
  shop->SetActive(false);
  lobby->objGotoShop = shop;

  // The Elo board: twenty rows and the player's own row.
  GameObject* boardObj = Image(pvp, "LoadRankPvP", {340, -30}, {560, 580}, uistyle::kGroup);
  menu_->loadRankPvP = boardObj;
  auto* board = boardObj->AddComponent<game::LoadRankPvP>();
  Label(boardObj, "Title", {0, 265}, {400, 40}, "ELO BOARD", 26);
  GameObject* loadingRank = Rect(boardObj, "animLoadrank", {0, 0}, {300, 40});
  Label(loadingRank, "Text", {0, 0}, {300, 40}, "LOADING...", 22);
  board->animLoadrank = loadingRank;
  // The group is 440 high, exactly twenty rows of 22. The first row's centre is at 209, half a row
  // below the top edge at 220, and the twentieth is at 209 - 418 = -209. More rows would run out
  // of the group.
  GameObject* rows = Rect(boardObj, "layerGroup", {0, 20}, {540, 440});
  board->layerGroup = rows;
  for (int i = 0; i < game::LoadRankPvP::kRows; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* row = Rect(rows, "Row" + n, {0, 209.f - 22 * i}, {540, 22});
    // The rank is fixed when the row is built, because a row always stands for the same place;
    // only name, Elo and win rate are kept in the board's arrays to be filled later.
    Label(row, "Rank", {-240, 0}, {50, 22}, n, 14);
    board->lstName[i] = Label(row, "Name", {-90, 0}, {240, 22}, "", 14);
    board->lstElo[i] = Label(row, "Elo", {100, 0}, {100, 22}, "", 14);
    board->lstWinrate[i] = Label(row, "Winrate", {210, 0}, {110, 22}, "", 14);
    // Rows start hidden, so that places without an entry do not show a bare rank number.
    row->SetActive(false);
  }
  // Stands apart from the row group and stays visible. Its texts use the same x positions as the
  // rows above, so the columns line up; change them together.
  GameObject* own = Image(boardObj, "OwnRow", {0, -252}, {540, 40}, uistyle::kAccent);
  board->txtRankPlayer_PvP = Label(own, "txtRankPlayer_PvP", {-240, 0}, {50, 30}, "-", 16);
  board->txtNamePlayer_PvP = Label(own, "txtNamePlayer_PvP", {-90, 0}, {240, 30}, "", 16);
  board->txtElo = Label(own, "txtElo", {100, 0}, {100, 30}, "", 16);
  board->txtWinrating = Label(own, "txtWinrating", {210, 0}, {110, 30}, "", 16);
  // These two texts are driven by the board but stand on the player cards, under the level lines
  // at y -58. They are set here because the board component does not exist yet when the cards are
  // built.
  board->txtElo_Player = Label(cards, "txtElo_Player", {-200, -88}, {220, 26}, "Elo: 1", 18);
  board->txtElo_Ene = Label(cards, "txtElo_Ene", {200, -88}, {220, 26}, "", 18);
}

// The order is binding: facades, menu manager, its data tables, the two screen builders, the
// equipment manager, and only then the canvas, whose panels write into all of these. The structure
// check comes last, when every field should be filled.
void MenuBuilder::Build() {
  Facades();
  w_.CreateObject("ManagerMenuController")->AddComponent<game::ManagerMenuController>();
  GameObject* manager = w_.CreateObject("ManagerMenu");
  // The day counter is added before the menu manager on the same object, so it already exists when
  // the manager is created and can be linked to it right after.
  auto* day = manager->AddComponent<game::TimeGoogle>();
  menu_ = manager->AddComponent<ManagerMenu>();
  menu_->timeGoogle = day;
  // The tables come from the same data the battle uses, so menu and battle work from one set of
  // values. They are assigned before any screen is built, so that the screen builders find them in
  // place.
  const game::GameData& data = BattleGameData();
  menu_->dControlData = data.dControlData;
  menu_->dPlayer = data.dPlayer;
  menu_->dMission_List = data.dMission_List;
  menu_->info_Tree_Skill = data.info_Tree_Skill;
  menu_->dCoinMission = data.dCoinMission;
  menu_->dInfoComplete = data.dInfoComplete;
  screens_ = std::make_unique<MenuHeroScreens>(w_, *menu_);
  economy_ = std::make_unique<MenuEconomyScreens>(w_, *menu_);
  screens_->Managers();

  GameObject* canvas = w_.CreateObject("MenuCanvas");
  canvas->AddComponent<engine::Canvas>();
  // These four calls set the order of the canvas's children: the start screen lies at the bottom,
  // then the map, the other panels and the overlays.
  StartPanel(canvas);
  CampaignMap(canvas);
  OtherPanels(canvas);
  Overlays(canvas);

  std::vector<std::string> problems = menu_->CheckStructure();
  // Adds the economy builder's findings to the manager's, so that one error lists everything
  // missing instead of stopping at the first gap.
  for (const std::string& p : economy_->CheckStructure()) problems.push_back(p);
  if (!problems.empty()) {
    std::string message = "the Menu scene is incomplete:";
    for (const std::string& p : problems) message += "\n  " + p;
    // An incomplete scene ends the build with an exception, so a forgotten field shows up when the
    // menu loads and not at some later click.
    throw std::logic_error(message);
  }
}

// The constant exists for its initialiser, which hands over the registrar at program start without
// anyone calling into this code. The outer function only registers the scene; the inner one runs
// for each build of "Menu" and makes a fresh builder, which is destroyed as soon as Build returns.
const bool registered = AddRegistrar(
    "20-menu", [](World& w) { w.RegisterScene("Menu", [](World& world) { MenuBuilder(world).Build(); }); });

}  // namespace

}  // namespace content
