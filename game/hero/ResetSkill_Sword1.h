#pragma once
// The first sword skill's slash: each showing switches its parts on.
#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class ResetSkill_Sword1 : public engine::Behaviour {
 public:
  ObjRef enb1, enb2, enb3, enb4, enb5;

  void OnEnable() override {
    for (const ObjRef* part : {&enb1, &enb2, &enb3, &enb4, &enb5}) SetShown(*part, true);
  }
};

}  // namespace game
