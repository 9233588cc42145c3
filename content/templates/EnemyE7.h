#pragma once
// The pooled template of Enemy_e7, the map-3 vanishing stalker, and its skeleton data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the pooled template of the tag "EnemyE7".
void RegisterEnemyE7(engine::World& world);

/// Fills a template root with the enemy's parts. Needs the skeleton data registered.
void BuildEnemyE7(engine::GameObject& root);

}  // namespace content
