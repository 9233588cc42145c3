/*
 * Passes the throw and end-of-state events to EnemyA7, ignoring them when unlinked.
 */
#include "game/enemies/map1/BodyA7.h"

#include "game/enemies/map1/EnemyA7.h"

namespace game {

void BodyA7::SetBoom() {
  if (enemyA7) enemyA7->SetBoom();
}

void BodyA7::CompleteState() {
  if (enemyA7) enemyA7->CompleteState();
}

}  // namespace game
