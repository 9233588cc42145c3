/*
 * Relays clip events to EnemyC2 and adds the fifth box to the common switch-off.
 */
#include "game/enemies/map2/BodyC2.h"

#include "game/enemies/map2/EnemyC2.h"

namespace game {

void BodyC2::DisObj() {
  BodyEnemy::DisObj();
  Dis5();
}

void BodyC2::CompleteState() {
  if (enemyC2) enemyC2->CompleteState();
}

void BodyC2::Anim_Run() {
  if (enemyC2) enemyC2->Anim_Run();
}

}  // namespace game
