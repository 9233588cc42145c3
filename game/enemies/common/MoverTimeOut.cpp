/*
 * Counts game time up to the set delay, then clears the flag.
 */
#include "game/enemies/common/MoverTimeOut.h"

#include "engine/core/Time.h"

namespace game {

void MoverTimeOut::Clock() {
  timerCount += engine::Time::deltaTime();
  if (timerCount > timerDekay) {
    timerCount = 0;
    isTimeOut = false;
  }
}

}  // namespace game
