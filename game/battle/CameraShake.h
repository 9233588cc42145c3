#pragma once
// The camera-shake effect: it sets the view offset of the camera on its object, which the view adds
// to the camera's position; the camera's own position (which the travel and the strips read) never
// moves.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class CameraShake : public engine::Behaviour {
 public:
  /// The shaker on the main camera, or nullptr.
  static CameraShake* OnMainCamera();

  /// One shake: `magnitude` sets the strength (a hundredth of a unit per point), `roughness` the
  /// jitter frequency, and the strength rises over `fadeIn` seconds and falls over `fadeOut` seconds.
  void ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
  /// The offset of this frame (zero when no shake runs).
  engine::Vec3 offset() const { return offset_; }
  bool shaking() const { return !shakes_.empty(); }
  void OnUpdate() override;

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut;
    float age = 0;
    float seed = 0;
  };
  std::vector<Shake> shakes_;
  engine::Vec3 offset_;
  float seedCounter_ = 0;
};

}  // namespace game
