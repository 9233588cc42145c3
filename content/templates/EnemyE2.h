#pragma once
// The pooled templates of Enemy_e2, the map-3 shooter-leaper, and of its shot BulletEnemy15, with
// their skeleton data.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the skeleton data and registers the templates of the tags "EnemyE2" and "BulletEne15".
void RegisterEnemyE2(engine::World& world);

/// Fill template roots with the enemy's and the shot's parts. Need the skeleton data registered.
void BuildEnemyE2(engine::GameObject& root);
void BuildBulletEne15(engine::GameObject& root);

}  // namespace content
