#pragma once
// The pooled template of EnemyC2, the map-2 flashing fighter, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyC2" (content/anim/enemy_c2.json) and registers the template that the
/// pool copies for the tag "EnemyC2".
void RegisterEnemyC2(engine::World& world);

/// Fills a template root with EnemyC2's parts. Needs the controller registered.
void BuildEnemyC2(engine::GameObject& root);

}  // namespace content
