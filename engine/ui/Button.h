#pragma once
// A push button. Clicks run onClick; buttons that are held (attack, jump) listen to onPointerDown and
// onPointerUp. A click reaches the button only when the pointer went down and up on it, it is shown
// in the hierarchy, enabled, interactable, and nothing that takes the pointer lies above it.
#include "engine/ui/Events.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
 public:
  UIEvent<> onClick;
  /// The pointer went down on the interactable button.
  UIEvent<> onPointerDown;
  /// The pointer that went down on the button went up (wherever it is now). Always follows a down
  /// that the button took, even if the button stopped being interactable meanwhile.
  UIEvent<> onPointerUp;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
};

/// A check box: a click flips isOn.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Runs onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  void OnPointerClick(const PointerEvent& e) override;

 private:
  bool isOn_ = true;
};

}  // namespace engine
