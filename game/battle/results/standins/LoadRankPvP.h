#pragma once
// The PvP board's static that tells the next menu to reopen the PvP lobby. Stand-in until the PvP
// lobby lands in game/hero/; then this header forwards to it.
#if __has_include("game/hero/LoadRankPvP.h")
#include "game/hero/LoadRankPvP.h"
#else
namespace game {

class LoadRankPvP {
 public:
  /// 1: the next menu start reopens the PvP lobby.
  static inline int statePvP = 0;
};

}  // namespace game
#endif
