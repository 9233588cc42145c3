/*
 * Passes the throw and end-of-state events to EnemyA8, ignoring them when unlinked.
 */
#include "game/enemies/map1/BodyA8.h"

#include "game/enemies/map1/EnemyA8.h"

namespace game {

void BodyA8::SetKnife() {
  if (enemyA8) enemyA8->SetKnife();
}

void BodyA8::CompleteState() {
  if (enemyA8) enemyA8->CompleteState();
}

}  // namespace game
