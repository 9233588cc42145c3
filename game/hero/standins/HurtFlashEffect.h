#pragma once
// The hurt flash of a body. The enemy framework's HurtFlashEffect serves the hero too once it lands
// in game/enemies/common/; until then this stand-in only counts the flashes.
#if __has_include("game/enemies/common/HurtFlashEffect.h")
#include "game/enemies/common/HurtFlashEffect.h"
#else
#include "engine/core/GameObject.h"

namespace game {

class HurtFlashEffect : public engine::Behaviour {
 public:
  /// Flashes started since creation.
  int flashes = 0;
  void Flash() { ++flashes; }
};

}  // namespace game
#endif
