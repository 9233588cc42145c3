/*
 * Relays clip events from the body, and from the leap's copies, to the one EnemyC6 that owns them.
 */
#include "game/enemies/map2/BodyC6.h"

#include "game/battle/BattleRefs.h"
#include "game/enemies/map2/EnemyC6.h"

namespace game {

void BodyC6::CompleteState() {
  if (enemyC6) enemyC6->CompleteState();
}

void BodyC6::XuatHien() {
  if (enemyC6) enemyC6->End_XuatHien();
}

EnemyC6* BodyC6_2::Enemy() {
  if (enemyC6) return enemyC6.get();
  engine::Transform* t = &transform();
  // Climbs to the third ancestor; a shorter hierarchy gives nullptr, and the callers then do
  // nothing.
  for (int i = 0; i < 3 && t; ++i) t = t->parent();
  return t ? t->gameObject().GetComponent<EnemyC6>() : nullptr;
}

void BodyC6_2::Enb1() {
  if (EnemyC6* e = Enemy()) SetShown(e->box_Atk4, true);
}

void BodyC6_2::Dis1() {
  if (EnemyC6* e = Enemy()) SetShown(e->box_Atk4, false);
}

void BodyC6_2::CompleteState() {
  if (EnemyC6* e = Enemy()) e->Xuat_Hien_Atk_Jump();
}

}  // namespace game
