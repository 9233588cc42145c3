#pragma once
// The pooled templates of the map-2 flying shooters EnemyC4 and EnemyC7 and their animation
// controllers.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controllers "EnemyC4" and "EnemyC7" (content/anim/enemy_c4.json, enemy_c7.json) and
/// registers the templates that the pool copies for the tags "EnemyC4" and "EnemyC7".
void RegisterEnemyC4(engine::World& world);
void RegisterEnemyC7(engine::World& world);

/// Fill a template root with the shooter's parts. Need the controller registered.
void BuildEnemyC4(engine::GameObject& root);
void BuildEnemyC7(engine::GameObject& root);

}  // namespace content
