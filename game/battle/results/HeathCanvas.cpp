// Built once game/battle/HeathCanvas.h forwards the enemies to this class (until then the enemy
// framework's own stand-in of the bar is the one in the program).
#if __has_include("game/battle/HeathCanvas.h")
#include "game/battle/results/HeathCanvas.h"

#include "engine/core/Time.h"

namespace game {

void HeathCanvas::SetHeath() {
  if (isDie) return;
  timerCountHeath = 0;
  isCanvasHeath = true;
  SetShown(objCanvasHeath, true);
}

void HeathCanvas::SetDisHeath() {
  isDie = true;
  isCanvasHeath = false;
  SetShown(objCanvasHeath, false);
}

void HeathCanvas::OnUpdate() {
  if (!isCanvasHeath) return;
  timerCountHeath += engine::Time::deltaTime();
  if (timerCountHeath > timerDelayHeath) {
    timerCountHeath = 0;
    isCanvasHeath = false;
    SetShown(objCanvasHeath, false);
  }
}

void HeathCanvas::OnDisable() { isDie = false; }

}  // namespace game
#endif
