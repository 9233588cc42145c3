#pragma once
// Hides `parent` when an animation event calls EventDisable (the end of a floating text's show).
#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class DisableObj : public engine::Behaviour {
 public:
  ObjRef parent;
  void EventDisable() { SetShown(parent, false); }

  ENGINE_METHODS(DisableObj, Behaviour, ENGINE_METHOD(EventDisable))
};

}  // namespace game
