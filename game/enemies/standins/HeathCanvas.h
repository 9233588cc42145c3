#pragma once
// The small health bar over an enemy. Stand-in until the battle's own HeathCanvas lands in
// game/battle/; then this header forwards to it.
#if __has_include("game/battle/HeathCanvas.h")
#include "game/battle/HeathCanvas.h"
#else
#include "engine/core/GameObject.h"

namespace game {

/// Shows its bar for 1 s after each change of the enemy's health; hidden for good once the enemy
/// is dead, until the object is hidden (back to its pool). Same fields, in the same order, as the
/// battle's bar in game/battle/results/, which replaces it.
class HeathCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> objCanvasHeath;  ///< the bar
  bool isCanvasHeath = false;
  float timerCountHeath = 0;
  float timerDelayHeath = 1;
  bool isDie = false;

  void SetHeath();
  void SetDisHeath();
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace game
#endif
