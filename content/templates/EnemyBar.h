#pragma once
// The small health bar over an enemy, shared by every enemy template: a HeathCanvas that shows the
// bar for a moment after each change of health, and the bar itself, a world renderer whose filled
// image is the enemy's `igHeath` (so the damage intake sets how full it is).
#include "engine/core/GameObject.h"

namespace game {
class HeathEnemy;
}

namespace content {

/// Adds "HeathCanvas" with its hidden "Bar" to `root` at height `top` and wires `heath` to both.
void AddEnemyHealthBar(engine::GameObject& root, game::HeathEnemy& heath, float top = 2.3f);

}  // namespace content
