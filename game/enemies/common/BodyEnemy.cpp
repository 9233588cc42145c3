/*
 * Looks up the health component in the parents unless one was set, and relays clip events to it
 * and to the switched objects.
 */
#include "game/enemies/common/BodyEnemy.h"

#include "game/enemies/common/HeathEnemy.h"

namespace game {

void BodyEnemy::OnCreate() {
  if (!heathEnemy) heathEnemy = gameObject().GetComponentInParent<HeathEnemy>();
}

void BodyEnemy::DisObj() {
  Show(obj1, false);
  Show(obj2, false);
  Show(obj3, false);
  Show(obj4, false);
}

void BodyEnemy::Dis_Anim() {
  if (heathEnemy) heathEnemy->Dis_Anim();
}

}  // namespace game
