#pragma once
// The combo label of the battle HUD: its animation hides it at its end.
#include "engine/core/GameObject.h"

namespace game {

class Combo : public engine::Behaviour {
 public:
  /// Raised by the label's animation: hides the label's object.
  void SetComboDis() { gameObject().SetActive(false); }
  ENGINE_METHODS(Combo, Behaviour, ENGINE_METHOD(SetComboDis))
};

}  // namespace game
