/*
 * Runs a chain of backend calls, each started from the success callback of the one before: login,
 * display name, rating upload, statistics, leaderboard. A failure is logged and ends the chain,
 * and animLoadrank then stays on, since only ShowLeaderboard hides it. GetLeaderboarder leaves the
 * rows in entries_, _name and _elo, from which ShowLeaderboard fills the board.
 */
#include "game/menu/LoadRankPvP.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"
#include "engine/storage/Prefs.h"
#include "game/menu/ManagerMenu.h"

namespace game {

namespace {

engine::Prefs& Store() { return engine::Prefs::Global(); }

std::string Percent(float v) { return engine::FormatGeneral(engine::Mathf::RoundHalfEven(v, 2)) + "%"; }

void Label(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

}  // namespace

engine::Backend& LoadRankPvP::backend() { return world().Get<engine::Services>().backend(); }

void LoadRankPvP::OnCreate() {
  Instance = this;
  if (animLoadrank) animLoadrank->SetActive(true);
  engine::Services& services = world().Get<engine::Services>();
  // This must come before the login. An identifier already on the client wins, then the setting,
  // then the default.
  if (services.backend().titleId().empty()) {
    std::string id = services.settings().GetString("backend.titleId");
    services.backend().SetTitleId(id.empty() ? kDefaultTitleId : id);
  }
  LoginPlayfabDevice();
  if (statePvP == 1) {
    // Cleared first, so one PvP result reopens the lobby once; the request is used up even when
    // there is no menu or panel.
    statePvP = 0;
    if (ManagerMenu* menu = ManagerMenu::Instance.get(); menu && menu->pvpPanel) menu->pvpPanel->SetActive(true);
  }
}

std::string LoadRankPvP::ReturnMobileID() { return engine::Device::Global().UniqueIdentifier(); }

void LoadRankPvP::Fail(const engine::BackendError& error, const char* what) {
  for (const std::string& line : error.details) engine::Log::Info(line);
  engine::Log::Info(error.message);
  engine::Log::Info(what);
}

void LoadRankPvP::LoginPlayfabDevice() {
  backend().LoginWithDeviceId(
      ReturnMobileID(), true,
      {this,
       [this](const engine::LoginResult&) {
         // The rating is uploaded only after the name is accepted, so a refused name also means no
         // upload and no board.
         backend().UpdateDisplayName(
             Store().GetString("Name"),
             {this,
              [this](const std::string& name) {
                engine::Log::Info("PvP board: display name " + name);
                SetStatistics();
              }},
             {this, [this](const engine::BackendError& e) { Fail(e, "Update User Title Display Name ERROR"); }});
       }},
      {this, [this](const engine::BackendError& e) { Fail(e, "PvP board: login ERROR"); }});
}

void LoadRankPvP::SetStatistics() {
  backend().UpdateStatistics({{"Elo", Store().GetInt("elo")}}, {this, [this] { GetStatistics(); }},
                             {this, [this](const engine::BackendError& e) { Fail(e, "PvP board: upload ERROR"); }});
}

void LoadRankPvP::GetStatistics() {
  // The returned values are not used; the answer only decides whether the board is requested.
  backend().GetStatistics({this, [this](const std::vector<engine::StatisticValue>&) { GetLeaderboarder(); }},
                          {this, [this](const engine::BackendError& e) { Fail(e, "PvP board: statistics ERROR"); }});
}

void LoadRankPvP::GetLeaderboarder() {
  backend().GetLeaderboard(
      "Elo", 0, kRows,
      {this,
       [this](const std::vector<engine::LeaderboardEntry>& entries) {
         entries_ = entries;
         _name.clear();
         _elo.clear();
         engine::Prefs& prefs = Store();
         const std::string& me = backend().playerId();
         const std::string name = prefs.GetString("Name");
         for (const auto& e : entries_) {
           // Rows are cut only at the end, so index i means the same player in _name, _elo and
           // entries_.
           if (static_cast<int>(_name.size()) >= kRows) break;
           _name.push_back(e.displayName);
           _elo.push_back(std::to_string(e.value));
           // The own row is the logged-in account's (a namesake's row is not), by name when the
           // board gives no account.
           bool mine = !e.playerId.empty() && !me.empty() ? e.playerId == me : e.displayName == name;
           if (!mine) continue;
           // Positions count from 0, so position 0 is shown as rank 1.
           Label(txtRankPlayer_PvP, std::to_string(e.position + 1));
           Label(txtNamePlayer_PvP, e.displayName);
           // The own panel shows the stored rating, while the board row shows the value the
           // backend returned.
           Label(txtElo, std::to_string(prefs.GetInt("elo")));
           Label(txtWinrating, Percent(prefs.GetFloat("winrating")));
         }
         ShowLeaderboard();
       }},
      {this, [this](const engine::BackendError& e) { Fail(e, "PvP board: leaderboard ERROR"); }});
}

void LoadRankPvP::ShowLeaderboard() {
  engine::Log::Info("show LB");
  if (animLoadrank) animLoadrank->SetActive(false);
  // The rates belong to row numbers, not to players. They are static and begin becomes 1 below, so
  // a later board in the same run keeps the figures.
  if (begin != 1) {
    auto& rnd = engine::Random::Current();
    for (float& w : winrating) w = engine::Mathf::RoundHalfEven(rnd.Range(65.25f, 95.5f), 2);
  }
  engine::Prefs& prefs = Store();
  const std::string& me = backend().playerId();
  const std::string name = prefs.GetString("Name");
  for (int i = 0; i < static_cast<int>(_name.size()) && i < kRows; ++i) {
    Label(lstName[i], _name[i]);
    Label(lstElo[i], _elo[i]);
    const auto* e = i < static_cast<int>(entries_.size()) ? &entries_[i] : nullptr;
    // This has to stay the same test as in GetLeaderboarder, or the own panel and the stored win
    // rate would go to different rows.
    bool mine = e && !e->playerId.empty() && !me.empty() ? e->playerId == me : _name[i] == name;
    Label(lstWinrate[i], mine ? Percent(prefs.GetFloat("winrating")) : Percent(winrating[i]));
    // Rows are only switched on here, one for each name; a group with fewer children than names is
    // tolerated.
    if (layerGroup && i < static_cast<int>(layerGroup->children().size()))
      layerGroup->children()[i]->SetActive(true);
  }
  begin = 1;
}

}  // namespace game
