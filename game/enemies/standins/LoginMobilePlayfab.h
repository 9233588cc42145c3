#pragma once
// The survival rank board's animation, as a survival kill starts it. Stand-in until the services
// land it in game/services/; then this header forwards to the real class.
#if __has_include("game/services/LoginMobilePlayfab.h")
#include "game/services/LoginMobilePlayfab.h"
#else
#include "engine/core/GameObject.h"

namespace game {

class LoginMobilePlayfab : public engine::Behaviour {
 public:
  static inline engine::Ref<LoginMobilePlayfab> Instance;
  int randomRankCalls = 0;  ///< stand-in only
  void OnCreate() override { Instance = this; }
  void RandomRank() { ++randomRankCalls; }
};

}  // namespace game
#endif
