/*
 * Forwards clip events to EnemyC1; the shot's sound plays even when no enemy is linked.
 */
#include "game/enemies/map2/BodyC1.h"

#include "game/enemies/map2/EnemyC1.h"
#include "game/services/MusicManager.h"

namespace game {

void BodyC1::CompleteState() {
  if (enemyC1) enemyC1->CompleteState();
}

void BodyC1::Set_Bullet() {
  if (MusicManager::Instance) MusicManager::Instance->A5_atk();
  if (enemyC1) enemyC1->Set_Bullet();
}

}  // namespace game
