#pragma once
// The root of a tree of UI objects, drawn over the scene (screen-space overlay). Its plane is the
// 1280 x 720 design canvas, scaled to the window and centred in it; canvases draw in ascending sort
// order, and each in the order of its tree (later objects on top).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Behaviour {
 public:
  static constexpr float kDesignWidth = 1280;
  static constexpr float kDesignHeight = 720;

  /// Draw order among canvases: higher is on top.
  int sortingOrder = 0;

  /// True when no ancestor carries a Canvas (a nested canvas is part of its parent's tree).
  bool isRootCanvas() const;
  /// A world point in canvas units: (0,0) the lower-left corner of the design canvas, y up.
  Vec2 WorldToCanvas(Vec3 world) const;
  Vec3 CanvasToWorld(Vec2 canvas) const;

  /// The outermost canvas above or on `obj`, or nullptr when it is not under a canvas.
  static Canvas* RootOf(const GameObject& obj);
};

}  // namespace engine
