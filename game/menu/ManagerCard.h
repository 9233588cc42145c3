#pragma once
// The card box panel. While a card turns or is open the panel cannot be closed.
#include "engine/core/GameObject.h"

namespace game {

class ManagerCard : public engine::Behaviour {
 public:
  /// A card is turning or open.
  bool isCardRotating = false;
};

}  // namespace game
