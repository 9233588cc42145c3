#pragma once
// The pooled template of Enemy_e9, the map-3 mini-boss, and its skeleton data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the pooled template of the tag "EnemyE9".
void RegisterEnemyE9(engine::World& world);

/// Fills a template root with the enemy's parts. Needs the skeleton data registered.
void BuildEnemyE9(engine::GameObject& root);

}  // namespace content
