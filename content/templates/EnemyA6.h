#pragma once
// The pooled template of EnemyA6, the map-1 suicide bomber, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyA6" (content/anim/enemy_a6.json) and registers the template that
/// the pool copies for the tag "EnemyA6".
void RegisterEnemyA6(engine::World& world);

/// Fills a template root with EnemyA6's parts. Needs the controller registered.
void BuildEnemyA6(engine::GameObject& root);

}  // namespace content
