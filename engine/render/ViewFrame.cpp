/*
 * Derives the scale and the two centres that map world points to window pixels.
 */
#include "engine/render/ViewFrame.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

ViewFrame ViewFrame::Of(const Camera* cam, int w, int h) {
  ViewFrame f;
  float fit = std::min(static_cast<float>(w) / Camera::kDesignWidth, static_cast<float>(h) / Camera::kDesignHeight);
  float ortho = cam && cam->orthographicSize > 0 ? cam->orthographicSize : 5;
  // At 1280 x 720 with half-height 5, fit is 1 and the scale is 720 / 10 = 72 pixels per unit.
  f.scale = fit * Camera::kDesignHeight / (2 * ortho);
  f.center = {w / 2.f, h / 2.f};
  f.camera = cam ? Vec2(cam->transform().position() + cam->viewOffset) : Vec2{};
  return f;
}

}  // namespace engine
