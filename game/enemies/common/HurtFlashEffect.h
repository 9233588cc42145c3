#pragma once
// The hurt flash of an enemy's body: a hit flashes the body's fill colour a few times. The window's
// renderer reads `flashing()`; headless runs only count the flashes.
#include "engine/core/GameObject.h"

namespace game {

class HurtFlashEffect : public engine::Behaviour {
 public:
  /// Number of on-off flashes and the seconds each takes (game time).
  int flashCount = 3;
  float interval = 0.05f;
  /// Flashes started since creation.
  int flashes = 0;

  /// Starts (or restarts) the flash.
  void Flash();
  /// True while the body shows the flash colour.
  bool flashing() const;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  float left_ = 0;  ///< seconds of the running flash still to play
};

}  // namespace game
