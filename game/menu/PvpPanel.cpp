/*
 * Runs the PvP lobby from opening to the loading of the battle. OnEnable resets the view and the
 * bet, BtnSearch starts or cancels the DellaySearching sequence, and that sequence spends the
 * ticket, draws the opponent and ends in LoadingFight. The opponent and the bet are handed on
 * through static members of ManagerMenu and LoadRankPvP. Tickets ("totalturnpvp") and the ticket
 * videos left today ("turnpvp") live in the store, and Rewardupturn turns one of the latter into
 * one of the former.
 */
#include "game/menu/PvpPanel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "game/menu/LoadRankPvP.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

engine::Prefs& Store() { return engine::Prefs::Global(); }

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void Pressable(const engine::Ref<engine::Button>& b, bool on) {
  if (b) b->SetInteractable(on);
}
void Label(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
void ShowOf(const engine::Ref<engine::Text>& t, bool shown) {
  if (t) t->gameObject().SetActive(shown);
}
void ShowOf(const engine::Ref<engine::UIImage>& i, bool shown) {
  if (i) i->gameObject().SetActive(shown);
}
void Click() {
  if (MusicManager::Instance) MusicManager::Instance->Click();
}

}  // namespace

void PvpPanel::OnCreate() { Instance = this; }

void PvpPanel::SetTicketsText() {
  Label(txttotalTurn, std::to_string(Store().GetInt("totalturnpvp")) + " tickets");
}

// The caption is looked up as the Text on the button's first child, so that child has to stay
// first in the scene; a button without children is left as it is.
void PvpPanel::SetSearchLabel(const char* text) {
  if (!searchBtn || searchBtn->gameObject().children().empty()) return;
  if (auto* t = searchBtn->gameObject().children()[0]->GetComponent<engine::Text>()) t->SetText(text);
}

// Without tickets the boosts, the search and the bet choice are switched off here; Rewardupturn
// switches them on again once a ticket is earned.
void PvpPanel::OnEnable() {
  engine::Prefs& prefs = Store();
  if (prefs.GetInt("turnpvp") <= 0) Show(maskAds, true);
  if (prefs.GetInt("totalturnpvp") <= 0)
    for (auto* b : {&btndef, &btnHp, &btnAtk, &searchBtn, &btnChoiceGem}) Pressable(*b, false);
  SetTicketsText();
  Show(maskSearching, false);
  Show(maskStart, true);
  ShowOf(avatar_Enemy, false);
  ShowOf(name_Enemy, false);
  ShowOf(level_Enemy, false);
  if (LoadRankPvP::Instance) ShowOf(LoadRankPvP::Instance->txtElo_Ene, false);
  // The bet is static and outlives the panel, so it is set back together with its label; BtnBetGem
  // reads the bet from that label, and the two must agree.
  ManagerMenu::betGem = 15;
  // The label says what the bet is (the bet starts at 15 at every opening).
  Label(txtBetgem, "15");
  Show(maskBtn, false);
  numberClickSearch = 0;
  ManagerMenu* menu = ManagerMenu::Instance.get();
  if (menu && avatar_player) {
    int i = prefs.GetInt("Index_Avatar");
    // A stored index outside the avatar list keeps the picture the card already has.
    if (i >= 0 && i < static_cast<int>(menu->list_Avatar.size())) avatar_player->SetSprite(menu->list_Avatar[i]);
  }
  Label(name_Player, prefs.GetString("Name"));
  // The stored level counts from 0 and is shown from 1: a stored 0 reads "Lv 1".
  Label(level_Player, "Lv " + std::to_string(prefs.GetInt("LevelHero") + 1));
  if (LoadRankPvP::Instance) Label(LoadRankPvP::Instance->txtElo_Player, "Elo: " + std::to_string(prefs.GetInt("elo")));
}

void PvpPanel::BtnChoiceBet() { Show(maskBtn, true); }

// Index 1 writes "30" to the label, and the bet is then parsed back from it as 30. An index
// outside 0..2 leaves the label alone, so the current bet is read again. Text that is no number is
// logged and the former bet stays.
void PvpPanel::BtnBetGem(int betIndex) {
  static const char* kBets[] = {"15", "30", "50"};
  if (betIndex >= 0 && betIndex <= 2) Label(txtBetgem, kBets[betIndex]);
  if (txtBetgem) {
    try {
      ManagerMenu::betGem = std::stoi(txtBetgem->text());
    } catch (const std::exception&) {
      engine::Log::Error("PvP lobby: the bet label \"" + txtBetgem->text() + "\" is no number");
    }
  }
  Show(maskBtn, false);
}

