#pragma once
// The pooled template of EnemyA4, the map-1 vanishing fighter, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyA4" (content/anim/enemy_a4.json) and registers the template that
/// the pool copies for the tag "EnemyA4".
void RegisterEnemyA4(engine::World& world);

/// Fills a template root with EnemyA4's parts. Needs the controller registered.
void BuildEnemyA4(engine::GameObject& root);

}  // namespace content
