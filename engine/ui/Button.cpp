/*
 * Passes pointer input on to listeners, with pressed_ pairing each down the button took with a
 * single up.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
  // Tests pressed_ rather than interactable_, so a button switched off while held still sends its
  // up.
  if (!pressed_) return;
  pressed_ = false;
  onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!isActiveAndEnabled() || !interactable_) return;
  onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!isActiveAndEnabled() || !interactable_) return;
  SetIsOn(!isOn_);
}

}  // namespace engine
