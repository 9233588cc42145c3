#pragma once
// The pooled template of EnemyC5, the map-2 shuttle runner, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyC5" (content/anim/enemy_c5.json) and registers the template that the
/// pool copies for the tag "EnemyC5".
void RegisterEnemyC5(engine::World& world);

/// Fills a template root with EnemyC5's parts. Needs the controller registered.
void BuildEnemyC5(engine::GameObject& root);

}  // namespace content
