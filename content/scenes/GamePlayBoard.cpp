// The battle scene's survival board: the backend component, the live rank widget of the survival
// HUD (four rows that reorder as the player climbs) and the rank panel of the survival result with
// its row template.
#include <string>

#include "content/Content.h"
#include "content/scenes/GamePlayResults.h"
#include "content/scenes/GamePlayUi.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "game/battle/ManagerCanvas.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/LoginMobilePlayfab.h"

namespace content {

using engine::GameObject;
using engine::World;
using namespace battleui;

namespace {

constexpr const char* kRowTemplate = "UI/LeaderboardRow";

/// A widget row: the avatar frame with its picture, the name and the kills.
GameObject* WidgetRow(World& w, GameObject* parent, const std::string& name, const std::string& who,
                      engine::Color frame, engine::Text** nameText, engine::Text** killText) {
  GameObject* row = &Image(w, parent, name, {0, 0}, {230, 34}, uistyle::kGroup)->gameObject();
  row->GetComponent<engine::UIImage>()->raycastTarget = false;
  GameObject* avatarFrame = &Image(w, row, "Avatar", {-96, 0}, {30, 30}, frame)->gameObject();
  Image(w, avatarFrame, "Picture", {0, 0}, {26, 26}, engine::Color::white)->raycastTarget = false;
  *nameText = Label(w, row, "Name", {-10, 0}, {130, 30}, who, 16);
  *killText = Label(w, row, "Kill", {85, 0}, {50, 30}, "0", 16);
  return row;
}

}  // namespace

void BuildSurvivalBoard(World& w, game::ManagerCanvas& canvas, GameObject* hud) {
  GameObject* boardObj = w.CreateObject("LoginMobilePlayfab");
  auto* board = boardObj->AddComponent<game::LoginMobilePlayfab>();
  // The guest names, the text resource the PvP lobby reads too.
  if (const std::string* names = w.FindText("name_player")) {
    board->name_player = *names;
  } else {
    engine::Log::Warning("content: the text resource \"name_player\" is missing; the rivals keep their scene names");
  }
  board->rowTemplate = kRowTemplate;

  // The live widget, survival only: the player's row and three rivals, laid out top down.
  GameObject* widget = Rect(w, hud, "RankWidget", {-500, 120}, {240, 160});
  auto* layout = widget->AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Kind::Vertical);
  layout->spacing = {0, 4};
  board->verRank = layout;
  board->transPoint = widget;
  board->txtNameGuest.resize(4);
  board->txtKillGuest.resize(4);
  engine::Text* name = nullptr;
  engine::Text* kill = nullptr;
  GameObject* mine = WidgetRow(w, widget, "RowPlayer", "", uistyle::kAccent, &name, &kill);
  board->txtMyName = name;
  board->txtMyKill = kill;
  board->imgMyAvatar = mine->children()[0]->children()[0]->GetComponent<engine::UIImage>();
  board->arrListRank.push_back(mine);
  for (int i = 1; i <= 3; ++i) {
    GameObject* row = WidgetRow(w, widget, "RowGuest" + std::to_string(i), "Rival " + std::to_string(i),
                                engine::Color{0.6f, 0.6f, 0.7f, 1}, &name, &kill);
    board->txtNameGuest[i] = name;
    board->txtKillGuest[i] = kill;
    board->arrListRank.push_back(row);
  }
  board->rankAnim = widget->AddComponent<engine::Animator>("RankUp");
  board->rankAnim->SetEnabled(false);
  widget->SetActive(game::ManagerMenu::typeMode == 1);

  // The rank panel: the player's own line, the rows of the kill board, and its close button.
  GameObject* panel = canvas.leaderBoardRank.get();
  if (!panel) return;
  GameObject* head = Rect(w, panel, "Header", {0, 150}, {760, 30});
  Label(w, head, "Rank", {-300, 0}, {80, 30}, "#", 18)->color = uistyle::kCaption;
  Label(w, head, "Name", {-100, 0}, {300, 30}, "NAME", 18)->color = uistyle::kCaption;
  Label(w, head, "Kills", {140, 0}, {120, 30}, "KILLS", 18)->color = uistyle::kCaption;
  Label(w, head, "Time", {290, 0}, {120, 30}, "TIME", 18)->color = uistyle::kCaption;
  GameObject* list = Rect(w, panel, "listingContainer", {0, 0}, {760, 260});
  auto* rows = list->AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Kind::Vertical);
  rows->childAlignment = engine::TextAnchor::UpperCenter;
  board->listingContainer = list;
  GameObject* me = &Image(w, panel, "PlayerLine", {0, -150}, {760, 36}, uistyle::kAccent)->gameObject();
  board->txtRankPlayer = Label(w, me, "txtRankPlayer", {-300, 0}, {80, 30}, "-", 20);
  board->txtNamePlayer = Label(w, me, "txtNamePlayer", {-100, 0}, {300, 30}, "", 20);
  board->txtKillEnemies = Label(w, me, "txtKillEnemies", {140, 0}, {120, 30}, "-", 20);
  board->txtTimePlaying = Label(w, me, "txtTimePlaying", {290, 0}, {120, 30}, "-", 20);
  Button(w, panel, "btnCloseRank", {300, -200}, {160, 60}, "CLOSE")
      ->onClick.AddPersistentListener(*board, "CloseLeaderboardPanel");
}

namespace {
const bool registered = AddRegistrar("31-board", [](World& w) {
  w.RegisterTemplate(kRowTemplate, [](GameObject& root) {
    World& world = root.world();
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSize({760, 12});
    auto* listing = root.AddComponent<game::LeaderboarListing>();
    listing->txtRank = Label(world, &root, "txtRank", {-300, 0}, {80, 12}, "", 11);
    listing->txtName = Label(world, &root, "txtName", {-100, 0}, {300, 12}, "", 11);
    listing->txtKillEne = Label(world, &root, "txtKillEne", {140, 0}, {120, 12}, "", 11);
    listing->txtTime = Label(world, &root, "txtTime", {290, 0}, {120, 12}, "", 11);
  });
});
}  // namespace

}  // namespace content
