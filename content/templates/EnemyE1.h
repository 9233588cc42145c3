#pragma once
// The pooled template of Enemy_e1, the map-3 walker, and its skeleton data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the pooled template of the tag "EnemyE1".
void RegisterEnemyE1(engine::World& world);

/// Fills a template root with the enemy's parts. Needs the skeleton data registered.
void BuildEnemyE1(engine::GameObject& root);

}  // namespace content
