#pragma once
// The launcher of the map-2 bosses' jump, on the boss's root: each time it is enabled it makes the
// root's body dynamic and gives it the one impulse that puts it on an arc ending at `pointTaget`. The
// template leaves it disabled, so only the boss's own toggling launches; the boss switches it off
// again right after the launch, so that a later showing of the object launches nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class MoveBoomC9 : public engine::Behaviour {
 public:
  /// The root's body.
  engine::Ref<engine::Rigidbody2D> rb;
  /// Where the flight ends; written by the boss before each launch.
  engine::Vec2 pointTaget;
  /// The arc's shape between the flattest (0) and the steepest (1) solution.
  float arch = 0.4f;
  /// Whether the last launch found an arc (false: the body was left to fall where it was).
  bool launched = false;

  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace game
