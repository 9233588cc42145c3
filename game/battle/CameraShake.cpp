/*
 * Sums the running shakes into one view offset each frame. ShakeOnce only queues a shake; OnUpdate
 * ages it, adds its jitter and drops it once both fades are over. With no shake left, the sum is
 * zero and the view returns to rest.
 */
#include "game/battle/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/battle/MainCamera.h"

namespace game {

CameraShake* CameraShake::OnMainCamera() {
  engine::GameObject* cam = FindMainCamera();
  return cam ? cam->GetComponent<CameraShake>() : nullptr;
}

void CameraShake::ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
  // A new seed for each shake shifts its sines, so overlapping shakes do not move in step.
  seedCounter_ += 7.31f;
  shakes_.push_back({magnitude, roughness, std::max(0.f, fadeIn), std::max(0.f, fadeOut), 0, seedCounter_});
}

void CameraShake::OnUpdate() {
  float dt = engine::Time::deltaTime();
  engine::Vec3 sum;
  for (Shake& s : shakes_) {
    s.age += dt;
    float envelope;
    // With fades of 0.5 and 2 seconds, age 0.25 gives 0.25 / 0.5 = 0.5 and age 1.5 gives 1 - 1 / 2
    // = 0.5.
    if (s.age < s.fadeIn) {
      envelope = s.fadeIn > 0 ? s.age / s.fadeIn : 1;
    } else {
      float out = s.age - s.fadeIn;
      envelope = s.fadeOut > 0 ? 1 - out / s.fadeOut : 0;
    }
    envelope = engine::Mathf::Clamp01(envelope);
    // Smooth jitter: two incommensurate sines per axis, scaled by the roughness.
    float t = s.age * s.roughness;
    float x = std::sin(t * 6.1f + s.seed) * 0.6f + std::sin(t * 9.7f + s.seed * 1.3f) * 0.4f;
    float y = std::sin(t * 7.3f + s.seed * 0.7f) * 0.6f + std::sin(t * 11.9f + s.seed * 2.1f) * 0.4f;
    float strength = s.magnitude * 0.01f * envelope;
    sum += engine::Vec3{x * strength, y * strength, 0};
  }
  std::erase_if(shakes_, [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; });
  offset_ = sum;
  if (auto* cam = GetComponent<engine::Camera>()) cam->viewOffset = offset_;
}

}  // namespace game
