#pragma once
// A hit box of the hero (tag "BoxPlayerAttack"): switched on by a clip event, it strikes each enemy
// it touches once per swing, through the enemy's health.
#include "engine/core/GameObject.h"

namespace game {

class TriggerAttackPlayer : public engine::Behaviour {
 public:
  int indexTypeAttack = 0;  ///< set on the template; not read
  /// 0 a combo or air box (hits only in front of the hero), 1 or 2 a skill's box (hits all around).
  int indexSkill = 0;

  /// Switching a box on starts a fresh hit list for all of the hero's boxes.
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
