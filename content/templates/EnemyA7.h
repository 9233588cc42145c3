#pragma once
// The pooled template of EnemyA7, the map-1 bomb thrower.
#include "engine/core/World.h"

namespace content {

void RegisterEnemyA7(engine::World& world);

}  // namespace content
