#pragma once
// What the UI draws: images and texts share a colour and the raycast-target flag (whether the
// pointer hits them, so that they take presses or block what lies below).
#include "engine/core/GameObject.h"
#include "engine/ui/Color.h"

namespace engine {

class Graphic : public Behaviour {
 public:
  explicit Graphic(bool raycastTarget = true) : raycastTarget(raycastTarget) {}
  Color color = Color::white;
  /// Takes the pointer (and blocks what lies below it).
  bool raycastTarget;
};

}  // namespace engine
