/*
 * Hands the clip's CompleteState to EnemyA4, or drops it when unlinked.
 */
#include "game/enemies/map1/BodyA4.h"

#include "game/enemies/map1/EnemyA4.h"

namespace game {

void BodyA4::CompleteState() {
  if (enemyA4) enemyA4->CompleteState();
}

}  // namespace game
