#pragma once
// The pooled template of EnemyC8, the map-2 charging fighter, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyC8" (content/anim/enemy_c8.json) and registers the template that
/// the pool copies for the tag "EnemyC8".
void RegisterEnemyC8(engine::World& world);

/// Fills a template root with EnemyC8's parts. Needs the controller registered.
void BuildEnemyC8(engine::GameObject& root);

}  // namespace content
