#pragma once
// Hides every object of `list` when its own object is hidden, wherever those objects sit.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class CheckDisObj : public engine::Behaviour {
 public:
  std::vector<ObjRef> list;
  void OnDisable() override {
    for (auto& obj : list) SetShown(obj, false);
  }
};

}  // namespace game
