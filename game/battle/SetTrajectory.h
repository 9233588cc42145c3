#pragma once
// The ballistic launch of the battle: one impulse that puts a body of mass 1 on a parabola through a
// target point (the map-1 bomb and the map-2 mini-boss's bombs use it).
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

/// The impulse that launches a body at `from` on an arc through `target` under the gravity that
/// `gravityScale` selects (40 at exactly 4, else 20): `arch` 0 takes the short flight, 1 the long
/// one (0.8 whenever the target is less than 4 units ahead). False when no arc is found at any of
/// the three trial speeds.
bool TrajectoryImpulse(engine::Vec2 from, engine::Vec2 target, float arch, float gravityScale,
                       engine::Vec2* impulse);

/// Applies that impulse to `body`; false, with the body untouched, when there is none. `force` is
/// not used.
bool SetTrajectory(engine::Rigidbody2D& body, engine::Vec2 target, float force, float arch);

}  // namespace game
