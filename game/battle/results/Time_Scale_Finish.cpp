/*
 * Passes the stop flag to managerStateEnemy, or does nothing when that reference is empty.
 */
#include "game/battle/results/Time_Scale_Finish.h"

#include "game/enemies/common/ManagerStateEnemy.h"

namespace game {

void Time_Scale_Finish::Set_Time_Scale(bool stop) {
  if (managerStateEnemy) managerStateEnemy->Time_Scale(stop);
}

}  // namespace game
