/*
 * Passes the calls of the mini-boss's clips to its enemy and to MusicManager, testing each link
 * first, so a body with no enemy still switches its guns and plays its sounds.
 */
#include "game/enemies/map2/BodyC9.h"

#include "game/battle/BattleRefs.h"
#include "game/enemies/map2/EnemyC9.h"
#include "game/services/MusicManager.h"

namespace game {

void BodyC9::CompleteState() {
  if (enemyC9) enemyC9->CompleteState();
}

void BodyC9::Enb_Bullet_1() {
  if (enemyC9) enemyC9->C9_LienThanh(true);
  SetShown(obj_Bullet1, true);
  SetShown(obj_Bullet2, true);
}

void BodyC9::Dis_Bullet_1() {
  if (enemyC9) enemyC9->C9_LienThanh(false);
  SetShown(obj_Bullet1, false);
  SetShown(obj_Bullet2, false);
}

// The names cross over: this one calls Set_Bullet_Tail on the enemy, while Set_Bullet_Atk5 calls
// the enemy's own Set_Bullet.
void BodyC9::Set_Bullet() {
  if (MusicManager::Instance) MusicManager::Instance->A5_atk();
  if (enemyC9) enemyC9->Set_Bullet_Tail();
}

void BodyC9::Set_Bullet_Atk5() {
  if (MusicManager::Instance) MusicManager::Instance->A5_atk();
  if (enemyC9) enemyC9->Set_Bullet();
}

void BodyC9::Walk() {
  if (MusicManager::Instance) MusicManager::Instance->C9_DiChuyen();
}

}  // namespace game
