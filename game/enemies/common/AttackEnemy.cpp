/*
 * Each time the object is enabled, asks the dispatcher for one attack; with no dispatcher found,
 * nothing happens.
 */
#include "game/enemies/common/AttackEnemy.h"

#include "game/enemies/common/ManagerStateEnemy.h"

namespace game {

void AttackEnemy::OnCreate() {
  if (!managerStateEnemy) managerStateEnemy = gameObject().GetComponentInParent<ManagerStateEnemy>();
}

void AttackEnemy::OnEnable() {
  if (managerStateEnemy) managerStateEnemy->SetAnimAttack();
}

}  // namespace game
