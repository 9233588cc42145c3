#pragma once
// The pooled template of EnemyC3, the map-2 blocking fighter, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyC3" (content/anim/enemy_c3.json) and registers the template that the
/// pool copies for the tag "EnemyC3".
void RegisterEnemyC3(engine::World& world);

/// Fills a template root with EnemyC3's parts. Needs the controller registered.
void BuildEnemyC3(engine::GameObject& root);

}  // namespace content
