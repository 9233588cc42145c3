#pragma once
// Pulses a skill's hit box in PvP: every 0.2 s its collider goes off and on again, so a body that
// stays inside is struck again (the opponent counts one hit per contact). Outside PvP, or with its
// parent hidden when it is shown, it does nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/physics/Collider.h"

namespace game {

class ControlBoxSkill_PvP : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::BoxCollider2D> boxCollision;

  void OnEnable() override;

 private:
  engine::Sequence ControlBox();
};

}  // namespace game
