/*
 * Hands text and colour to the base, then puts both on its label when one is set.
 */
#include "game/battle/results/NumberTextController.h"

namespace game {

void NumberTextController::Display(const std::string& text, engine::Color color) {
  UnitParent::Display(text, color);
  if (!numberText) return;
  numberText->SetText(text);
  numberText->color = color;
}

}  // namespace game
