#pragma once
// Stand-ins for the parts of enemy shots that the battle's effect rings configure, until their
// enemies are built: each holds only the damage the ring sets.
#include "engine/core/GameObject.h"

namespace game {

/// The map-1 bomb: its burst's damage.
class Boom : public engine::Behaviour {
 public:
  float dmg = 0;
};

}  // namespace game
