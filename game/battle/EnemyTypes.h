#pragma once
// The enemy classes of every pool tag, as the battle's spawners, the revive offer and the shared enemy
// components call them: the built ones from game/enemies/, the others from their stand-ins.
#include "game/enemies/map1/EnemyA1.h"
#include "game/enemies/map1/EnemyA2.h"
#include "game/enemies/map1/EnemyA3.h"
#include "game/enemies/map1/EnemyA4.h"
#include "game/enemies/map1/EnemyA5.h"
#include "game/enemies/map1/EnemyA6.h"
#include "game/enemies/map2/EnemyC1.h"
#include "game/enemies/map3/Enemy_e1.h"
#include "game/enemies/map3/Enemy_e11.h"
#include "game/enemies/map3/Enemy_e2.h"
#include "game/enemies/map3/Enemy_e3.h"
#include "game/enemies/map3/Enemy_e4.h"
#include "game/enemies/map3/Enemy_e5.h"

#include "game/battle/standins/StandInEnemies.h"
