#pragma once
// The pooled template of EnemyC10, the map-2 boss, and its animation controller.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyC10" (content/anim/enemy_c10.json) and registers the template that the
/// pool copies for the tag "EnemyC10".
void RegisterEnemyC10(engine::World& world);

/// Fills a template root with EnemyC10's parts. Needs the controller registered.
void BuildEnemyC10(engine::GameObject& root);

}  // namespace content
