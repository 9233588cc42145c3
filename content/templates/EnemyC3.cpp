// EnemyC3's object: the shared parts of a map-2 walker (Map2Parts.h) with the controller "EnemyC3",
// the body relay BodyC3, the blocking health (its HeathEnemy blocks) and, under the mirrored
// `bodyRotate`, the hit boxes of its three standing attacks and its running attack.
#include "content/templates/EnemyC3.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map2Parts.h"
#include "engine/core/World.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map2/BodyC3.h"
#include "game/enemies/map2/EnemyC3.h"

namespace content {

using engine::GameObject;

void BuildEnemyC3(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyC3>();
  Map2Parts parts = BuildMap2Parts(root, *enemy, "EnemyC3", 3, "EnemyC3", {0.7f, 0.9f, 0.3f, 1});
  parts.heath->doDon = true;
  auto* relay = parts.body->AddComponent<game::BodyC3>();
  relay->enemyC3 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyC3 = relay;
  GameObject& r = *parts.bodyRotate;
  enemy->triggerAttackEnemy1 = HitBox(r, "obj1", {1.2f, 1.3f, 0}, {1.5f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy2 = HitBox(r, "obj2", {1.3f, 0.8f, 0}, {1.6f, 0.6f}, parts.heath);
  enemy->triggerAttackEnemy3 = HitBox(r, "obj3", {1.2f, 1.6f, 0}, {1.6f, 0.6f}, parts.heath);
  // The running attack reaches farther.
  enemy->triggerAttackEnemy4 = HitBox(r, "obj4", {1.5f, 1.1f, 0}, {2.0f, 0.8f}, parts.heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();
  relay->obj4 = &enemy->triggerAttackEnemy4->gameObject();
}

void RegisterEnemyC3(engine::World& world) {
  LoadEnemyController("enemy_c3.json");
  world.RegisterTemplate(PoolTemplate("EnemyC3"), [](GameObject& root) { BuildEnemyC3(root); });
}

}  // namespace content
