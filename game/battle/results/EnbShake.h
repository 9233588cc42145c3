#pragma once
// Shakes the battle camera each time its object is shown.
#include "engine/core/GameObject.h"

namespace game {

class EnbShake : public engine::Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace game
