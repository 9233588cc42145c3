#pragma once
// A slider: a value between a minimum and a maximum, set by code or by dragging along the slider.
#include "engine/ui/Events.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public PointerDownHandler, public DragHandler, public PointerUpHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  /// Values are rounded to whole numbers.
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  /// Clamped to min..max (and rounded with whole numbers); runs onValueChanged when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  /// Setting a bound clamps the value again.
  void SetMinValue(float v);
  void SetMaxValue(float v);
  /// The value as a fraction 0..1 of the range (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override { pressed_ = false; }

 private:
  float Clamp(float v) const;
  void FromPointer(const PointerEvent& e);
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace engine
