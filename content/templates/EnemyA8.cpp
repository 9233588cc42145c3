// EnemyA8's object: the shared parts of a map-1 enemy (EnemyParts.h) with the controller "EnemyA8",
// the body relay BodyA8 and, under the mirrored `bodyRotate`, the hit box of its swing and the hand
// its knives leave from.
#include "content/templates/EnemyA8.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map1/BodyA8.h"
#include "game/enemies/map1/EnemyA8.h"

namespace content {

using engine::GameObject;

void BuildEnemyA8(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyA8>();
  EnemyParts parts = BuildEnemyParts(root, *enemy, "EnemyA8", 8, "EnemyA8", {0.7f, 0.3f, 0.3f, 1});
  auto* relay = parts.body->AddComponent<game::BodyA8>();
  relay->enemyA8 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyA8 = relay;
  enemy->speed_First = 5;
  enemy->triggerAttackEnemy1 = HitBox(*parts.bodyRotate, "obj1", {1.2f, 1.3f, 0}, {1.5f, 0.5f}, parts.heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  enemy->pointKnife = Child(*parts.bodyRotate, "pointKnife", {0.6f, 1.4f, 0});
}

void RegisterEnemyA8(engine::World& world) {
  LoadEnemyController("enemy_a8.json");
  world.RegisterTemplate(PoolTemplate("EnemyA8"), [](GameObject& root) { BuildEnemyA8(root); });
}

}  // namespace content
