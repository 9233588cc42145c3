// EnemyA7's object: the shared parts of a map-1 enemy (EnemyParts.h) with the controller "EnemyA7",
// the body relay BodyA7 and, under the mirrored `bodyRotate`, the hit boxes of its three swings and
// the hand its bombs leave from.
#include "content/templates/EnemyA7.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map1/BodyA7.h"
#include "game/enemies/map1/EnemyA7.h"

namespace content {

using engine::GameObject;

void BuildEnemyA7(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyA7>();
  EnemyParts parts = BuildEnemyParts(root, *enemy, "EnemyA7", 7, "EnemyA7", {0.8f, 0.45f, 0.15f, 1});
  auto* relay = parts.body->AddComponent<game::BodyA7>();
  relay->enemyA7 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyA7 = relay;
  enemy->speed_First = 5;
  enemy->triggerAttackEnemy2 = HitBox(*parts.bodyRotate, "obj2", {1.2f, 1.3f, 0}, {1.5f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy3 = HitBox(*parts.bodyRotate, "obj3", {1.2f, 1.6f, 0}, {1.5f, 0.45f}, parts.heath);
  // The third swing sweeps low.
  enemy->triggerAttackEnemy4 = HitBox(*parts.bodyRotate, "obj4", {1.3f, 0.7f, 0}, {1.7f, 0.7f}, parts.heath);
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();
  relay->obj4 = &enemy->triggerAttackEnemy4->gameObject();
  enemy->pointBoom = Child(*parts.bodyRotate, "pointBoom", {0.5f, 1.9f, 0});
}

void RegisterEnemyA7(engine::World& world) {
  LoadEnemyController("enemy_a7.json");
  world.RegisterTemplate(PoolTemplate("EnemyA7"), [](GameObject& root) { BuildEnemyA7(root); });
}

}  // namespace content
