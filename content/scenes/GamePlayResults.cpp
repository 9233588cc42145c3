/*
 * Builds the result screens hidden and hands ManagerCanvas pointers to the parts it later fills or
 * shows. BuildResultScreens makes the clock and the inactive row holder first, because BuildWin
 * and BuildLose create their reward rows inside that holder; the screens then follow as siblings
 * under one root, with the input blocker last. Button presses are wired by method name to the
 * canvas, except the revive panel's exit, which goes to RevivalPanel. BuildWin must run before
 * BuildSurvivalBoard, which returns early when canvas.leaderBoardRank is null and then adds no
 * rank panel content.
 */
#include "content/scenes/GamePlayResults.h"

#include <string>

#include "content/scenes/GamePlayUi.h"
#include "content/scenes/UiStyle.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/results/ClockTimeGamePlay.h"
#include "game/battle/results/RevivalPanel.h"
#include "game/battle/results/WinPanel.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::World;
using namespace battleui;

namespace {

const engine::Color kPanel = uistyle::kPanel;
const engine::Color kRow = uistyle::kGroup;
// Serves both as the full-screen dim behind the revive offer and as the cover laid over locked
// buttons.
const engine::Color kShade = uistyle::kDim;

/// A panel's title on its band: the band is the title object's own image, drawn under its text, so
/// the panel keeps its children in their order.
engine::Text* Title(World& w, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                    const std::string& text, int fontSize) {
  engine::Text* t = Label(w, parent, name, pos, size, text, fontSize);
  // Sharing the text's object adds no extra child: in BuildWin the title stays child 0 and the
  // campaign group child 1.
  auto* band = t->gameObject().AddComponent<engine::UIImage>();
  band->color = uistyle::kTitleBand;
  band->raycastTarget = false;
  return t;
}

/// A reward row: the row object, an inner holder and the number text two levels below the row, with
/// the row's caption beside the holder.
engine::Text* RewardRow(World& w, GameObject* parent, const std::string& name, const std::string& caption) {
  // The zero position is a placeholder: the row is made in the holder, and the horizontal layout
  // of a result list places it once it is moved there.
  GameObject* row = &Image(w, parent, name, {0, 0}, {120, 130}, kRow)->gameObject();
  row->GetComponent<engine::UIImage>()->SetSprite("ui_panel");
  Label(w, row, "Caption", {0, 40}, {120, 30}, caption, 18);
  GameObject* inner = Rect(w, row, "Inner", {0, -15}, {120, 60});
  // The path row/Inner/Text is relied on: BuildWin climbs two parents from this text to find the
  // row again, so a level added or removed here breaks the gift rows.
  return Label(w, inner, "Text", {0, 0}, {120, 60}, "0", 30);
}

// Wires a press to a canvas method given as a string. The compiler can't check that name, so
// renaming a method in ManagerCanvas means changing the string here too. Without `arg` the
// listener gets an empty argument; BtnRevival is the one that is given a number.
void Bind(engine::Button* button, game::ManagerCanvas& canvas, const char* method, engine::Arg arg = {}) {
  button->onClick.AddPersistentListener(canvas, method, std::move(arg));
}

// An empty horizontal strip for reward rows, filled later. With rows 120 wide and gaps of 10, six
// rows take 6 * 120 + 5 * 10 = 770 of the 860 width, while seven would take 900.
GameObject* List(World& w, GameObject* parent, const std::string& name, Vec2 pos) {
  GameObject* list = Rect(w, parent, name, pos, {860, 140});
  auto* layout = list->AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Kind::Horizontal);
  layout->spacing = {10, 0};
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  return list;
}

