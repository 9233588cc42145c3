/*
 * Plays a game backend with accounts, statistics and ranked boards, kept in one JSON file. Each
 * request records itself in calls_, passes Refused and then any checks of its own, and reports
 * through services_.Answer. Requests that change something copy state_, edit the copy and hand it
 * to Commit, which writes the file before the copy replaces state_. A login must succeed first,
 * because the other requests act on the player named by session_.
 */
#include "engine/sdk/Backend.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"
#include "engine/storage/FileOps.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Characters of a UTF-8 text (bytes that do not continue a character); -1 for a control character.
int CountCharacters(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) return -1;
    // Continuation bytes have the form 10xxxxxx, so "né" with its three bytes 6E C3 A9 counts as
    // 2.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

std::string BackendError::Report() const {
  std::string out = message;
  for (const std::string& d : details) out += "\n" + d;
  return out;
}

Backend::Backend(Services& services) : services_(services) { Load(); }

// A missing file leaves the default state and is not logged. A file that exists but cannot be read
// sets writeBlocked_, so that Commit does not replace data that may still be good.
void Backend::Load() {
  const std::string path = services_.dataFolder().PathOf(kStateFile);
  std::string text, error;
  bool missing = false;
  if (!ReadWholeFile(path, &text, &error, &missing)) {
    if (!missing) {
      writeBlocked_ = true;
      Log::Error("backend: cannot read " + path + " (" + error +
                 "); the boards start empty for this run and the file is not written over");
    }
    return;
  }
  try {
    Json j = Json::parse(text);
    State s;
    s.nextPlayer = j.at("nextPlayer").get<uint64_t>();
    s.nextOrder = j.at("nextOrder").get<uint64_t>();
    for (const Json& p : j.at("players")) {
      Player player;
      player.id = p.at("id").get<std::string>();
      player.deviceId = p.at("deviceId").get<std::string>();
      player.displayName = p.at("displayName").get<std::string>();
      for (const auto& [name, stat] : p.at("statistics").items())
        player.statistics[name] = {stat.at("value").get<int32_t>(), stat.at("order").get<uint64_t>()};
      s.players.push_back(std::move(player));
    }
    // Assigned only after the whole file has been read. at() and get() throw on a missing key or a
    // wrong type, so an incomplete file ends in the handler below like broken JSON and leaves no
    // partial players behind.
    state_ = std::move(s);
  } catch (const std::exception& e) {
    std::string aside;
    std::error_code ec;
    // Looks for the first free name, so earlier damaged copies are kept: with .damaged-1 and
    // .damaged-2 present the file becomes .damaged-3. If exists() itself meets an error it returns
    // false, which ends the search.
    for (int n = 1;; ++n) {
      aside = path + ".damaged-" + std::to_string(n);
      if (!std::filesystem::exists(aside, ec)) break;
    }
    // Once the damaged file is out of the way, later commits may write a new one under the old
    // name; if the move fails, writing stays blocked.
    if (FileOps::Real().Rename(path, aside) != 0) {
      writeBlocked_ = true;
      Log::Error("backend: " + path + " is damaged (" + e.what() +
                 ") and cannot be moved aside; the boards start empty for this run and the file is not "
                 "written over");
    } else {
      Log::Error("backend: " + path + " is damaged (" + e.what() + "); it was moved to " + aside +
                 " and the boards start empty");
    }
  }
}

// On failure state_ stays as it was, together with its player and order counters, so memory does
// not run ahead of the file.
bool Backend::Commit(State next, BackendError* error) {
  if (writeBlocked_) {
    error->message = "StorageError: the backend's kept state could not be read, so it is not written over";
    return false;
  }
  Json j = Json::object();
  j["nextPlayer"] = next.nextPlayer;
  j["nextOrder"] = next.nextOrder;
  Json players = Json::array();
  for (const Player& p : next.players) {
    Json stats = Json::object();
    for (const auto& [name, stat] : p.statistics)
      stats[name] = {{"value", stat.value}, {"order", stat.order}};
    players.push_back({{"id", p.id},
                       {"deviceId", p.deviceId},
                       {"displayName", p.displayName},
                       {"statistics", std::move(stats)}});
  }
  j["players"] = std::move(players);
  std::string why;
  if (!services_.dataFolder().WriteFile(kStateFile, j.dump(1) + "\n", &why)) {
    Log::Error("backend: cannot keep the state: " + why);
    error->message = "StorageError: " + why;
    return false;
  }
  state_ = std::move(next);
  return true;
}

// Fills in `error` and returns true for the first obstacle found, so with the network down a
// missing login is not mentioned. LoginWithDeviceId passes false for needsLogin, as it is what
// sets session_.
bool Backend::Refused(bool needsLogin, BackendError* error) const {
  if (!services_.device().IsNetworkReachable())
    error->message = "ConnectionError: the network is unreachable";
  else if (services_.settings().GetBool("backend.fail"))
    error->message = "ServiceUnavailable: the backend is set to fail (setting \"backend.fail\")";
  else if (titleId_.empty())
    error->message = "InvalidTitleId: no title identifier is set";
  else if (needsLogin && session_.empty())
    error->message = "NotAuthenticated: log in first";
  else
    return false;
  return true;
}

Backend::Player* Backend::Find(State& state, const std::string& id) {
  for (Player& p : state.players)
    if (p.id == id) return &p;
  return nullptr;
}

