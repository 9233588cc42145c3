#pragma once
// The pooled templates of Enemy_e10, the map-3 boss, of its toxic ball and its toxic pool, with their
// skeleton data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the pooled templates of the tags "EnemyE10", "BulletEneE10"
/// and "ToxicbeachEne10".
void RegisterEnemyE10(engine::World& world);

/// Fills a template root with the enemy's parts. Needs the skeleton data registered.
void BuildEnemyE10(engine::GameObject& root);

}  // namespace content
