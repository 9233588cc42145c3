/*
 * Hands the clip's CompleteState to EnemyA1, or drops it when unlinked.
 */
#include "game/enemies/map1/BodyA1.h"

#include "game/enemies/map1/EnemyA1.h"

namespace game {

void BodyA1::CompleteState() {
  if (enemyA1) enemyA1->CompleteState();
}

}  // namespace game
