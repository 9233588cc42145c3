#pragma once
// Damage over time on the hero: about fifteen ticks of `dmg` in 1.5 s, each through the hero's damage
// operation, then the component's object hides itself.
#include "engine/core/GameObject.h"

namespace game {

class HeathPlayer;

class MinusHeathPlayer : public engine::Behaviour {
 public:
  float dmg = 5;  ///< damage of one tick (the level row's defence + 5, set at the first start)
  float timeDelayMinusDeafult = 0.1f;
  float timeCountMinus = 0;
  float timeDelayMinus = 0;
  float timeDelayMinusAmount = 1.5f;
  bool isMinus = false;
  engine::Ref<HeathPlayer> heathPlayer;

  void OnStart() override;
  void OnUpdate() override;
  void SetMinus();
};

}  // namespace game
