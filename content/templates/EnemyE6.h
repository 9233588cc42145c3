#pragma once
// The pooled templates of Enemy_e6, the map-3 rocket trooper, and of its rocket, with their skeleton
// data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the pooled templates of the tags "EnemyE6" and
/// "BulletEneE6".
void RegisterEnemyE6(engine::World& world);

/// Fills a template root with the enemy's parts. Needs the skeleton data registered.
void BuildEnemyE6(engine::GameObject& root);

}  // namespace content
