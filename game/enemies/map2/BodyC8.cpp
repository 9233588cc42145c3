/*
 * Passes the end of a state and of the charge to EnemyC8.
 */
#include "game/enemies/map2/BodyC8.h"

#include "game/enemies/map2/EnemyC8.h"

namespace game {

void BodyC8::CompleteState() {
  if (enemyC8) enemyC8->CompleteState();
}

void BodyC8::End_Hulk() {
  if (enemyC8) enemyC8->End_Hulk();
}

}  // namespace game
