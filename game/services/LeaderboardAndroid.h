#pragma once
// The platform leaderboards facade (the Android rules, on every platform). It lives across scene
// loads and keeps its first copy. At its start it activates the platform's game services without
// signing in; the menu's leaderboard button signs in on its first press and opens the leaderboard
// screen once signed in; the menu reports the hero power after every recompute of its total.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class LeaderboardAndroid : public engine::Behaviour {
 public:
  static inline engine::Ref<LeaderboardAndroid> Instance;

  /// The board identifiers (settings "gameServices.leaderboardPower", "...Gems", "...Coins").
  std::string idLeaderboard_Power, idLeaderboard_Dola, idLeaderboard_Coin;

  /// Reports a score while signed in: 1 the hero power (the float key "Power" cut toward zero), 2
  /// the gems ("DoLa"), 3 the coins ("Coin"); any other type, or no sign-in, sends nothing.
  void SummitScores(int type);
  /// Signed in: opens the platform's leaderboard screen; otherwise starts a sign-in and shows nothing.
  void ShowLeaderboardsUI();
  /// Asks the platform to sign the local user in; the answer is ignored.
  void SignIn();
  /// Reports a score to a board; the answer is ignored.
  void AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score);

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace game
