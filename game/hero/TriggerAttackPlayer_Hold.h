#pragma once
// The hit of a lingering skill effect: while it is switched on, every enemy hurt box inside it is
// struck at every physics step unless the enemy is already in the hero's hit list, and every 0.3 s of
// game time it empties that list, so an enemy standing in the effect is struck again. It hits in
// every direction.
#include "engine/core/GameObject.h"

namespace game {

class TriggerAttackPlayer_Hold : public engine::Behaviour {
 public:
  int indexTypeAttack = 0;  ///< set on the template; not read
  int indexSkill = 1;       ///< the skill slot (1 or 2) whose bonus the enemy adds
  bool isTime = false;      ///< the re-hit timer runs
  float timerCount = 0;
  float timerDelay = 0.3f;  ///< seconds between two strikes of one enemy

  void OnEnable() override;
  void OnDisable() override { isTime = false; }
  void OnUpdate() override;
  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
