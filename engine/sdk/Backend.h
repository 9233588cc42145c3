#pragma once
// Stand-in for the game backend: accounts by device identifier, display names, integer player
// statistics and leaderboards over them. Its state is kept in "backend.json" in the data folder
// (written atomically after every change) so boards survive a restart; a session (who is logged in)
// lasts as long as the Services.
//
// Every call answers later with its success or its error callback. Calls fail while the network is
// unreachable, while "backend.fail" is set, without a title identifier, and (all but the login)
// before a login.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/Callback.h"

namespace engine {

class Services;

struct BackendError {
  std::string message;
  /// Detail lines (a refused display name says why).
  std::vector<std::string> details;
  /// The message and every detail line, one per line.
  std::string Report() const;
};

struct LoginResult {
  std::string playerId;
  bool newlyCreated = false;
};

struct StatisticValue {
  std::string name;
  int32_t value = 0;
  bool operator==(const StatisticValue&) const = default;
};

struct LeaderboardEntry {
  std::string displayName;
  /// 0-based place on the whole board.
  int position = 0;
  int32_t value = 0;
  /// The account the entry belongs to (tells namesakes apart).
  std::string playerId;
  bool operator==(const LeaderboardEntry&) const = default;
};

class Backend {
 public:
  static constexpr const char* kStateFile = "backend.json";
  /// Display names are 3 to 25 characters.
  static constexpr int kMinNameLength = 3;
  static constexpr int kMaxNameLength = 25;
  /// A board read returns at most this many entries.
  static constexpr int kMaxBoardCount = 100;

  /// Loads the kept state. A damaged file is moved aside to backend.json.damaged-N and reported; an
  /// unreadable one is reported and never written over.
  explicit Backend(Services& services);

  /// The client's title identifier: empty until the game sets it (it uses "backend.titleId").
  const std::string& titleId() const { return titleId_; }
  void SetTitleId(std::string titleId) { titleId_ = std::move(titleId); }

  /// Logs the device in; with `createAccount` a new device gets an account (answer newlyCreated).
  void LoginWithDeviceId(std::string_view deviceId, bool createAccount,
                         Callback<const LoginResult&> onSuccess, Callback<const BackendError&> onError);
  /// Sets the player's display name (3 to 25 characters); answers the name.
  void UpdateDisplayName(std::string_view displayName, Callback<const std::string&> onSuccess,
                         Callback<const BackendError&> onError);
  /// Sets each named statistic to its value (the last value counts, as the boards do).
  void UpdateStatistics(std::vector<StatisticValue> statistics, Callback<> onSuccess,
                        Callback<const BackendError&> onError);
  /// Every statistic of the player, by name.
  void GetStatistics(Callback<const std::vector<StatisticValue>&> onSuccess,
                     Callback<const BackendError&> onError);
  /// The board of a statistic: players that have it, highest value first (ties: who reached the
  /// value first), from 0-based `startPosition`, at most `maxCount` (1..100) entries.
  void GetLeaderboard(std::string_view statistic, int startPosition, int maxCount,
                      Callback<const std::vector<LeaderboardEntry>&> onSuccess,
                      Callback<const BackendError&> onError);

  bool loggedIn() const { return !session_.empty(); }
  const std::string& playerId() const { return session_; }
  /// The requests made, one readable line each ("UpdateStatistics KillEnemies=12 Time=95"), for tests.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  struct Statistic {
    int32_t value = 0;
    uint64_t order = 0;  // when the value was set, for ties
  };
  struct Player {
    std::string id;
    std::string deviceId;
    std::string displayName;
    std::map<std::string, Statistic> statistics;
  };
  struct State {
    std::vector<Player> players;
    uint64_t nextPlayer = 1;
    uint64_t nextOrder = 1;
  };

  /// The error every call gets now, if any (network, failure switch, title, login).
  bool Refused(bool needsLogin, BackendError* error) const;
  Player* Find(State& state, const std::string& id);
  /// Replaces the state with `next` if it can be kept on disk.
  bool Commit(State next, BackendError* error);
  void Load();

  Services& services_;
  std::string titleId_;
  State state_;
  std::string session_;
  bool writeBlocked_ = false;
  std::vector<std::string> calls_;
};

}  // namespace engine
