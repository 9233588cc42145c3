#pragma once
// The pooled template of EnemyC9, the map-2 mini-boss, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyC9" (content/anim/enemy_c9.json) and registers the template that the
/// pool copies for the tag "EnemyC9".
void RegisterEnemyC9(engine::World& world);

/// Fills a template root with EnemyC9's parts. Needs the controller registered.
void BuildEnemyC9(engine::GameObject& root);

}  // namespace content