// Builds the revive offer. The parts that change with the count go to the RevivalPanel component,
// and the buttons and locks that depend on gems or video go to the canvas, so both classes drive
// this one panel.
void BuildRevival(World& w, game::ManagerCanvas& canvas, GameObject* root) {
  GameObject* panel = &Image(w, root, "objPanelRevival", {0, 0}, {1280, 720}, kShade)->gameObject();
  panel->SetActive(false);  // its countdown starts each time it is shown
  auto* revival = panel->AddComponent<game::RevivalPanel>();
  Title(w, panel, "Title", {0, 250}, {600, 80}, "REVIVE?", 48);
  revival->text_Level = Label(w, panel, "text_Level", {0, 200}, {400, 40}, "LEVEL 1", 26);
  engine::UIImage* ring =
      Image(w, panel, "ig_Circle", {0, 40}, {220, 220}, engine::Color{0.9f, 0.75f, 0.2f, 1});
  // A radial fill lets the circle be drawn as a partial sweep, which a plain image can't do.
  ring->type = engine::UIImage::Type::Filled;
  ring->fillMethod = engine::UIImage::FillMethod::Radial360;
  ring->raycastTarget = false;
  revival->ig_Circle = ring;
  // An empty pivot on the ring's centre. The light sits 110 above it, half of the ring's 220 size,
  // so turning the pivot carries the light along the ring's edge.
  GameObject* orbit = Rect(w, panel, "pointLight", {0, 40}, {220, 220});
  Image(w, orbit, "Light", {0, 110}, {24, 24}, engine::Color::white)->raycastTarget = false;
  revival->pointLight = orbit;
  revival->textAmount = Label(w, panel, "textAmount", {0, 40}, {160, 120}, "10", 80);

  // The pay group: the gem or the free revive, shown from the count of 6 on.
  GameObject* pay = Rect(w, panel, "obj_Btn_Coin", {-170, -170}, {300, 90});
  engine::Button* gem = Button(w, pay, "btn_Coin_Revival", {0, 0}, {280, 80}, "REVIVE");
  // The argument tells BtnRevival which offer was pressed: 1 for the gem button, 0 for the free
  // one.
  Bind(gem, canvas, "BtnRevival", engine::Arg::Int(1));
  canvas.btn_Coin_Revival = &gem->gameObject();
  canvas.text_Coin_Revial = Label(w, &gem->gameObject(), "text_Coin_Revial", {90, 0}, {80, 40}, "10", 24);
  // A child of the gem button with the button's own size, so it covers the button fully and is
  // hidden along with it.
  GameObject* lock =
      &Image(w, &gem->gameObject(), "obj_Lock_Coin_Revival", {0, 0}, {280, 80}, kShade)->gameObject();
  Label(w, lock, "Text", {0, 0}, {280, 80}, "NOT ENOUGH GEMS", 18);
  lock->SetActive(false);
  canvas.obj_Lock_Coin_Revival = lock;
  // Takes the same place and size as the gem button, so the two are alternatives and not
  // neighbours. Moving one means moving the other.
  engine::Button* free = Button(w, pay, "btn_Free_Revival", {0, 0}, {280, 80}, "FREE REVIVE");
  Bind(free, canvas, "BtnRevival", engine::Arg::Int(0));
  canvas.btn_Free_Revival = &free->gameObject();
  revival->obj_Btn_Coin = pay;

  // The video revive, with its lock, and the restart of the offer after a video try.
  engine::Button* video = Button(w, panel, "btn_Video_Revival", {170, -170}, {280, 80}, "WATCH VIDEO");
  Bind(video, canvas, "Reward_Video");
  GameObject* lockVideo =
      &Image(w, &video->gameObject(), "lockVideo", {0, 0}, {280, 80}, kShade)->gameObject();
  Label(w, lockVideo, "Text", {0, 0}, {280, 80}, "NO VIDEO", 18);
  canvas.lockVideo = lockVideo;
  Bind(Button(w, panel, "btn_Cancle_Video", {430, -170}, {120, 60}, "BACK"), canvas, "Reward_Video_Cancle");

  engine::Button* exit = Button(w, panel, "btnExit", {0, -280}, {240, 60}, "NO THANKS");
  // Bind accepts only the canvas as target, so this listener is added directly: leaving the offer
  // is handled by the panel's own component.
  exit->onClick.AddPersistentListener(*revival, "Btn_Exit");
  revival->btnExit = &exit->gameObject();

  canvas.objPanelRevival = panel;
  canvas.revivalPanel = revival;
}

