#pragma once
// Two small components of the battle scene: ManagerDesign, a scene singleton with no other
// behaviour, and ManagerState, with neither fields nor operations.
#include "engine/core/GameObject.h"

namespace game {

class ManagerDesign : public engine::Behaviour {
 public:
  static inline engine::Ref<ManagerDesign> Instance;
  void OnCreate() override { Instance = this; }
};

class ManagerState : public engine::Behaviour {};

}  // namespace game
