#pragma once
// The seven-day gift panel (its object is the panel). The menu start marks the days already claimed
// and the day that can be claimed now.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class DaillyGift : public engine::Behaviour {
 public:
  /// Per gift day 1..7 (index day - 1): the "claim" look and the "claimed" mask.
  std::array<engine::Ref<engine::GameObject>, 7> imgReceive;
  std::array<engine::Ref<engine::GameObject>, 7> maskClaim;
};

}  // namespace game