// Builds one win panel for campaign, PvP and survival. Each mode's parts are laid over the same
// area, and the PvP and survival groups start inactive so that they can be switched on when
// needed. Reward rows are created in `hold`, not in the panel.
void BuildWin(World& w, game::ManagerCanvas& canvas, GameObject* root, GameObject* hold) {
  GameObject* win = &Image(w, root, "objWin", {0, 0}, {1000, 640}, kPanel)->gameObject();
  win->GetComponent<engine::UIImage>()->SetSprite("ui_panel");
  win->AddComponent<game::WinPanel>();
  // Has to stay the first object created under the panel, since the campaign group after it is
  // counted as child 1.
  canvas.titlePanelResult = &Title(w, win, "titlePanelResult", {0, 276}, {1000, 88}, "VICTORY", 52)->gameObject();
  // Child 1: the campaign's stars, in two parts that the survival result hides.
  GameObject* campaign = Rect(w, win, "Campaign", {0, 200}, {600, 80});
  GameObject* stars = Rect(w, campaign, "Stars", {0, 0}, {360, 80});
  Rect(w, campaign, "StarFrame", {0, -40}, {360, 4});
  // Pointers to the canvas fields, so the loop below fills the fields themselves and not copies.
  game::ObjRef* starObjs[] = {&canvas.objStar1, &canvas.objStar2, &canvas.objStar3};
  for (int k = 0; k < 3; ++k) {
    // The stars stand at x -120, 0 and 120, and start hidden so that each can be shown separately.
    GameObject* star = &Image(w, stars, "objStar" + std::to_string(k + 1), {-120.f + 120 * k, 0}, {70, 70},
                              engine::Color{1, 0.85f, 0.1f, 1})
                            ->gameObject();
    star->GetComponent<engine::UIImage>()->SetSprite("ui_star");
    star->SetActive(false);
    *starObjs[k] = star;
  }
  game::TextRef* conditions[] = {&canvas.text_Star1, &canvas.text_Star2, &canvas.text_Star3};
  // The condition lines run down at y 130, 96 and 62; the PvP texts below are aligned to these
  // heights.
  for (int k = 0; k < 3; ++k)
    *conditions[k] =
        Label(w, win, "text_Star" + std::to_string(k + 1), {0, 130.f - 34 * k}, {800, 32}, "", 20);

  // The PvP result: the bet, the rating and the win rate beside the three condition labels.
  GameObject* pvp = Rect(w, win, "infoPvP", {0, 96}, {800, 110});
  game::TextRef* pvpTexts[] = {&canvas.txtGemPvP, &canvas.txtEloPvP, &canvas.txtWinratingPvP};
  const char* pvpNames[] = {"txtGemPvP", "txtEloPvP", "txtWinratingPvP"};
  // The group is centred at y 96 and its texts at 34, 0 and -34, which gives 130, 96 and 62 in the
  // panel: level with the condition labels, 220 to the right. Each text is switched off as well as
  // the group, so showing a value takes both the group and its text.
  for (int k = 0; k < 3; ++k) {
    *pvpTexts[k] = Label(w, pvp, pvpNames[k], {220, 34.f - 34 * k}, {300, 32}, "", 20);
    (*pvpTexts[k])->gameObject().SetActive(false);
  }
  pvp->SetActive(false);
  canvas.infoPvP = pvp;
  canvas.trans_Show = List(w, win, "trans_Show", {0, -70});
  // The rows themselves stay active; it is the inactive holder that hides them. Moving a row under
  // an active list is enough to show it.
  canvas.stamina_Text = RewardRow(w, hold, "Row_Stamina", "STAMINA");
  canvas.coin_Text = RewardRow(w, hold, "Row_Coin", "COINS");
  canvas.dola_Text = RewardRow(w, hold, "Row_Dola", "GEMS");
  canvas.luc_TamGiac_Text = RewardRow(w, hold, "Row_Luc", "GREEN STONES");
  canvas.lam_TamGiac_Text = RewardRow(w, hold, "Row_Lam", "BLUE STONES");
  canvas.exp_Text = RewardRow(w, hold, "Row_Exp", "EXP");
  // The item gifts: the level two levels below the row, the picture in its own holder.
  std::pair<game::TextRef*, std::pair<game::ObjRef*, game::ImageRef*>> gifts[] = {
      {&canvas.level_Item1, {&canvas.obj_Item1, &canvas.ig_Item1}},
      {&canvas.level_Item2, {&canvas.obj_Item2, &canvas.ig_Item2}}};
  for (int i = 0; i < 2; ++i) {
    engine::Text* level = RewardRow(w, hold, "Row_Item" + std::to_string(i + 1), "GIFT");
    *gifts[i].first = level;
    // From the level text up through Inner to the row, because RewardRow returns only the text.
    GameObject* row = level->gameObject().parent()->parent();
    GameObject* holder = Rect(w, row, "obj_Item" + std::to_string(i + 1), {0, 20}, {60, 60});
    *gifts[i].second.second =
        Image(w, holder, "ig_Item" + std::to_string(i + 1), {0, 0}, {60, 60}, engine::Color::white);
    // The picture is hidden apart from its row, so showing a gift means moving the row and also
    // activating this holder.
    holder->SetActive(false);
    *gifts[i].second.first = holder;
  }

  // The survival summary and its bonus offer.
  GameObject* survival = Rect(w, win, "inforSurvival", {0, 160}, {800, 140});
  canvas.txtStageSr = Label(w, survival, "txtStageSr", {-250, 0}, {200, 40}, "0", 30);
  canvas.txtKillEneSr = Label(w, survival, "txtKillEneSr", {0, 0}, {200, 40}, "0", 30);
  canvas.txtTimeSr = Label(w, survival, "txtTimeSr", {250, 0}, {200, 40}, "0", 30);
  engine::Button* x2Survival = Button(w, survival, "btnX2Surival", {0, -55}, {260, 50}, "x2 VIDEO");
  Bind(x2Survival, canvas, "Reward_X2_coin");
  canvas.btnX2Surival = x2Survival;
  canvas.txtX2CoinSurvival =
      Label(w, &x2Survival->gameObject(), "txtX2CoinSurvival", {100, 0}, {80, 40}, "0", 20);
  Bind(Button(w, survival, "btnRankPanel", {300, -55}, {160, 50}, "RANK"), canvas, "BtnRankPanel");
  // The countdown to the leaderboard; the way home opens 6 s into it.
  GameObject* countdown = Rect(w, survival, "sl_RotateBtn", {-300, -55}, {120, 20});
  auto* slider = countdown->AddComponent<engine::Slider>();
  // Only displays the countdown; the player must not be able to drag it.
  slider->SetInteractable(false);
  slider->SetMaxValue(12);
  canvas.sl_RotateBtn = slider;
  engine::Button* back = Button(w, survival, "btnBackRankPanel", {-300, -20}, {160, 50}, "HOME");
  Bind(back, canvas, "Btn_Start");
  // Starts locked, and has to be made interactable before the player can leave by it.
  back->SetInteractable(false);
  canvas.btnBackRankPanel = back;
  survival->SetActive(false);
  canvas.inforSurvival = survival;
  // Only the frame, title and home button are made here. BuildSurvivalBoard adds the header, the
  // list, the player's line and the close button through canvas.leaderBoardRank.
  GameObject* board = Rect(w, win, "leaderBoardRank", {0, 0}, {800, 480});
  Label(w, board, "Title", {0, 200}, {400, 50}, "LEADERBOARD", 36);
  Bind(Button(w, board, "btnHomeRank", {0, -200}, {200, 60}, "HOME"), canvas, "Btn_Start");
  board->SetActive(false);
  canvas.leaderBoardRank = board;

  // Buttons: home, the campaign map, retry, the next level, and the double-reward video.
  engine::Button* home = Button(w, win, "btnHome", {-360, -270}, {160, 60}, "HOME");
  Bind(home, canvas, "Btn_Start");
  canvas.btnHome = &home->gameObject();
  Bind(Button(w, win, "btnMenu", {-180, -270}, {160, 60}, "MAP"), canvas, "Btn_Menu");
  Bind(Button(w, win, "btnRetry", {0, -270}, {160, 60}, "RETRY"), canvas, "BtnRetry");
  engine::Button* next = Button(w, win, "btnNext", {180, -270}, {160, 60}, "NEXT");
  Bind(next, canvas, "NextLevel");
  canvas.btnNext = &next->gameObject();
  engine::Button* x2 = Button(w, win, "btnX2Campain", {380, -270}, {200, 60}, "x2 VIDEO");
  Bind(x2, canvas, "Reward_X2_coin");
  canvas.btnX2Campain = &x2->gameObject();
  canvas.text_Amount_X2_Coin_Video =
      Label(w, &x2->gameObject(), "text_Amount_X2_Coin_Video", {70, 0}, {60, 40}, "", 18);
  // The lock over the button: no coins won, no video loaded, or the offer used. It takes the presses
  // itself.
  GameObject* lock = &Image(w, win, "lockX2Coin", {380, -270}, {200, 60}, kShade)->gameObject();
  canvas.text_Amount_X2_Coin_Video_Lock =
      Label(w, lock, "text_Amount_X2_Coin_Video_Lock", {70, -22}, {60, 30}, "", 14);
  lock->SetActive(false);
  canvas.lockX2Coin = lock;
  win->SetActive(false);
  canvas.objWin = win;
}

