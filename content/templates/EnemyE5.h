#pragma once
// The pooled templates of Enemy_e5, the map-3 pop-up thrower, and of its shot BulletEnemyE5, with
// their skeleton data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the templates of the tags "EnemyE5" and "BulletEnemyE5".
void RegisterEnemyE5(engine::World& world);

/// Fill template roots with the enemy's and the shot's parts. Need the skeleton data registered.
void BuildEnemyE5(engine::GameObject& root);
void BuildBulletEnemyE5(engine::GameObject& root);

}  // namespace content
