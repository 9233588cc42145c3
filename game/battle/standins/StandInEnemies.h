#pragma once
// Stand-ins: the enemy types whose classes are not built yet, each played by the plain stand-in
// enemy (game/battle/standins/StandInEnemy.h), which can be hit and killed but does not attack. When
// a type's class is built, its entry here goes and game/battle/EnemyTypes.h includes the real header.
#include "game/battle/standins/StandInEnemy.h"

namespace game {


}  // namespace game
