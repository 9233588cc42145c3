#pragma once
// The pooled template of EnemyC6, the map-2 appearing jumper, its leap copy and their controllers.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Loads the controller "EnemyC6" (content/anim/enemy_c6.json) and registers the template that
/// the pool copies for the tag "EnemyC6".
void RegisterEnemyC6(engine::World& world);

/// Fills a template root with EnemyC6's parts. Needs the controller registered.
void BuildEnemyC6(engine::GameObject& root);

}  // namespace content
