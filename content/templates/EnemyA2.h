#pragma once
// The pooled template of EnemyA2, the map-1 charger, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyA2" (content/anim/enemy_a2.json) and registers the template that
/// the pool copies for the tag "EnemyA2".
void RegisterEnemyA2(engine::World& world);

/// Fills a template root with EnemyA2's parts. Needs the controller registered.
void BuildEnemyA2(engine::GameObject& root);

}  // namespace content
