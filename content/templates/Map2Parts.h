#pragma once
// The parts that the templates of the map-2 walkers share: the parts of an animator-driven enemy
// (EnemyParts.h) with the dispatcher on map group 2, the map-2 approach mover
// (MoveTargetPlayer_Map2, off until the approach) and the anchor pair N2 / N1 on the body with its
// walking and running positions.
#include <string>

#include "content/templates/EnemyParts.h"

namespace game {
class EnemyMap2;
class MoveTargetPlayer_Map2;
}  // namespace game

namespace content {

struct Map2Parts : EnemyParts {
  game::MoveTargetPlayer_Map2* mover2 = nullptr;
};

/// Fills a template root for the map-2 enemy `enemy` (already on the root) of type `typeEnemy`,
/// tagged `tag`, with the body played by the controller `controller`.
Map2Parts BuildMap2Parts(engine::GameObject& root, game::EnemyMap2& enemy, const std::string& tag, int typeEnemy,
                         const std::string& controller, engine::RenderColor color);

}  // namespace content
