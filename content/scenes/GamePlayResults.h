#pragma once
// The battle scene's result screens: the revive offer, the win panel with its reward rows and the
// survival summary, the loss panel with its tutorial, the rating popup, the input blocker, and the
// battle clock and the stones prepared for the fight.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class ManagerCanvas;
}

namespace content {

/// Builds the screens under the canvas root `root` (centred coordinates) and the clock under `hud`.
void BuildResultScreens(engine::World& w, game::ManagerCanvas& canvas, engine::GameObject* root,
                        engine::GameObject* hud);

/// The survival board: its backend component, the live rank widget under `hud` and the rank panel's
/// rows in the result's board panel.
void BuildSurvivalBoard(engine::World& w, game::ManagerCanvas& canvas, engine::GameObject* hud);

/// The holder of the stones each fight prepares, and the three stones the map-1 boss drops.
void BuildStones(engine::World& w, game::ManagerCanvas& canvas);

}  // namespace content
