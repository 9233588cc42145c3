#pragma once
// Holds a list of button objects; nothing reads it.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class SelectBtn : public engine::Behaviour {
 public:
  std::vector<ObjRef> objBtn;
};

}  // namespace game
