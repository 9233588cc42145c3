/*
 * Hands the clips' end-of-state event to the linked EnemyC3.
 */
#include "game/enemies/map2/BodyC3.h"

#include "game/enemies/map2/EnemyC3.h"

namespace game {

void BodyC3::CompleteState() {
  if (enemyC3) enemyC3->CompleteState();
}

}  // namespace game
