#pragma once
// A damaging box or effect of the PvP opponent: a contact with the hero's body takes the opponent's
// damage from the hero's health.
#include <cstdint>

#include "engine/core/GameObject.h"

namespace game {

class TriggerPvP : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // The hero's body has two colliders: a box touching both in one frame strikes once.
  uint64_t lastHitFrame_ = 0;
  const engine::GameObject* lastHitRoot_ = nullptr;
};

}  // namespace game
