#pragma once
// The pooled template of EnemyA8, the map-1 knife thrower.
#include "engine/core/World.h"

namespace content {

void RegisterEnemyA8(engine::World& world);

}  // namespace content
