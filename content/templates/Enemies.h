#pragma once
// The pooled templates of the enemy types ("Pool/EnemyA1" .. "Pool/EnemyE10").
namespace engine {
class World;
}

namespace content {

/// Registers the template of every enemy type the spawners send: the real one of each built type,
/// the stand-in's for the others.
void RegisterEnemyTemplates(engine::World& world);

}  // namespace content
