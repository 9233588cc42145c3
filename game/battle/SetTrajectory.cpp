/*
 * Solves for the flight time of a parabola through the target, trying up to three launch speeds
 * until one can reach it, and turns that time into an impulse.
 */
#include "game/battle/SetTrajectory.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"

namespace game {

bool TrajectoryImpulse(engine::Vec2 from, engine::Vec2 target, float arch, float gravityScale,
                       engine::Vec2* impulse) {
  arch = engine::Mathf::Clamp01(arch);
  float dx = target.x - from.x;
  float dy = target.y - from.y;
  if (dx < 4) arch = 0.8f;
  float g = gravityScale == 4 ? 40.f : 20.f;
  float b = 0, disc = -1;
  for (float v : {dx < 8 ? 20.f : 2.5f * dx, 2.8f * dx, 3.2f * dx}) {
    // Requiring launch speed v gives a quadratic in t squared: g*g/4 * t^4 - b * t^2 + dx*dx +
    // dy*dy = 0. A negative disc means v is too slow to reach the target.
    b = v * v - dy * g;
    float c = (dx * dx + dy * dy) * g * g;
    disc = b * b - c;
    if (disc >= 0) break;
  }
  if (disc < 0) return false;
  float root = std::sqrt(disc);
  float tmin = std::sqrt(2 * (b - root)) / g;
  float tmax = std::sqrt(2 * (b + root)) / g;
  // For dx 10, dy 0 and g 20, v is 25 and the roots are about 0.41 s and 2.47 s; arch 0.5 flies
  // about 1.44 s.
  float t = tmin + arch * (tmax - tmin);
  // Written as a negation so that NaN fails too: a negative b puts a negative number under the
  // roots.
  if (!(t > 0)) return false;
  *impulse = {dx / t, dy / t + g * t / 2};
  return true;
}

bool SetTrajectory(engine::Rigidbody2D& body, engine::Vec2 target, float force, float arch) {
  engine::Vec2 impulse;
  if (!TrajectoryImpulse(body.transform().position(), target, arch, body.gravityScale(), &impulse)) return false;
  body.AddForce(impulse, engine::ForceMode2D::Impulse);
  return true;
}

}  // namespace game
