#pragma once
// Stand-in for the survival leaderboard's login and board, as a survival kill and the survival
// result call them, until the online services are built: each call only logs.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/Avatars.h"

namespace game {

class LoginMobilePlayfab : public engine::Behaviour {
 public:
  static inline engine::Ref<LoginMobilePlayfab> Instance;
  void OnCreate() override { Instance = this; }
  /// The avatar pictures by index (the battle shows the PvP opponent's from it).
  std::vector<std::string> avatar = AvatarPictures();
  int randomRankCalls = 0;  ///< how often a survival kill asked for the rank animation
  /// The rank widget's animation at a survival kill.
  void RandomRank() { ++randomRankCalls; }
  /// The upload of a new survival best.
  void SetStatistics() { engine::Log::Warning("stand-in: the survival board upload is not built yet"); }
  /// The survival board.
  void ShowLeaderboard() { engine::Log::Warning("stand-in: the survival board is not built yet"); }
};

}  // namespace game
