#pragma once
// The PvP opponent as the hero's death calls it. Stand-in until the opponent lands in
// game/hero/Player_PVP.h; then this header forwards to it.
#if __has_include("game/hero/Player_PVP.h")
#include "game/hero/Player_PVP.h"
#else
#include "engine/core/GameObject.h"

namespace game {

class Player_PVP : public engine::Behaviour {
 public:
  static inline engine::Ref<Player_PVP> Instance;
  int enemyWinCalls = 0;  ///< stand-in only
  void OnCreate() override { Instance = this; }
  /// The hero fell: the opponent takes its victory pose.
  void EnemyWin() { ++enemyWinCalls; }
};

}  // namespace game
#endif
