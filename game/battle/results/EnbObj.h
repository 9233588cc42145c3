#pragma once
// Shows its first child `time` seconds after each showing of its object.
#include "engine/core/GameObject.h"

namespace game {

class EnbObj : public engine::Behaviour {
 public:
  float time = 1;

  void OnEnable() override;
  void Enb_Obj();

  ENGINE_METHODS(EnbObj, Behaviour, ENGINE_METHOD(Enb_Obj))
};

}  // namespace game
