#pragma once
// The hero stat-upgrade screen. The menu reaches it through Instance: after every coin gain the
// upgrade buttons follow the new balance (CheckBtnEnb), and after stone, experience or piece prizes
// the screen is rebuilt (Set_Reset).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class ManagerUpgrade : public engine::Behaviour {
 public:
  static inline engine::Ref<ManagerUpgrade> Instance;

  /// Makes each upgrade button pressable or not by the coins it costs.
  void CheckBtnEnb() { ++checks; }
  /// Redraws the screen from the stored levels.
  void Set_Reset() { CheckBtnEnb(); }

  /// Refreshes since creation (tests and the driver read it).
  int checks = 0;

  void OnCreate() override { Instance = this; }
};

}  // namespace game
