/*
 * Passes text and colour to the base, then sets the text alone on its own label.
 */
#include "game/battle/results/DisplayCoin.h"

namespace game {

void DisplayCoin::Display(const std::string& text, engine::Color color) {
  UnitParent::Display(text, color);
  SetLabel(txtDisplayCoin, text);
}

}  // namespace game
