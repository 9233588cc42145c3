/*
 * Keeps a value within two bounds and sets it from code or from the pointer's place along the
 * slider. Pointer input becomes a fraction, the fraction a value, and SetValue limits it and
 * notifies listeners only on a change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/UI.h"

namespace engine {

float Slider::Clamp(float v) const {
  // Comparisons with NaN are false, so it would pass the limits below unchanged.
  if (std::isnan(v)) v = min_;
  // Ordering the bounds here lets the minimum be larger than the maximum.
  float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
  v = v < lo ? lo : (v > hi ? hi : v);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  float c = Clamp(v);
  if (c == value_) return;
  value_ = c;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamp(v); }

void Slider::SetMinValue(float v) {
  min_ = v;
  // Goes through SetValue, so listeners hear of it when the new bound moves the value.
  SetValue(value_);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  SetValue(value_);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  float t = (value_ - min_) / (max_ - min_);
  return t < 0 ? 0 : (t > 1 ? 1 : t);
}

// Bounds 10 and 20 with t = 0.25 give 12.5, or 13 with whole numbers.
void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

void Slider::FromPointer(const PointerEvent& e) {
  auto* rt = GetComponent<RectTransform>();
  Vec2 p;
  if (!rt || !ScreenPointToLocalPointInRectangle(*rt, e.position, &p)) return;
  Rect r = rt->rect();
  float t = 0;
  switch (direction) {
    case Direction::LeftToRight:
      t = r.width > 0 ? (p.x - r.x) / r.width : 0;
      break;
    case Direction::RightToLeft:
      t = r.width > 0 ? 1 - (p.x - r.x) / r.width : 0;
      break;
    case Direction::BottomToTop:
      t = r.height > 0 ? (p.y - r.y) / r.height : 0;
      break;
    case Direction::TopToBottom:
      t = r.height > 0 ? 1 - (p.y - r.y) / r.height : 0;
      break;
  }
  // A pointer dragged past either end holds the slider at that end.
  SetNormalizedValue(t < 0 ? 0 : (t > 1 ? 1 : t));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (!interactable_) return;
  pressed_ = true;
  FromPointer(e);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (interactable_) FromPointer(e);
}

}  // namespace engine
