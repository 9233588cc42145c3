#pragma once
// The hero's ground shadow as the battle canvas aims it. Stand-in until the enemy framework's
// MoveShadow lands in game/enemies/common/; then this header forwards to it.
#if __has_include("game/enemies/common/MoveShadow.h")
#include "game/enemies/common/MoveShadow.h"
#else
#include "engine/core/GameObject.h"

namespace game {

class MoveShadow : public engine::Behaviour {
 public:
  static inline engine::Ref<MoveShadow> Instance;
  /// The object the shadow follows (the hero).
  engine::Ref<engine::GameObject> transTarget;
  void OnCreate() override { Instance = this; }
};

}  // namespace game
#endif
