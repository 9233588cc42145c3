#pragma once
// Rectangles of the user interface. A UI object's Transform holds its pivot's place in the parent's
// plane (canvas units: design pixels of a 1280 x 720 canvas, x right, y up); its RectTransform adds
// the anchors, the pivot and the size. Rotation and scale come from the Transform.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned rectangle: lower-left corner and size (y up in canvas and local planes).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
  /// The overlap of two rectangles (zero size when they do not meet).
  static Rect Intersect(const Rect& a, const Rect& b);
};

class RectTransform : public Behaviour {
 public:
  /// Anchors: fractions of the parent's rectangle (0,0 lower-left, 1,1 upper-right). Changing them
  /// keeps the anchored position and the size delta, as the editor of such an engine does.
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
  void SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }
  /// The pivot as a fraction of the own rectangle; the Transform's position is the pivot's.
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p);
  /// Size minus the anchors' stretch (the size itself when both anchors are one point).
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 s);
  /// Sets the size delta so that the rectangle has this size with the current anchors.
  void SetSize(Vec2 size);
  /// The pivot's position relative to the anchors' reference point, in the parent's plane.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  /// The own rectangle in the own plane, relative to the pivot.
  Rect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }
  /// World positions of the corners: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vec3 out[4]) const;

  /// The rectangle of any object in its own plane: its RectTransform's, the canvas's for a root
  /// canvas, 100 x 100 around the position for an object without one.
  static Rect RectOf(const GameObject& obj);
  /// The rectangle children of `obj` are laid out in (zero-sized for an object that is not UI).
  static Rect ParentRectOf(const GameObject& obj);
  /// Rises whenever any rectangle's size, anchors or pivot change (layouts depend on them).
  static uint64_t changes() { return changes_; }

 private:
  Vec2 AnchorReference() const;
  static inline uint64_t changes_ = 0;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
