#pragma once
// The pooled template of EnemyC1, the map-2 drop-in fighter, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyC1" (content/anim/enemy_c1.json) and registers the template that the
/// pool copies for the tag "EnemyC1".
void RegisterEnemyC1(engine::World& world);

/// Fills a template root with EnemyC1's parts. Needs the controller registered.
void BuildEnemyC1(engine::GameObject& root);

}  // namespace content
