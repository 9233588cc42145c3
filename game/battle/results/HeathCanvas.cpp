/*
 * Runs the bar on two flags: `isCanvasHeath` lets the frame timer count, and `isDie` refuses new
 * showings until the object is disabled.
 */
#include "game/battle/results/HeathCanvas.h"

#include "engine/core/Time.h"

namespace game {

void HeathCanvas::SetHeath() {
  if (isDie) return;
  // A further change restarts the count, so the bar hides after one full delay without changes.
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
