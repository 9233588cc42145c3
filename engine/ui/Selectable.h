#pragma once
// The base of the UI controls the player presses: buttons, toggles, sliders and input fields.
#include "engine/core/GameObject.h"

namespace engine {

class Selectable : public Behaviour {
 public:
  /// A control that is not interactable takes presses (so they do not reach what lies below) but
  /// does nothing with them.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  /// The control's own rectangle takes the pointer, whether or not an image is drawn on it.
  bool raycastTarget = true;
  /// A pointer is down on the control (set by the pointer's down, cleared by its up).
  bool isPressed() const { return pressed_; }

  void OnDisable() override { pressed_ = false; }

 protected:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
