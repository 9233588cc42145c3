#pragma once
// The pooled template of Enemy_e4, the map-3 charging pop-up, and its skeleton data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the pooled template of the tag "EnemyE4".
void RegisterEnemyE4(engine::World& world);

/// Fills a template root with the enemy's parts. Needs the skeleton data registered.
void BuildEnemyE4(engine::GameObject& root);

}  // namespace content
