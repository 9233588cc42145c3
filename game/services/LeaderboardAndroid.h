#pragma once
// The platform leaderboards facade. It lives across scene loads and keeps its first copy; the menu's
// leaderboard button opens the platform's leaderboard screen through it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class LeaderboardAndroid : public engine::Behaviour {
 public:
  static inline engine::Ref<LeaderboardAndroid> Instance;

  /// Opens the platform's leaderboard screen.
  void ShowLeaderboardsUI();

  void OnCreate() override;
};

}  // namespace game
