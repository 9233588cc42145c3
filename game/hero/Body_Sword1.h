#pragma once
// The events of a sword skill effect's own clip: a camera shake, and the end of the hero's skill
// state.
#include "engine/core/GameObject.h"

namespace game {

class Body_Sword1 : public engine::Behaviour {
 public:
  /// The camera shakes once (magnitude 8, roughness 6, in over 0.02 s, out over 1 s).
  void Shake();
  void End_Skill();

  ENGINE_METHODS(Body_Sword1, Behaviour, ENGINE_METHOD(Shake), ENGINE_METHOD(End_Skill))
};

}  // namespace game