// One button with two meanings, told apart by numberClickSearch: 0 starts a search, anything else
// cancels the running one and puts the controls back.
void PvpPanel::BtnSearch() {
  Click();
  Show(maskBtn, false);
  engine::Prefs& prefs = Store();
  // A running search is cancelled whatever the gems: a cancel spends nothing.
  if (numberClickSearch != 0) {
    if (MusicManager::Instance && MusicManager::Instance->sound) MusicManager::Instance->sound->Stop();
    for (auto* b : {&btndef, &btnHp, &btnAtk}) Pressable(*b, true);
    // The ticket video stays covered when none is left today.
    Show(maskAds, prefs.GetInt("turnpvp") <= 0);
    Show(maskSearching, false);
    Show(maskStart, true);
    // Stopping the sequence during its first wait is what saves the ticket, which is taken only
    // after that wait.
    if (co) StopSequence(co);
    co = {};
    Pressable(btnChoiceGem, true);
    Pressable(btnExit, true);
    SetSearchLabel("Search");
    numberClickSearch = 0;
    return;
  }
  // The gems are only compared with the bet; this panel does not deduct them.
  if (prefs.GetInt("DoLa") < ManagerMenu::betGem) {
    Show(objGotoShop, true);
    return;
  }
  if (MusicManager::Instance) MusicManager::Instance->SoundSpinWheel();
  for (auto* b : {&btndef, &btnHp, &btnAtk}) Pressable(*b, false);
  Show(maskAds, true);
  Show(maskStart, false);
  Show(maskSearching, true);
  Pressable(btnChoiceGem, false);
  Pressable(btnExit, false);
  SetSearchLabel("Searching");
  // The handle is kept so that a second press can stop the sequence.
  co = StartSequence(DellaySearching());
  ++numberClickSearch;
}

// Up to the end of the first wait the search can be cancelled freely. After it the ticket is taken
// and saved before the opponent is drawn, and the search button is disabled so that the match can
// no longer be called off.
engine::Sequence PvpPanel::DellaySearching() {
  co_await engine::WaitSeconds{4.8f};
  if (TrackingManager::instance) TrackingManager::instance->PostEvent_String("PvP");
  engine::Prefs& prefs = Store();
  prefs.SetInt("totalturnpvp", prefs.GetInt("totalturnpvp") - 1);
  prefs.Save();
  SetTicketsText();
  auto& rnd = engine::Random::Current();
  int elo = prefs.GetInt("elo");
  // From 17 up the opponent may be rated lower, by at most 10, so the lowest result is 17 - 10 =
  // 7. Below 17 only a positive amount is added, which keeps the rating above zero for a low
  // player: 1 becomes at least 2.
  int rating = elo >= 17 ? elo + rnd.Range(-10, 15) : elo + rnd.Range(1, 15);
  LoadRankPvP::elo_Ene = rating;
  if (LoadRankPvP::Instance) Label(LoadRankPvP::Instance->txtElo_Ene, "Elo: " + std::to_string(rating));
  Show(maskSearching, false);
  ShowOf(avatar_Enemy, true);
  ShowOf(name_Enemy, true);
  ShowOf(level_Enemy, true);
  if (LoadRankPvP::Instance) ShowOf(LoadRankPvP::Instance->txtElo_Ene, true);
  SetSearchLabel("Matching");
  Pressable(searchBtn, false);
  Pressable(btnChoiceGem, false);
  SetInfoEnemy();
  co_await engine::WaitSeconds{2};
  // The handle is dropped before the battle loads, as this sequence is about to end and must not
  // be stopped through it later.
  co = {};
  LoadingFight();
}

// The mode is set before the loading object is activated, so that code started by the activation
// already finds it.
void PvpPanel::LoadingFight() {
  Click();
  ManagerMenu::typeMode = 2;
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) Show(menu->objLoadScence, true);
}

