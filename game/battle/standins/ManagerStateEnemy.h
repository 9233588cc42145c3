#pragma once
// The enemy dispatcher as the battle calls it. Stand-in until the enemy framework lands in
// game/enemies/common/; then this header forwards to the real class.
#if __has_include("game/enemies/common/ManagerStateEnemy.h")
#include "game/enemies/common/ManagerStateEnemy.h"
#else
#include "engine/core/GameObject.h"

namespace game {

class ManagerStateEnemy : public engine::Behaviour {
 public:
  /// The enemy may be taken by the hero's finisher.
  bool isKetLieu = false;
  int completeStateCalls = 0;  ///< stand-in only
  void CompleteState() { ++completeStateCalls; }
  void Time_Scale(bool stop) {}
};

}  // namespace game
#endif