void Backend::LoginWithDeviceId(std::string_view deviceId, bool createAccount,
                                Callback<const LoginResult&> onSuccess,
                                Callback<const BackendError&> onError) {
  calls_.push_back("LoginWithDeviceId " + std::string(deviceId) + (createAccount ? " create" : ""));
  BackendError error;
  if (Refused(false, &error)) return services_.Answer(onError, error);
  if (deviceId.empty()) {
    error.message = "InvalidParams: no device identifier";
    return services_.Answer(onError, error);
  }
  // A known device logs in without a commit because nothing kept changes, and createAccount has no
  // effect.
  for (const Player& p : state_.players)
    if (p.deviceId == deviceId) {
      session_ = p.id;
      return services_.Answer(onSuccess, LoginResult{p.id, false});
    }
  if (!createAccount) {
    error.message = "AccountNotFound: no account for this device";
    return services_.Answer(onError, error);
  }
  State next = state_;
  char id[32];
  // The id is the counter as 16 upper-case hex digits: 26 gives 000000000000001A. The increment
  // happens in the copy, so a failed commit does not use the number up.
  std::snprintf(id, sizeof id, "%016llX", static_cast<unsigned long long>(next.nextPlayer++));
  next.players.push_back(Player{id, std::string(deviceId), "", {}});
  if (!Commit(std::move(next), &error)) return services_.Answer(onError, error);
  session_ = id;
  services_.Answer(onSuccess, LoginResult{id, true});
}

void Backend::UpdateDisplayName(std::string_view displayName, Callback<const std::string&> onSuccess,
                                Callback<const BackendError&> onError) {
  calls_.push_back("UpdateDisplayName " + std::string(displayName));
  BackendError error;
  if (Refused(true, &error)) return services_.Answer(onError, error);
  int length = CountCharacters(displayName);
  if (length < kMinNameLength || length > kMaxNameLength) {
    error.message = "InvalidParams: the display name is refused";
    error.details.push_back(length < 0 ? "DisplayName must not hold control characters"
                                       : "DisplayName must be between " + std::to_string(kMinNameLength) +
                                             " and " + std::to_string(kMaxNameLength) + " characters");
    return services_.Answer(onError, error);
  }
  State next = state_;
  // Refused has made sure session_ is set, and logins set it only to players held in state_, none
  // of which is removed by these requests; hence Find does not return null.
  Find(next, session_)->displayName = std::string(displayName);
  if (!Commit(std::move(next), &error)) return services_.Answer(onError, error);
  services_.Answer(onSuccess, std::string(displayName));
}

void Backend::UpdateStatistics(std::vector<StatisticValue> statistics, Callback<> onSuccess,
                               Callback<const BackendError&> onError) {
  std::string line = "UpdateStatistics";
  for (const StatisticValue& s : statistics) line += " " + s.name + "=" + std::to_string(s.value);
  calls_.push_back(line);
  BackendError error;
  if (Refused(true, &error)) return services_.Answer(onError, error);
  if (statistics.empty()) {
    error.message = "InvalidParams: no statistics given";
    return services_.Answer(onError, error);
  }
  // Editing a copy makes the update all or nothing: an empty name in third place drops the two
  // values before it too.
  State next = state_;
  Player* player = Find(next, session_);
  for (const StatisticValue& s : statistics) {
    if (s.name.empty()) {
      error.message = "InvalidParams: a statistic without a name";
      return services_.Answer(onError, error);
    }
    // Each write takes a new order number, even when the value is unchanged, so sending the same
    // score again moves a player behind others tied with it. A name given twice keeps its last
    // value.
    player->statistics[s.name] = {s.value, next.nextOrder++};
  }
  if (!Commit(std::move(next), &error)) return services_.Answer(onError, error);
  services_.Answer(onSuccess);
}

void Backend::GetStatistics(Callback<const std::vector<StatisticValue>&> onSuccess,
                            Callback<const BackendError&> onError) {
  calls_.push_back("GetStatistics");
  BackendError error;
  if (Refused(true, &error)) return services_.Answer(onError, error);
  std::vector<StatisticValue> out;
  for (const auto& [name, stat] : Find(state_, session_)->statistics) out.push_back({name, stat.value});
  services_.Answer(onSuccess, std::move(out));
}

void Backend::GetLeaderboard(std::string_view statistic, int startPosition, int maxCount,
                             Callback<const std::vector<LeaderboardEntry>&> onSuccess,
                             Callback<const BackendError&> onError) {
  calls_.push_back("GetLeaderboard " + std::string(statistic) + " " + std::to_string(startPosition) + " " +
                   std::to_string(maxCount));
  BackendError error;
  if (Refused(true, &error)) return services_.Answer(onError, error);
  if (statistic.empty() || startPosition < 0 || maxCount < 1 || maxCount > kMaxBoardCount) {
    error.message =
        "InvalidParams: a board needs a statistic name, a start position of 0 or more and a count of 1 to " +
        std::to_string(kMaxBoardCount);
    return services_.Answer(onError, error);
  }
  struct Row {
    const Player* player;
    Statistic stat;
  };
  std::vector<Row> rows;
  for (const Player& p : state_.players) {
    auto it = p.statistics.find(std::string(statistic));
    if (it != p.statistics.end()) rows.push_back({&p, it->second});
  }
  // Higher values come first, and equal ones by the older write: 50 with order 7, 80 with order 9
  // and 50 with order 3 rank as 80, 50 (order 3), 50 (order 7).
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a.stat.value != b.stat.value) return a.stat.value > b.stat.value;
    return a.stat.order < b.stat.order;
  });
  std::vector<LeaderboardEntry> out;
  // Positions count from 0 on the full board: start 1 with count 1 returns just the second row,
  // marked as position 1. A start beyond the last row succeeds with an empty list.
  for (int i = startPosition; i < static_cast<int>(rows.size()) && static_cast<int>(out.size()) < maxCount;
       ++i)
    out.push_back({rows[i].player->displayName, i, rows[i].stat.value, rows[i].player->id});
  services_.Answer(onSuccess, std::move(out));
}

}  // namespace engine
