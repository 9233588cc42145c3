#pragma once
// The hero's ground shadow: follows the hero's x at its own height and shrinks as the hero rises,
// to a tenth of its size at 8 units above it.
#include "engine/core/GameObject.h"

namespace game {

class MoveShadow : public engine::Behaviour {
 public:
  /// The shadow of the running battle; reads absent once its scene is gone.
  static inline engine::Ref<MoveShadow> Instance;
  /// The object the shadow follows; set by the battle when it creates the hero.
  engine::Ref<engine::GameObject> transTarget;
  float value_Scale = 1;
  float t = 0;

  void OnCreate() override { Instance = this; }
  void OnUpdate() override;
};

}  // namespace game
