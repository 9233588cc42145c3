#pragma once
// The pooled template of Enemy_e3, the map-3 brawler with the rolling ball, and its skeleton data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the pooled template of the tag "EnemyE3".
void RegisterEnemyE3(engine::World& world);

/// Fills a template root with the enemy's parts. Needs the skeleton data registered.
void BuildEnemyE3(engine::GameObject& root);

}  // namespace content
