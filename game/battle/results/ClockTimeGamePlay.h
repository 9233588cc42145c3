#pragma once
// The battle clock: minutes and seconds of the fight from 00:00, counted in game time (frozen at time
// scale 0) and stopped for good when the results begin.
#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class ClockTimeGamePlay : public engine::Behaviour {
 public:
  /// The clock of the running battle; set when created, never cleared.
  static inline engine::Ref<ClockTimeGamePlay> clockTimeGamePlay;

  float timeCount = 0;
  float timeDelay = 1;  ///< game seconds per clock second
  bool isPause = false;
  TextRef textClockSec, textClockMinus;
  int amountSec = 0, amountMinus = 0;

  void OnCreate() override;
  void OnUpdate() override;
  /// The fight time in whole seconds.
  int SecGame() const { return amountSec + 60 * amountMinus; }
};

}  // namespace game
