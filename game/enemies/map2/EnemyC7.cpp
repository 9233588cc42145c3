/*
 * Puts its own table and sounds into the shared shooter and resets its state at each showing.
 */
#include "game/enemies/map2/EnemyC7.h"

#include "game/battle/ManagerCanvas.h"
#include "game/services/MusicManager.h"

namespace game {

void EnemyC7::OnEnable() {
  EnemyC4::OnEnable();
  DataReset();
}

void EnemyC7::LoadTable(int indexLevel) {
  // Without a canvas the loader gets this empty list of rows.
  static const std::vector<DC7::Info> none;
  LoadStatsFrom(ManagerCanvas::Instance ? ManagerCanvas::Instance->dC7.Level : none, indexLevel);
}

void EnemyC7::PlayAttackSound() {
  if (MusicManager::Instance) MusicManager::Instance->C7_atk();
}

void EnemyC7::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->C7_die();
}

}  // namespace game
