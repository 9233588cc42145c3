/*
 * Hands the clip's CompleteState to EnemyA2, or drops it when unlinked.
 */
#include "game/enemies/map1/BodyA2.h"

#include "game/enemies/map1/EnemyA2.h"

namespace game {

void BodyA2::CompleteState() {
  if (enemyA2) enemyA2->CompleteState();
}

}  // namespace game
