#pragma once
// The orthographic camera of a scene. Screen space is the design resolution (1280 x 720 pixels,
// origin at the lower-left corner, y up) mapped onto the camera's view, so geometry given in screen
// pixels does not change with the window.
#include "engine/core/GameObject.h"

namespace engine {

class Camera : public Behaviour {
 public:
  static constexpr float kDesignWidth = 1280;
  static constexpr float kDesignHeight = 720;

  /// Half the view's height in world units.
  float orthographicSize = 5;
  /// An additive view offset (the shake) that never moves the camera's own position.
  Vec3 viewOffset;

  /// The first enabled camera on a shown object tagged "MainCamera", else the first enabled camera;
  /// nullptr when the running world has none.
  static Camera* main();

  float pixelWidth() const { return kDesignWidth; }
  float pixelHeight() const { return kDesignHeight; }
  float aspect() const { return kDesignWidth / kDesignHeight; }
  float halfWidth() const { return orthographicSize * aspect(); }

  /// World point to screen pixels (z keeps the distance along the view axis).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// World point to the view's unit square (0..1 across the view).
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  /// The world rectangle the camera sees, from its logical position (shake excluded).
  void ViewBounds(Vec2* min, Vec2* max) const;
};

}  // namespace engine
