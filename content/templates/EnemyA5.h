#pragma once
// The pooled template of EnemyA5, the map-1 gunner, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyA5" (content/anim/enemy_a5.json) and registers the template that
/// the pool copies for the tag "EnemyA5".
void RegisterEnemyA5(engine::World& world);

/// Fills a template root with EnemyA5's parts. Needs the controller registered.
void BuildEnemyA5(engine::GameObject& root);

}  // namespace content
