#pragma once
// The pooled template of EnemyA3, the map-1 combo brawler, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyA3" (content/anim/enemy_a3.json) and registers the template that
/// the pool copies for the tag "EnemyA3".
void RegisterEnemyA3(engine::World& world);

/// Fills a template root with EnemyA3's parts. Needs the controller registered.
void BuildEnemyA3(engine::GameObject& root);

}  // namespace content