// Draws avatar, name and level into the statics of ManagerMenu and shows them on the card. With no
// menu or an empty avatar list the count is 0, the drawn index fails the test against it and the
// picture stays.
void PvpPanel::SetInfoEnemy() {
  auto& rnd = engine::Random::Current();
  ManagerMenu* menu = ManagerMenu::Instance.get();
  int count = menu ? static_cast<int>(menu->list_Avatar.size()) : 0;
  ManagerMenu::avatar_PvP = rnd.Range(0, count);
  if (menu && avatar_Enemy && ManagerMenu::avatar_PvP < count)
    avatar_Enemy->SetSprite(menu->list_Avatar[ManagerMenu::avatar_PvP]);
  LoadJson();
  int level = Store().GetInt("LevelHero");
  // The upper end of Range is exclusive, as the index draw in DecodeJson relies on. A hero level
  // of 10 therefore gives 9 or 10, while 2 gives 2 or 3 and 90 gives 90 or 91; at the low end this
  // keeps the level from going below 0.
  ManagerMenu::level_PvP = level < 3 || level >= 90 ? level + rnd.Range(0, 2) : level + rnd.Range(-1, 1);
  Label(level_Enemy, "Lv " + std::to_string(ManagerMenu::level_PvP));
}

void PvpPanel::LoadJson() {
  const std::string* text = world().FindText("name_player");
  if (!text || text->empty()) return;
  DecodeJson(*text);
}

// Expects an object whose first member is a list, such as {"names": ["A1", "B2"]}; the member's
// name does not matter. Parsing is told not to throw, so bad text comes back as a discarded value
// and is logged, and the former name stays.
void PvpPanel::DecodeJson(const std::string& jsonData) {
  nlohmann::json root = nlohmann::json::parse(jsonData, nullptr, false);
  if (root.is_discarded() || !root.is_object() || root.empty()) {
    engine::Log::Error("PvP lobby: \"name_player\" is not a JSON object with a list of names");
    return;
  }
  // The library's default object sorts its keys, so with several members the first is the smallest
  // key, not the one written first in the text.
  const nlohmann::json& names = root.begin().value();
  if (!names.is_array() || names.empty()) {
    engine::Log::Error("PvP lobby: the first member of \"name_player\" is no list of names");
    return;
  }
  const nlohmann::json& entry = names[engine::Random::Current().Range(0, static_cast<int>(names.size()))];
  // An entry that is no string is shown as its JSON text: the number 7 becomes "7".
  ManagerMenu::nameEnemyAI = entry.is_string() ? entry.get<std::string>() : entry.dump();
  Label(name_Enemy, ManagerMenu::nameEnemyAI);
}

// With no tickets and one video left, the counts go from 0 and 1 to 1 and 0: the controls come
// back on, and the video is covered for the rest of the day. Both counts are changed before the
// one save, so they reach the store together.
void PvpPanel::Rewardupturn() {
  engine::Prefs& prefs = Store();
  // A ticket video pays only while the day still has one.
  if (prefs.GetInt("turnpvp") <= 0) {
    Show(maskAds, true);
    return;
  }
  prefs.SetInt("totalturnpvp", prefs.GetInt("totalturnpvp") + 1);
  prefs.SetInt("turnpvp", prefs.GetInt("turnpvp") - 1);
  prefs.Save();
  SetTicketsText();
  if (prefs.GetInt("totalturnpvp") > 0)
    for (auto* b : {&btndef, &btnHp, &btnAtk, &searchBtn, &btnChoiceGem}) Pressable(*b, true);
  if (prefs.GetInt("turnpvp") <= 0) Show(maskAds, true);
}

void PvpPanel::BtnGotoShop() {
  Click();
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) Show(menu->shopPanel, true);
  if (TrackingManager::instance) TrackingManager::instance->EVENT_MAIN_SCREEN("click_shop");
  // OnEnable does not touch this popup, so it is hidden here or it would still be open when the
  // lobby is next shown.
  Show(objGotoShop, false);
  gameObject().SetActive(false);
}

void PvpPanel::BtnPopupTurn() {
  Click();
  Show(popupTurnAds, true);
}

void PvpPanel::BtnCancel_PopupTurn() {
  Click();
  Show(popupTurnAds, false);
}

// Only asks for the video; the ticket is added in Rewardupturn.
void PvpPanel::BtnWatchAds() {
  if (AdmobScript::Instance) AdmobScript::Instance->ShowUnityADS(14);
}

}  // namespace game
