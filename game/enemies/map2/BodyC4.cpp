#include "game/enemies/map2/BodyC4.h"

#include "game/enemies/map2/EnemyC4.h"

namespace game {

void BodyC4::CompleteState() {
  countAttack += 1;
  // With completeEvery at 3, calls one and two only count; the third resets and completes.
  if (countAttack < completeEvery) return;
  countAttack = 0;
  if (enemyC4) enemyC4->CompleteState();
}

void BodyC4::Set_Bullet() {
  if (enemyC4) enemyC4->Set_Bullet();
}

}  // namespace game
