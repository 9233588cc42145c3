#pragma once
// Stand-in for the PvP opponent, as the hero's death calls it, until the opponent is built.
#include "engine/core/GameObject.h"

namespace game {

class Player_PVP : public engine::Behaviour {
 public:
  static inline engine::Ref<Player_PVP> Instance;
  void OnCreate() override { Instance = this; }
  /// The hero fell: the opponent would take its victory pose.
  void EnemyWin() {}
};

}  // namespace game
