#pragma once
// The base of a floating-text unit (a damage number, a coin gain): a pooled object that shows a text
// in a colour. Its template hides it again when its show is over.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Color.h"

namespace game {

class UnitParent : public engine::Behaviour {
 public:
  /// Puts `text` in `color` on the unit; the base shows nothing.
  virtual void Display(const std::string& text, engine::Color color) {}
};

}  // namespace game
