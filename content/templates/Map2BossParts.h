#pragma once
// What the templates of the map-2 mini-boss and boss add to the shared enemy parts: the root's body
// for the timed jump with its launcher, and a larger figure.
#include "engine/core/GameObject.h"

namespace game {
class Map2Boss;
}

namespace content {

/// The root's body of a map-2 boss: kinematic on the ground, thrown by its launcher (off until a
/// jump) with twice the world's gravity.
void AddJumpBody(engine::GameObject& root, game::Map2Boss& boss);

/// Makes the body's look and the hurt box `scale` times the common size.
void Enlarge(engine::GameObject& root, engine::GameObject& body, float scale);

}  // namespace content
