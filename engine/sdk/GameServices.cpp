/*
 * Keeps the sign-in, the scores taken and the best score per board in memory, and answers callers
 * through the queue of Services. Activate has to come before Authenticate, and a successful
 * sign-in has to be delivered before ReportScore takes a score or ShowLeaderboardUI shows
 * anything. Nothing here is written to disk, so a new run starts signed out and without scores.
 */
#include "engine/sdk/GameServices.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"

namespace engine {

void GameServices::Activate() {
  activated_ = true;
  Log::Info("game services: activated");
}

void GameServices::Authenticate(Callback<bool> onDone) {
  // The outcome is settled at the call, but signedIn_ turns only when the answer arrives, so a
  // first sign-in still under way does not yet let a score through.
  bool ok = activated_ && services_.device().IsNetworkReachable() &&
            !services_.settings().GetBool("gameServices.signInFails");
  if (!activated_) Log::Warning("game services: Authenticate before Activate");
  services_.Post(services_.NextLatency(), [this, ok, onDone] {
    // A failed attempt leaves an earlier sign-in standing.
    if (ok) signedIn_ = true;
    Log::Info(ok ? "game services: signed in" : "game services: sign-in failed");
    services_.Fire(onDone, ok);
  });
}

void GameServices::ReportScore(int64_t score, std::string_view boardId, Callback<bool> onDone) {
  Settings& settings = services_.settings();
  bool known = false;
  for (const char* key :
       {"gameServices.leaderboardPower", "gameServices.leaderboardGems", "gameServices.leaderboardCoins"})
    known = known || settings.GetString(key) == boardId;
  bool ok = signedIn_ && known && services_.device().IsNetworkReachable();
  if (ok) {
    reports_.push_back({std::string(boardId), score});
    auto [it, added] = best_.emplace(std::string(boardId), score);
    // Reports of 50, 80 and 60 to one board leave 80 here, while reports_ keeps all three.
    if (!added) it->second = std::max(it->second, score);
    Log::Info("game services: score " + std::to_string(score) + " to " + std::string(boardId));
  } else {
    Log::Info("game services: score " + std::to_string(score) + " to " + std::string(boardId) +
              " not taken (" +
              (!signedIn_ ? "not signed in"
               : !known   ? "unknown board"
                          : "network unreachable") +
              ")");
  }
  services_.Answer(onDone, ok);
}

void GameServices::ShowLeaderboardUI() {
  if (!signedIn_) {
    Log::Info("game services: the leaderboard screen needs a sign-in");
    return;
  }
  ++uiShown_;
  std::string line = "game services: leaderboards";
  if (best_.empty()) line += " (no scores yet)";
  for (const auto& [board, score] : best_) line += "; " + board + " " + std::to_string(score);
  Log::Info(line);
}

}  // namespace engine
