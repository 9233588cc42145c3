#pragma once
// Stand-ins for the parts of enemy shots that the battle's effect rings configure, until their
// enemies are built: each holds only the damage the ring sets.
#include "engine/core/GameObject.h"

namespace game {

/// The hit box of a map-2 tail shot: the damage it deals to the hero.
class Trigger_Bullet_C5 : public engine::Behaviour {
 public:
  float dmg = 0;
};

}  // namespace game
