/*
 * Hands the clip's CompleteState to EnemyA3, or drops it when unlinked.
 */
#include "game/enemies/map1/BodyA3.h"

#include "game/enemies/map1/EnemyA3.h"

namespace game {

void BodyA3::CompleteState() {
  if (enemyA3) enemyA3->CompleteState();
}

}  // namespace game
