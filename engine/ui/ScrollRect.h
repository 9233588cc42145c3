#pragma once
// A scrolling list: a content rectangle that moves inside a viewport. The paged lists of the game
// set the horizontal position (0 the content's left edge at the viewport's, 1 its right edge at the
// viewport's right edge); a drag moves the content within those bounds. The content must be a
// child of the viewport. Put a RectMask on the viewport so that content outside it is neither drawn
// nor pressed.
#include "engine/core/Ref.h"
#include "engine/ui/Events.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour, public DragHandler {
 public:
  Ref<RectTransform> content;
  /// The visible area; the ScrollRect's own rectangle when unset.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = false;
  /// The viewport's area takes the pointer, so a drag on an empty part scrolls.
  bool raycastTarget = true;

  /// 0..1; 0 when the content is not wider than the viewport.
  float horizontalNormalizedPosition() const;
  /// Clamped to 0..1; moves the content (no effect when it fits in the viewport).
  void SetHorizontalNormalizedPosition(float t);
  /// 0 the content's bottom at the viewport's bottom, 1 its top at the viewport's top.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);

  void OnDrag(const PointerEvent& e) override;

 private:
  struct Bounds {
    Rect view, content;  // in the viewport's plane
  };
  bool GetBounds(Bounds* out) const;
  void MoveContent(float dx, float dy);
  const GameObject* ViewportObject() const;
};

/// Clips the drawing and the pointer hits of its descendants to its own rectangle.
class RectMask : public Behaviour {};

}  // namespace engine
