#pragma once
// The hurt box of an enemy (on the "Enemy" layer): the hero's hit boxes read the enemy's health
// component from it.
#include "engine/core/GameObject.h"

namespace game {

class HeathEnemy;

class ReciveAttack : public engine::Behaviour {
 public:
  /// The health component on the enemy's root.
  engine::Ref<HeathEnemy> heathEnemy;
};

}  // namespace game
