// EnemyA6's object: the shared parts of a map-1 enemy (EnemyParts.h) with the controller "EnemyA6"
// and its empty body relay BodyA6. It has no hit box: its explosions come from the battle's bomber
// explosion ring.
#include "content/templates/EnemyA6.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map1/BodyA6.h"
#include "game/enemies/map1/EnemyA6.h"

namespace content {

using engine::GameObject;

void BuildEnemyA6(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyA6>();
  EnemyParts parts = BuildEnemyParts(root, *enemy, "EnemyA6", 6, "EnemyA6", {0.85f, 0.6f, 0.1f, 1});
  parts.body->AddComponent<game::BodyA6>();
}

void RegisterEnemyA6(engine::World& world) {
  LoadEnemyController("enemy_a6.json");
  world.RegisterTemplate(PoolTemplate("EnemyA6"), [](GameObject& root) { BuildEnemyA6(root); });
}

}  // namespace content
