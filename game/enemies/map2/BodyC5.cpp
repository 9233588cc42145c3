/*
 * Turns the two shot events of the clips into calls on EnemyC5, each preceded by the same sound.
 */
#include "game/enemies/map2/BodyC5.h"

#include "game/enemies/map2/EnemyC5.h"
#include "game/services/MusicManager.h"

namespace game {

void BodyC5::Set_Bullet() {
  if (MusicManager::Instance) MusicManager::Instance->A5_atk();
  if (enemyC5) enemyC5->Set_Bullet();
}

void BodyC5::Set_Bullet_Tail() {
  if (MusicManager::Instance) MusicManager::Instance->A5_atk();
  if (enemyC5) enemyC5->Set_Bullet_Tail();
}

}  // namespace game
