#pragma once
// An enemy hit box: a trigger on a child object that the enemy's clips switch on for a swing. Each
// time it is switched on it is armed, and the first contact with the hero's body then hurts the hero
// once.
#include "engine/core/GameObject.h"

namespace game {

class HeathEnemy;

class TriggerAttackEnemy : public engine::Behaviour {
 public:
  /// The owning enemy's health, passed to the hero as the attacker (for its reflection); none on
  /// explosions.
  engine::Ref<HeathEnemy> heathEnemy;
  bool isAttacking = false;
  /// The map-1 mini-boss's saw: a hit heals the raging mini-boss.
  bool isCuaMiniBoss1 = false;
  /// Damage of one hit; written by the enemy's SetAtk from its data row.
  float dmg = 0;
  /// The hit counts as ranged for the hero's damage intake.
  bool isTuXa = false;
  /// A box of the map-2 mini-boss: a hit advances its step.
  bool isC9 = false;

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// Switches the box's own object off.
  void DisAtk();
};

}  // namespace game
