#pragma once
// The battle scene "GamePlay" and the loading scenes "FadeMenu" and "FadeGamePlay".
#include <string>

#include "game/data/GameData.h"

namespace engine {
class World;
}

namespace game {
class ManagerCanvas;
}

namespace content {

/// The balance data of content/data/, loaded once per run; empty (with an error logged) when the
/// folder cannot be read.
const game::GameData& BattleGameData();

/// Builds the battle scene from `data`: the camera with the area anchors and spawn points, the wave
/// director with its spawn holder, the tag pool, the battle maths with its rings, coins and labels,
/// the backgrounds, and the battle canvas with its HUD. Call inside a scene build.
void BuildGamePlay(engine::World& world, const game::GameData& data);

/// Gives the battle canvas the enemies' tables of `data` (DA1 .. DE11).
void SetEnemyTables(game::ManagerCanvas& canvas, const game::GameData& data);

/// The template names of the pooled objects: "Pool/" followed by the pool tag.
std::string PoolTemplate(const std::string& tag);

/// The x of the anchor of area `area` (1..4) in the battle scene.
float AreaAnchorX(int area);

/// The y of the battle ground's top: the fighters stand on it, and every point of the scene that
/// stands on the ground (anchors, spawn points, targets, the ground marker) is placed from it.
float GroundTop();

}  // namespace content
