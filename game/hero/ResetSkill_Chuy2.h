#pragma once
// The second mace skill's effect: each showing switches its spent parts off, and its going ends the
// hero's skill state (the skill holds nothing else that would end it).
#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class ResetSkill_Chuy2 : public engine::Behaviour {
 public:
  ObjRef dis1, dis2, dis3;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
