#pragma once
// A floating damage number.
#include "game/battle/BattleRefs.h"
#include "game/battle/results/UnitParent.h"

namespace game {

class NumberTextController : public UnitParent {
 public:
  TextRef numberText;
  /// Sets the text and its colour.
  void Display(const std::string& text, engine::Color color) override;
};

}  // namespace game
