#pragma once
// The lucky wheel panel. While a spin runs or its prize popup is open the wheel cannot be closed.
#include "engine/core/GameObject.h"

namespace game {

class ManagerWheel : public engine::Behaviour {
 public:
  /// A spin is running or its prize popup is open.
  bool isWheeling = false;
};

}  // namespace game
