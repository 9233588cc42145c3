/*
 * Runs three chains on one component: the login, the upload with the board reading, and the live
 * rank widget. OnCreate starts the login, whose answer publishes the name and sends a pending
 * best. SetStatistics goes through Upload and GetStatistics to GetLeaderboarder for a new best,
 * and straight to GetLeaderboarder otherwise. The board answers fill the column vectors that
 * ShowLeaderboard later turns into rows, so it adds none before the kill board has arrived. The
 * widget is apart from this: RandomRank starts a timed sequence that checkDone keeps single.
 */
#include "game/services/LoginMobilePlayfab.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Backend.h"
#include "engine/sdk/Services.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/menu/ManagerMenu.h"

namespace game {

namespace {

engine::Prefs& Store() { return engine::Prefs::Global(); }

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

// Null when the row has too few children or the child has no text, so callers test the result
// before writing.
engine::Text* TextAt(engine::GameObject& row, size_t child) {
  auto& c = row.children();
  return child < c.size() ? c[child]->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

engine::Backend& LoginMobilePlayfab::backend() { return world().Get<engine::Services>().backend(); }

int LoginMobilePlayfab::RunKills() const {
  ManagerWave* wave = ManagerWave::Instance.get();
  return wave ? wave->numberKillEnemy : 0;
}

float LoginMobilePlayfab::RunSeconds() const {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  return canvas ? canvas->sec : 0.f;
}

std::string LoginMobilePlayfab::ReturnMobileID() const { return engine::Device::Global().UniqueIdentifier(); }

void LoginMobilePlayfab::OnCreate() {
  Instance = this;
  engine::Backend& b = backend();
  // A title id that is already set is kept; the settings only fill an empty one, and that must
  // happen before the login below.
  if (b.titleId().empty()) b.SetTitleId(world().Get<engine::Services>().settings().GetString("backend.titleId"));
  numberIndex = 0;
  LoginPlayfabDevice();
  LoadJson();
}

void LoginMobilePlayfab::OnStart() {
  if (ManagerMenu::typeMode == 1) InitRank();
}

void LoginMobilePlayfab::LoginPlayfabDevice() {
  backend().LoginWithDeviceId(
      ReturnMobileID(), true, {this, [this](const engine::LoginResult&) { OnLoginMobileSuccess(); }},
      {this, [this](const engine::BackendError& e) { OnLoginMobileFailure(e); }});
}

void LoginMobilePlayfab::OnLoginMobileSuccess() {
  backend().UpdateDisplayName(
      Store().GetString("Name"),
      {this, [](const std::string&) { engine::Log::Info("Update User Title Display Name SUCCESS"); }},
      {this, [](const engine::BackendError& e) {
         for (const std::string& line : e.details) engine::Log::Info(line);
       }});
  // A best that an earlier run could not upload goes up now.
  engine::Prefs& prefs = Store();
  // The stored best is sent, not this run's numbers. Passing true keeps the answer from calling
  // GetStatistics, which would overwrite the kill count and clock of the run now being played.
  if (prefs.GetInt(kPendingUpload) == 1) Upload(prefs.GetInt("bestkill"), prefs.GetInt("besttime"), true);
}

void LoginMobilePlayfab::OnLoginMobileFailure(const engine::BackendError& error) {
  engine::Log::Error("backend login: " + error.Report());
}

void LoginMobilePlayfab::LoadJson() {
  for (std::string& n : DecodeJson(name_player)) listName.push_back(std::move(n));
}

// Takes the first member of the root, whatever its key: {"list": ["abc", 7]} gives "abc" and "7".
// The ordered type keeps members as written; the plain one would sort them by key and could pick
// another.
std::vector<std::string> LoginMobilePlayfab::DecodeJson(const std::string& jsonData) {
  std::vector<std::string> out;
  if (jsonData.empty()) return out;
  nlohmann::ordered_json root = nlohmann::ordered_json::parse(jsonData, nullptr, false);
  // An empty or scalar root has no first member to read, so it must be turned away before begin()
  // is used.
  if (root.is_discarded() || !(root.is_object() || root.is_array()) || root.empty()) {
    if (root.is_discarded()) engine::Log::Warning("name_player: not a JSON text; no guest names");
    return out;
  }
  const nlohmann::ordered_json& first = root.begin().value();
  if (!first.is_array()) return out;
  for (const auto& e : first) out.push_back(e.is_string() ? e.get<std::string>() : e.dump());
  return out;
}

// ---------------- the rank widget ----------------

void LoginMobilePlayfab::InitRank() {
  engine::Prefs& prefs = Store();
  const int kills = RunKills();
  if (imgMyAvatar && !avatar.empty()) {
    int index = prefs.GetInt("Index_Avatar");
    // A stored index outside the list falls back to picture 0, which exists because the list was
    // found non-empty above.
    if (index < 0 || index >= static_cast<int>(avatar.size())) index = 0;
    imgMyAvatar->SetSprite(avatar[index]);
  }
  SetText(txtMyName, prefs.GetString("Name"));
  SetText(txtMyKill, std::to_string(kills));
  engine::Random& random = engine::Random::Current();
  for (size_t i = 1; i <= 3 && i < txtNameGuest.size(); ++i)
    if (!listName.empty()) SetText(txtNameGuest[i], listName[random.Range(0, static_cast<int>(listName.size()))]);
  // Entry 0 is a filler, as the lines count from 1. With 5 kills the rivals show 5, 7 and 6.
  const int offsets[4] = {0, 0, 2, 1};
  for (size_t i = 1; i <= 3 && i < txtKillGuest.size(); ++i) SetText(txtKillGuest[i], std::to_string(kills + offsets[i]));
  if (!arrListRank.empty() && arrListRank[0]) arrListRank[0]->transform().SetSiblingIndex(2);
}

void LoginMobilePlayfab::RandomRank() { StartSequence(DelayRank()); }

engine::Sequence LoginMobilePlayfab::DelayRank() {
  co_await engine::WaitSeconds{1};
  const int kills = RunKills();
  // No wait stands between the test and the set, so two sequences on the main loop cannot both
  // pass. Deaths skipped here still show later, since the next rank-up reads the whole count
  // again.
  if (kills <= 0 || checkDone) co_return;
  checkDone = true;
  if (verRank) verRank->SetEnabled(false);
  totalKillEne = kills;
  SetText(txtMyKill, std::to_string(kills));
  if (transPoint) {
    engine::Random& random = engine::Random::Current();
    // Held as a copied list of references because the loop waits in the middle, when the children
    // may change or be destroyed.
    std::vector<engine::Ref<engine::GameObject>> rows;
    for (auto& c : transPoint->children()) rows.push_back(c.get());
    for (size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i]) continue;
      if (!rows[i]->activeSelf()) rows[i]->SetActive(true);
      // Only the first row is given a new rival; the rows after it are just activated, once its
      // second has passed.
      if (i != 0) continue;
      co_await engine::WaitSeconds{1};
      engine::GameObject* row = rows[0].get();
      if (!row) continue;
      if (!listName.empty())
        if (engine::Text* name = TextAt(*row, 1))
          name->SetText(listName[random.Range(0, static_cast<int>(listName.size()))]);
      // The rival lands one kill ahead of the player: at 7 kills it shows 8.
      if (engine::Text* kill = TextAt(*row, 2)) kill->SetText(std::to_string(totalKillEne + 1));
      auto& parts = row->children();
      if (!avatar.empty() && !parts.empty() && !parts[0]->children().empty())
        if (auto* picture = parts[0]->children()[0]->GetComponent<engine::UIImage>())
          picture->SetSprite(avatar[random.Range(0, std::min<int>(10, static_cast<int>(avatar.size())))]);
    }
  }
  static const char* const kStates[4] = {"RankUp", "RankUp2", "RankUp3", "RankUp4"};
  if (rankAnim) {
    rankAnim->SetEnabled(true);
    // numberAnim steps 0, 1, 2, 3 and back to 0, one state per rank-up. Without clips timeDellay
    // keeps its former value, 0 at first.
    if (numberAnim >= 0 && numberAnim < 4) {
      rankAnim->Play(kStates[numberAnim]);
      numberAnim = numberAnim == 3 ? 0 : numberAnim + 1;
      const auto& clips = rankAnim->animationClips();
      if (!clips.empty()) timeDellay = clips.front().length;
    }
  }
  co_await engine::WaitSeconds{timeDellay};
  if (rankAnim) rankAnim->SetEnabled(false);
  if (verRank) verRank->SetEnabled(true);
  if (!arrListRank.empty() && arrListRank[0]) arrListRank[0]->transform().SetSiblingIndex(1);
  // The last row goes to the front, so it is the one refreshed as row 0 next time: A B C D becomes
  // D A B C.
  if (transPoint && !transPoint->children().empty())
    transPoint->children().back()->transform().SetAsFirstSibling();
  co_await engine::WaitSeconds{1.5f};
  checkDone = false;
}

// ---------------- the upload and the boards ----------------

void LoginMobilePlayfab::SetStatistics() {
  engine::Prefs& prefs = Store();
  const int kills = RunKills();
  // A tie is no new best: with 12 stored, a run of 12 only reads the boards and a run of 13 is
  // uploaded.
  if (prefs.GetInt("bestkill") >= kills) {
    GetLeaderboarder();
    return;
  }
  // Rounds to the nearest second, halves to the even one in the default rounding mode: 62.5 gives
  // 62 and 63.5 gives 64.
  const int seconds = static_cast<int>(std::nearbyint(RunSeconds()));
  // The new best is kept before anything is sent, and marked for upload until the backend has it.
  prefs.SetInt("bestkill", kills);
  prefs.SetInt("besttime", seconds);
  prefs.SetInt(kPendingUpload, 1);
  prefs.Save();
  Upload(kills, seconds, false);
}

void LoginMobilePlayfab::Upload(int kills, int seconds, bool retry) {
  backend().UpdateStatistics(
      {{"KillEnemies", kills}, {"Time", seconds}},
      {this,
       [this, retry, kills] {
         engine::Prefs& prefs = Store();
         // A later best may have been marked while this one was on its way.
         if (prefs.GetInt("bestkill") == kills) {
           prefs.SetInt(kPendingUpload, 0);
           prefs.Save();
         }
         if (!retry) GetStatistics();
       }},
      {this, [](const engine::BackendError& e) {
         engine::Log::Info("survival board upload failed (kept for the next login): " + e.Report());
       }});
}

void LoginMobilePlayfab::GetStatistics() {
  backend().GetStatistics(
      {this, [this](const std::vector<engine::StatisticValue>& s) { OnGetStatistics(s); }},
      {this, [](const engine::BackendError& e) { engine::Log::Error("survival statistics: " + e.Report()); }});
}

// The backend's values replace the run's kills and seconds, and the board handlers then read those
// through RunKills and RunSeconds. GetLeaderboarder therefore comes after the loop.
void LoginMobilePlayfab::OnGetStatistics(const std::vector<engine::StatisticValue>& statistics) {
  for (const engine::StatisticValue& s : statistics) {
    engine::Log::Info("Statistic (" + s.name + "):" + std::to_string(s.value));
    if (s.name == "KillEnemies") {
      if (ManagerWave* wave = ManagerWave::Instance.get()) wave->numberKillEnemy = s.value;
    } else if (s.name == "Time") {
      if (ManagerCanvas* canvas = ManagerCanvas::Instance.get()) canvas->sec = static_cast<float>(s.value);
    }
  }
  GetLeaderboarder();
}

// The two answers may arrive in either order. Each handler fills only its own columns, and TimeOf
// joins them by name when the panel is built.
void LoginMobilePlayfab::GetLeaderboarder() {
  auto onError = engine::Callback<const engine::BackendError&>(
      this, [this](const engine::BackendError& e) { OnErrorLeaderboard(e); });
  backend().GetLeaderboard("KillEnemies", 0, kBoardCount,
                           {this, [this](const std::vector<engine::LeaderboardEntry>& b) { OnGetLeadboard1(b); }},
                           onError);
  backend().GetLeaderboard("Time", 0, kBoardCount,
                           {this, [this](const std::vector<engine::LeaderboardEntry>& b) { OnGetLeadboard2(b); }},
                           onError);
}

void LoginMobilePlayfab::OnErrorLeaderboard(const engine::BackendError& error) {
  engine::Log::Error("survival board: " + error.Report());
}

void LoginMobilePlayfab::OnGetLeadboard1(const std::vector<engine::LeaderboardEntry>& board) {
  for (const engine::LeaderboardEntry& e : board) {
    _name.push_back(e.displayName);
    _kill.push_back(std::to_string(e.value));
  }
  if (board.empty()) return;
  const std::string me = Store().GetString("Name");
  // The player is recognised by the stored name, the one the login published.
  for (const engine::LeaderboardEntry& e : board)
    if (e.displayName == me) {
      // Positions count from 0, so the top entry shows as 1.
      SetText(txtRankPlayer, std::to_string(e.position + 1));
      SetText(txtNamePlayer, e.displayName);
      SetText(txtKillEnemies, std::to_string(e.value));
      return;
    }
  // Outside the entries read, the player gets a drawn rank from 30 to 999, not the real one, with
  // the kills from RunKills.
  SetText(txtRankPlayer, std::to_string(engine::Random::Current().RangeInclusive(30, 999)));
  SetText(txtNamePlayer, me);
  SetText(txtKillEnemies, std::to_string(RunKills()));
}

void LoginMobilePlayfab::OnGetLeadboard2(const std::vector<engine::LeaderboardEntry>& board) {
  for (const engine::LeaderboardEntry& e : board) {
    _timeName.push_back(e.displayName);
    _time.push_back(std::to_string(e.value));
  }
  if (board.empty()) return;
  const std::string me = Store().GetString("Name");
  for (const engine::LeaderboardEntry& e : board)
    if (e.displayName == me) {
      SetText(txtTimePlaying, std::to_string(e.value));
      return;
    }
  SetText(txtTimePlaying, std::to_string(static_cast<int>(std::nearbyint(RunSeconds()))));
}

// Scans from the front, so with equal names the first entry wins. A name on the kill board may be
// missing from the time board, as each holds its own top entries.
std::string LoginMobilePlayfab::TimeOf(const std::string& name) const {
  for (size_t i = 0; i < _timeName.size() && i < _time.size(); ++i)
    if (_timeName[i] == name) return _time[i];
  return "-";
}

// ---------------- the rank panel ----------------

void LoginMobilePlayfab::ShowLeaderboard() {
  if (!listingContainer || rowTemplate.empty()) return;
  numberIndex = 0;
  for (size_t i = 0; i < _name.size(); ++i) {
    engine::GameObject* row = world().Instantiate(rowTemplate, listingContainer.get());
    ++numberIndex;
    if (auto* listing = row->GetComponent<LeaderboarListing>()) {
      SetText(listing->txtRank, std::to_string(numberIndex));
      SetText(listing->txtName, _name[i]);
      SetText(listing->txtKillEne, i < _kill.size() ? _kill[i] : "-");
      SetText(listing->txtTime, TimeOf(_name[i]));
    }
  }
}

void LoginMobilePlayfab::CloseLeaderboardPanel() {
  if (!listingContainer) return;
  auto& rows = listingContainer->children();
  // Walking from the end keeps the remaining indexes valid even if Destroy takes a row out of the
  // list at once.
  for (size_t i = rows.size(); i-- > 0;) world().Destroy(rows[i].get());
}

}  // namespace game
