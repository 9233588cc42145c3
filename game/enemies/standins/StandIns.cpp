#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/standins/HeathCanvas.h"
#include "game/enemies/standins/HeathPlayer.h"
#include "game/enemies/standins/HeroLink.h"

namespace game {

engine::GameObject* HeroLink::MakeAnchor(engine::GameObject& hero, const char* name, float x) {
  engine::GameObject* anchor = hero.world().CreateObject(name, &hero);
  anchor->transform().SetLocalPosition({x, 0, 0});
  return anchor;
}

#if !__has_include("game/hero/HeathPlayer.h")
void HeathPlayer::SetHeath(float dmg, HeathEnemy* heathEnemy, bool isPhanHoi, bool isTuXa) {
  hits.push_back({dmg, heathEnemy, isPhanHoi, isTuXa});
  heath -= dmg;
}
#endif

#if !__has_include("game/battle/HeathCanvas.h")
void HeathCanvas::SetHeath() {
  if (isDie) return;
  // Each change restarts the count: a second hit at 0.8 s keeps the bar up until about 1.8 s.
  timerCountHeath = 0;
  isCanvasHeath = true;
  if (objCanvasHeath) objCanvasHeath->SetActive(true);
}

void HeathCanvas::SetDisHeath() {
  isDie = true;
  isCanvasHeath = false;
  if (objCanvasHeath) objCanvasHeath->SetActive(false);
}

void HeathCanvas::OnUpdate() {
  if (!isCanvasHeath) return;
  timerCountHeath += engine::Time::deltaTime();
  if (timerCountHeath > timerDelayHeath) {
    timerCountHeath = 0;
    isCanvasHeath = false;
    if (objCanvasHeath) objCanvasHeath->SetActive(false);
  }
}

// Lifts the block that SetDisHeath put on SetHeath, so a reused enemy shows its bar again.
void HeathCanvas::OnDisable() { isDie = false; }
#endif

}  // namespace game
