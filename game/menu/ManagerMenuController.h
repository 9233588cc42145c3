#pragma once
// A keep-first marker of the menu scene: a copy created while another lives removes its object.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class ManagerMenuController : public engine::Behaviour {
 public:
  static inline engine::Ref<ManagerMenuController> Instance;
  void OnCreate() override;
};

}  // namespace game
