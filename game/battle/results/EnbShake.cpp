/*
 * Forwards each enable to the canvas's camera shake, or does nothing without a canvas.
 */
#include "game/battle/results/EnbShake.h"

#include "game/battle/ManagerCanvas.h"

namespace game {

void EnbShake::OnEnable() {
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Camera_Shake();
}

}  // namespace game
