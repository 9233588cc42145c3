#pragma once
// Hides its object `time` seconds after each showing; on a hero skill effect (`isSkill`) it also ends
// the hero's skill state.
#include "engine/core/GameObject.h"

namespace game {

class DisObj : public engine::Behaviour {
 public:
  float time = 1;
  bool isSkill = false;

  void OnEnable() override;
  void DelayDis();

  ENGINE_METHODS(DisObj, Behaviour, ENGINE_METHOD(DelayDis))
};

}  // namespace game
