#pragma once
// The pooled template of Enemy_e11, the map-3 boss's minion, and its skeleton data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the pooled template of the tag "EnemyE11".
void RegisterEnemyE11(engine::World& world);

/// Fills a template root with the enemy's parts. Needs the skeleton data registered.
void BuildEnemyE11(engine::GameObject& root);

}  // namespace content