// Builds the loss panel in the same way as the win panel, with its own list and three rows of its
// own, so the two results never share a row object.
void BuildLose(World& w, game::ManagerCanvas& canvas, GameObject* root, GameObject* hold) {
  GameObject* lose = &Image(w, root, "objLosePanel", {0, 0}, {900, 560}, kPanel)->gameObject();
  lose->GetComponent<engine::UIImage>()->SetSprite("ui_panel");
  Title(w, lose, "Title", {0, 236}, {900, 88}, "DEFEAT", 52);
  canvas.trans_Show_Lose = List(w, lose, "trans_Show_Lose", {0, 40});
  canvas.coin_Text_Lose = RewardRow(w, hold, "Row_Coin_Lose", "COINS");
  canvas.luc_TamGiac_Text_Lose = RewardRow(w, hold, "Row_Luc_Lose", "GREEN STONES");
  canvas.lam_TamGiac_Text_Lose = RewardRow(w, hold, "Row_Lam_Lose", "BLUE STONES");
  // The loss tutorial moves the two buttons onto the highlight layer, over everything else.
  GameObject* buttons = Rect(w, lose, "Buttons", {0, -200}, {900, 80});
  engine::Button* retry = Button(w, buttons, "obj_Btn_Retry", {-220, 0}, {180, 60}, "RETRY");
  Bind(retry, canvas, "BtnRetry");
  canvas.obj_Btn_Retry = &retry->gameObject();
  engine::Button* home = Button(w, buttons, "obj_Btn_Home", {0, 0}, {180, 60}, "HOME");
  Bind(home, canvas, "Btn_Start");
  canvas.obj_Btn_Home = &home->gameObject();
  Bind(Button(w, buttons, "btnUpgrade", {220, 0}, {180, 60}, "UPGRADE"), canvas, "Btn_Upgrade");
  // Same centre and size as the panel, so a position on this layer equals the same position in the
  // panel. It is created last to lie above the other children.
  GameObject* layer = Rect(w, lose, "trans_N_Tutorial", {0, 0}, {900, 560});
  canvas.trans_N_Tutorial = layer;
  GameObject* hand =
      &Image(w, layer, "obj_T_PointMove", {-220, -260}, {60, 60}, engine::Color::white)->gameObject();
  // The hand would otherwise catch presses meant for the button it points at. At y -260 with
  // height 60 its top is at -230, exactly the lower edge of the retry button (-200 - 30).
  hand->GetComponent<engine::UIImage>()->raycastTarget = false;
  hand->SetActive(false);
  canvas.obj_T_PointMove = hand;
  lose->SetActive(false);
  canvas.objLosePanel = lose;
}

