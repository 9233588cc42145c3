/*
 * Passes clip events on to EnemyC10 and extends the common box switch-off to its four additional
 * objects.
 */
#include "game/enemies/map2/BodyC10.h"

#include "game/enemies/map2/EnemyC10.h"
#include "game/services/MusicManager.h"

namespace game {

void BodyC10::CompleteState() {
  if (enemyC10) enemyC10->CompleteState();
}

void BodyC10::DisObj() {
  BodyEnemy::DisObj();
  for (const auto* o : {&obj5, &obj6, &obj7, &obj8}) Show(*o, false);
}

void BodyC10::Walk() {
  if (MusicManager::Instance) MusicManager::Instance->C10_DiChuyen();
}

}  // namespace game
