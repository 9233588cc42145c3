/*
 * Passes clip events on to EnemyA5; the shot's sound has its own check, so it plays even with no
 * enemy linked.
 */
#include "game/enemies/map1/BodyA5.h"

#include "game/enemies/map1/EnemyA5.h"
#include "game/services/MusicManager.h"

namespace game {

void BodyA5::SetKnife() {
  if (MusicManager::Instance) MusicManager::Instance->A5_atk();
  if (enemyA5) enemyA5->SetKnife();
}

void BodyA5::ThayDan_Xong() {
  if (enemyA5) enemyA5->Set_ThayDan_Xong();
}

void BodyA5::End_Xuat_Hien() {
  if (enemyA5) enemyA5->End_XuatHien();
}

}  // namespace game