/// The gift panel that confirms a paid double reward: its picture, its amount and its close button.
void BuildGift(World& w, game::ManagerCanvas& canvas, GameObject* root) {
  GameObject* gift = &Image(w, root, "panel_Gift", {0, 0}, {500, 360}, kPanel)->gameObject();
  Label(w, gift, "Title", {0, 130}, {400, 50}, "REWARD", 40);
  canvas.iconReceived = Image(w, gift, "iconReceived", {0, 30}, {100, 100}, engine::Color{1, 0.85f, 0.2f, 1});
  canvas.text_X2_Coin = Label(w, gift, "text_X2_Coin", {0, -50}, {300, 50}, "0", 36);
  // The canvas keeps the Button component here, not its object as with most buttons above.
  canvas.btn_Ok_X2Coin = Button(w, gift, "btn_Ok_X2Coin", {0, -130}, {180, 60}, "OK");
  gift->SetActive(false);
  canvas.panel_Gift = gift;
}

// Builds the rating popup, closed. Both answers go to the canvas, so the popup has no component of
// its own.
void BuildRating(World& w, game::ManagerCanvas& canvas, GameObject* root) {
  GameObject* popup = &Image(w, root, "obj_RatingGame", {0, 0}, {600, 320}, kPanel)->gameObject();
  popup->GetComponent<engine::UIImage>()->SetSprite("ui_panel");
  Title(w, popup, "Title", {0, 110}, {600, 80}, "ENJOYING THE GAME?", 32);
  Bind(Button(w, popup, "btnLater", {-130, -80}, {200, 60}, "LATER"), canvas, "Exit_Rate");
  Bind(Button(w, popup, "btnRate", {130, -80}, {200, 60}, "RATE 5"), canvas, "Ok_RateGame");
  popup->SetActive(false);
  canvas.obj_RatingGame = popup;
}

}  // namespace

