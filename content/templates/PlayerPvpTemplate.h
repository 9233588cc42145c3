#pragma once
// The PvP opponent's template "Prefab/Player2" and its animation sets.

namespace engine {
class World;
}  // namespace engine

namespace game {
class GameController;
}  // namespace game

namespace content {

/// Registers the opponent's five animation controllers (content/anim/enemy_ai_*.json) once per run.
void LoadOpponentAnimation();

/// Builds the builder of "Prefab/Player2" into the world (the registrar "11-opponent" does this).
void RegisterOpponentTemplate(engine::World& world);

/// Hands the battle's control hub the opponent's animation sets and the effect it holds for it (the
/// hammer's quake).
void BuildOpponentWorldEffects(engine::World& world, game::GameController& controller);

}  // namespace content
