#pragma once
// The finisher's view around the hero: after every physics step it lists the enemies within its
// radius that the wave director marked finishable.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class FieldOfView : public engine::Behaviour {
 public:
  float viewRadius = 6;
  float viewAngel = 360;  ///< not read
  int targetMask = 0;     ///< layers scanned
  int obstacleMask = 0;   ///< not read
  /// The finishable enemies' roots found by the last scan.
  std::vector<engine::Ref<engine::GameObject>> visibelTarget;

  /// Rebuilds visibelTarget from the colliders in reach.
  void FindVisibalTarget();
  /// The direction (sin a, 0, cos a) of angle a in degrees, plus the object's rotation unless global.
  engine::Vec3 DirFromAngel(float angelInDegree, bool angdelInGlobal) const;
  /// Scans at every fixed step, on the positions the previous physics step left (the list therefore
  /// always holds the result of the last physics step, and stands still at time scale 0).
  void OnFixedUpdate() override { FindVisibalTarget(); }

 private:
  std::vector<engine::Collider*> inReach_;  // scratch of the scan, kept so that it stays allocated
};

}  // namespace game
