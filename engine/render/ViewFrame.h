#pragma once
// How a window shows the world: the camera's design view (1280 x 720, see Camera.h) fitted into the
// window and centred in it, the same fit the UI uses for its canvas, so a world point and a UI
// rectangle can be compared in window pixels (y down). The view draws outside the fitted area too
// (a wider or taller window sees more of the world around it).
#include "engine/core/Math.h"

namespace engine {

class Camera;

struct ViewFrame {
  /// Window pixels per world unit.
  float scale = 1;
  /// Window position of the camera's centre.
  Vec2 center;
  /// World position at the window's centre (the camera's position plus its shake).
  Vec2 camera;

  /// The frame of `camera` (nullptr: a default view of half-height 5 at the origin) in a window of
  /// the given size in window units.
  static ViewFrame Of(const Camera* camera, int windowWidth, int windowHeight);
  Vec2 WorldToWindow(Vec2 world) const {
    return {center.x + (world.x - camera.x) * scale, center.y - (world.y - camera.y) * scale};
  }
  Vec2 WindowToWorld(Vec2 window) const {
    return {camera.x + (window.x - center.x) / scale, camera.y - (window.y - center.y) / scale};
  }
};

}  // namespace engine