void BuildResultScreens(World& w, game::ManagerCanvas& canvas, GameObject* root, GameObject* hud) {
  // The battle clock, counting in every mode.
  GameObject* clockObj = Rect(w, hud, "ClockTimeGamePlay", {0, 280}, {120, 32});
  auto* clock = clockObj->AddComponent<game::ClockTimeGamePlay>();
  clock->timeDelay = 1;
  clock->textClockMinus = Label(w, clockObj, "textClockMinus", {-22, 0}, {40, 32}, "00", 24);
  // The colon never changes, so no pointer to it is kept; the minutes and seconds are separate
  // texts on either side.
  Label(w, clockObj, "Colon", {0, 0}, {10, 32}, ":", 24);
  clock->textClockSec = Label(w, clockObj, "textClockSec", {22, 0}, {40, 32}, "00", 24);

  // The holding place of the reward rows not shown.
  GameObject* hold = Rect(w, root, "contain_List", {0, 0}, {10, 10});
  // Must stay inactive: the rows inside are active and would all appear at once on the canvas.
  hold->SetActive(false);
  canvas.contain_List = hold;

  BuildRevival(w, canvas, root);
  BuildWin(w, canvas, root, hold);
  BuildLose(w, canvas, root, hold);
  BuildGift(w, canvas, root);
  BuildRating(w, canvas, root);

  GameObject* blocker =
      &Image(w, root, "obj_Lock_Panel", {0, 0}, {1280, 720}, engine::Color{0, 0, 0, 0.3f})->gameObject();
  // Created after all the screens so that, when switched on, it covers every one of them.
  blocker->SetActive(false);
  canvas.obj_Lock_Panel = blocker;
}

// Prepares the drop stones as plain scene objects outside the canvas. The first holder is left
// empty here, and the second gets the boss stones. A second call would append to List_Stone_Cap2
// again.
void BuildStones(World& w, game::ManagerCanvas& canvas) {
  GameObject* root = w.CreateObject("Stones");
  canvas.t_Item_Drop_Cap1 = w.CreateObject("t_Item_Drop_Cap1", root);
  GameObject* boss = w.CreateObject("t_Item_Drop_Cap2", root);
  const char* kinds[] = {"Stone/Luc", "Stone/Lam", "Stone/Luc"};
  for (const char* kind : kinds) {
    // An unregistered template is skipped, so the list may hold fewer than three stones: without
    // "Stone/Lam" it holds two. Code that reads the list should go by its size.
    if (!w.HasTemplate(kind)) continue;
    GameObject* stone = w.Instantiate(kind, boss);
    stone->SetActive(false);
    canvas.List_Stone_Cap2.push_back(stone);
  }
}

}  // namespace content
