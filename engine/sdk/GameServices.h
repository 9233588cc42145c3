#pragma once
// Stand-in for the platform's game services: activation, signing the local user in, score reports to
// the leaderboards named by the settings ("gameServices.leaderboardPower", "...Gems", "...Coins") and
// the leaderboard screen, which is only logged. The sign-in fails while the network is unreachable or
// "gameServices.signInFails" is set.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/Callback.h"

namespace engine {

class Services;

class GameServices {
 public:
  struct Report {
    std::string boardId;
    int64_t score;
    bool operator==(const Report&) const = default;
  };

  explicit GameServices(Services& services) : services_(services) {}

  /// Makes the services usable; signing in needs it.
  void Activate();
  bool activated() const { return activated_; }
  /// Signs the local user in; answers whether it worked.
  void Authenticate(Callback<bool> onDone);
  bool IsSignedIn() const { return signedIn_; }
  /// Reports a score to a board; answers whether it was taken (signed in, a known board).
  void ReportScore(int64_t score, std::string_view boardId, Callback<bool> onDone);
  /// Opens the leaderboard screen: logs each board's best score. Nothing without a sign-in.
  void ShowLeaderboardUI();

  /// Scores taken, in order (tests).
  const std::vector<Report>& reports() const { return reports_; }
  /// Times the leaderboard screen was opened.
  int leaderboardUiShown() const { return uiShown_; }

 private:
  Services& services_;
  bool activated_ = false;
  bool signedIn_ = false;
  std::vector<Report> reports_;
  std::map<std::string, int64_t> best_;
  int uiShown_ = 0;
};

}  // namespace engine
