#pragma once
// Hides its object `timeOff` seconds after each showing (the object stays, so a pool can reuse it).
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace game {

class DestroyObject : public engine::Behaviour {
 public:
  float timeOff = 1;
  void OnEnable() override;

 private:
  engine::Sequence DellayOff();
};

}  // namespace game
