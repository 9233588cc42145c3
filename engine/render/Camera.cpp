/*
 * Picks the main camera and converts points between world, viewport and screen space. The screen
 * conversions go through the viewport ones, and they all start from the transform's position, so
 * viewOffset doesn't affect them.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"

namespace engine {

Camera* Camera::main() {
  if (!World::HasCurrent()) return nullptr;
  // The live cameras are a short list kept by the world; ties go to the first in tree order.
  Camera* tagged = nullptr;
  Camera* any = nullptr;
  // One pass tracks the best tagged camera and the best of any tag. Comparing tree order makes the
  // result independent of the list's order.
  for (Camera* c : World::Current().Live<Camera>().items()) {
    const GameObject& o = c->gameObject();
    if (!any || GameObject::TreeOrderLess(o, any->gameObject())) any = c;
    if (o.CompareTag("MainCamera") && (!tagged || GameObject::TreeOrderLess(o, tagged->gameObject())))
      tagged = c;
  }
  return tagged ? tagged : any;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 c = transform().position();
  // With the camera at the origin and size 5, the half width is about 8.89, so world (8.89, 5)
  // maps to (1, 1) and the camera's centre to (0.5, 0.5). orthographicSize must not be zero.
  return {(world.x - c.x) / (2 * halfWidth()) + 0.5f, (world.y - c.y) / (2 * orthographicSize) + 0.5f,
          world.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 c = transform().position();
  return {c.x + (v.x - 0.5f) * 2 * halfWidth(), c.y + (v.y - 0.5f) * 2 * orthographicSize, c.z + v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * kDesignWidth, v.y * kDesignHeight, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  // Exact inverse of WorldToScreenPoint; z is passed on unscaled as an offset from the camera.
  return ViewportToWorldPoint({screen.x / kDesignWidth, screen.y / kDesignHeight, screen.z});
}

void Camera::ViewBounds(Vec2* min, Vec2* max) const {
  Vec3 c = transform().position();
  *min = {c.x - halfWidth(), c.y - orthographicSize};
  *max = {c.x + halfWidth(), c.y + orthographicSize};
}

}  // namespace engine
