#pragma once
// An 8-second radial clock: the ring fills and the hand turns clockwise once, then it stays full and
// still for the rest of the object's life.
#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class Clock : public engine::Behaviour {
 public:
  ImageRef bar;          ///< the ring (fill 0..1)
  ObjRef button;         ///< the hand
  float heathValue = 0;  ///< elapsed seconds
  float amount = 0;      ///< fill fraction
  float buttonAngel = 0;
  bool runClock = false;                  ///< finished
  ObjRef panelBuyItem, playerObj, akObj;  ///< not read

  void OnUpdate() override;
};

}  // namespace game
