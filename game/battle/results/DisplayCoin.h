#pragma once
// A floating coin gain ("+" and the amount); it keeps its own colour.
#include "game/battle/BattleRefs.h"
#include "game/battle/results/UnitParent.h"

namespace game {

class DisplayCoin : public UnitParent {
 public:
  TextRef txtDisplayCoin;
  /// Sets the text; the colour is ignored.
  void Display(const std::string& text, engine::Color color) override;
};

}  // namespace game
