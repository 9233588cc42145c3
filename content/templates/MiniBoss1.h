#pragma once
// The pooled template of MiniBoss1, the map-1 mini-boss.
#include "engine/core/World.h"

namespace content {

void RegisterMiniBoss1(engine::World& world);

}  // namespace content
