#pragma once
// The pooled template of Enemy_e8, the map-3 charging brawler, and its skeleton data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the pooled template of the tag "EnemyE8".
void RegisterEnemyE8(engine::World& world);

/// Fills a template root with the enemy's parts. Needs the skeleton data registered.
void BuildEnemyE8(engine::GameObject& root);

}  // namespace content
