#pragma once
// The small health bar over an enemy. Stand-in until the battle's own HeathCanvas lands in
// game/battle/; then this header forwards to it.
#if __has_include("game/battle/HeathCanvas.h")
#include "game/battle/HeathCanvas.h"
#else
#include "engine/core/GameObject.h"

namespace game {

/// Shows its bar object for 1 s after each hit; hidden for good once the enemy is dead, until the
/// object is hidden (returned to the pool).
class HeathCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> objCanvasHeath;  ///< the bar
  float timerDelayHeath = 1;
  float timerCountHeath = 0;
  bool isDie = false;

  void SetHeath();
  void SetDisHeath();
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace game
#endif
