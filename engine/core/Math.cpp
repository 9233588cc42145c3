/*
 * Computes the vector and scalar helpers that are too long to sit inline in the header. The vector
 * functions return new values and leave their operands alone, while the smoothing functions also
 * rewrite a velocity that the caller must hand back on the next call. Smoothing a Vec3 runs the
 * scalar version once per axis.
 */
#include "engine/core/Math.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

Vec2 Vec2::Normalized() const {
  float m = Magnitude();
  // Dividing by a tiny length would blow up rounding noise, so a near-zero vector gives the zero
  // vector.
  return m > 1e-5f ? *this / m : Vec2{};
}
Vec2 Vec2::Lerp(Vec2 a, Vec2 b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}
Vec2 Vec2::MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
  Vec2 d = target - current;
  float dist = d.Magnitude();
  // A step that reaches the target returns it exactly, without overshoot; the zero test prevents a
  // division by zero when maxDelta is negative.
  if (dist <= maxDelta || dist == 0.f) return target;
  return current + d / dist * maxDelta;
}
Vec3 Vec3::Normalized() const {
  float m = Magnitude();
  return m > 1e-5f ? *this / m : Vec3{};
}
Vec3 Vec3::Lerp(Vec3 a, Vec3 b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}
Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float dist = d.Magnitude();
  if (dist <= maxDelta || dist == 0.f) return target;
  return current + d / dist * maxDelta;
}

namespace Mathf {
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::fmax(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  // Approximates e^-x without calling exp; it stays within (0, 1] for a non-negative time step.
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // The result landed past the target, so it snaps there and the velocity becomes 0.
  if ((originalTo - current > 0.f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.f;
  }
  return output;
}

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // default mode: half to even

float RoundHalfEven(float v, int digits) {
  // Decided on the decimal text (three guard digits) so that 81.025f rounds the way it reads.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits + 3, std::fabs(static_cast<double>(v)));
  std::string s(buf);
  size_t dot = s.find('.');
  std::string kept = s.substr(0, dot) + s.substr(dot + 1, digits);
  std::string tail = s.substr(dot + 1 + digits);
  long long n = std::stoll(kept);
  // The tail has exactly three digits, so comparing text orders it like numbers. 81.025f to 2
  // digits prints 81.02500: kept 8102, tail 500, and 8102 is even, so it stays 81.02.
  if (tail > "500" || (tail == "500" && (n % 2) == 1)) ++n;
  double r = static_cast<double>(n) / std::pow(10.0, digits);
  return static_cast<float>(v < 0 ? -r : r);
}
}  // namespace Mathf

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
          Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
          Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

}  // namespace engine
