#pragma once
// The boost countdown widget as the battle canvas starts it. Stand-in until the battle's timers land
// in game/battle/results/; then this header forwards to them.
#if __has_include("game/battle/results/TimeX2.h")
#include "game/battle/results/TimeX2.h"
#else
#include "engine/core/GameObject.h"

namespace game {

class TimeX2 : public engine::Behaviour {
 public:
  int timeAmountSec = 0;  ///< stand-in only: the seconds it was started with
  int typeTime = 0;     ///< 1 "X2Coin", 2 "X2Exp", 3 "Mang_VoCung"
  void Set_Begine(int amount, int type) {
    timeAmountSec = amount;
    typeTime = type;
  }
};

}  // namespace game
#endif
