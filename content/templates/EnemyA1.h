#pragma once
// The pooled template of EnemyA1, the map-1 kicker, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyA1" (content/anim/enemy_a1.json) and registers the template that the
/// pool copies for the tag "EnemyA1".
void RegisterEnemyA1(engine::World& world);

/// Fills a template root with EnemyA1's parts. Needs the controller registered.
void BuildEnemyA1(engine::GameObject& root);

}  // namespace content
