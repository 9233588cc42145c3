// EnemyA1's object: the shared parts of a map-1 enemy (EnemyParts.h) with the controller
// "EnemyA1", the body relay BodyA1, and the three hit boxes its clips switch, under the mirrored
// `bodyRotate` so that they turn with the body.
#include "content/templates/EnemyA1.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map1/BodyA1.h"
#include "game/enemies/map1/EnemyA1.h"

namespace content {

using engine::GameObject;

void BuildEnemyA1(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyA1>();
  EnemyParts parts = BuildEnemyParts(root, *enemy, "EnemyA1", 1, "EnemyA1", {0.8f, 0.35f, 0.2f, 1});
  auto* relay = parts.body->AddComponent<game::BodyA1>();
  relay->enemyA1 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyA1 = relay;
  // High kick, punch, low kick: in front of the body (+x before mirroring), reaching the hero from
  // the farthest stop beside its anchor.
  enemy->triggerAttackEnemy1 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy1", {1.3f, 1.5f, 0}, {1.6f, 0.4f}, parts.heath);
  enemy->triggerAttackEnemy2 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy2", {1.25f, 1.15f, 0}, {1.5f, 0.35f}, parts.heath);
  enemy->triggerAttackEnemy3 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy3", {1.3f, 0.55f, 0}, {1.6f, 0.4f}, parts.heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();
}

void RegisterEnemyA1(engine::World& world) {
  LoadEnemyController("enemy_a1.json");
  world.RegisterTemplate(PoolTemplate("EnemyA1"), [](GameObject& root) { BuildEnemyA1(root); });
}

}  // namespace content
