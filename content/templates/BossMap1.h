#pragma once
// The pooled template of BossMap1, the map-1 boss, and the template of its gun's bullet.
#include "engine/core/World.h"

namespace content {

void RegisterBossMap1(engine::World& world);

}  // namespace content
