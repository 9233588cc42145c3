// EnemyC2's object: the shared parts of a map-2 walker (Map2Parts.h) with the controller "EnemyC2",
// the body relay BodyC2 and, under the mirrored `bodyRotate`, the hit boxes of its three standing
// and two running attacks.
#include "content/templates/EnemyC2.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map2Parts.h"
#include "engine/core/World.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map2/BodyC2.h"
#include "game/enemies/map2/EnemyC2.h"

namespace content {

using engine::GameObject;

void BuildEnemyC2(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyC2>();
  Map2Parts parts = BuildMap2Parts(root, *enemy, "EnemyC2", 2, "EnemyC2", {0.2f, 0.7f, 0.65f, 1});
  auto* relay = parts.body->AddComponent<game::BodyC2>();
  relay->enemyC2 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyC2 = relay;
  GameObject& r = *parts.bodyRotate;
  enemy->triggerAttackEnemy1 = HitBox(r, "obj1", {1.2f, 1.3f, 0}, {1.5f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy2 = HitBox(r, "obj2", {1.3f, 0.8f, 0}, {1.6f, 0.6f}, parts.heath);
  enemy->triggerAttackEnemy3 = HitBox(r, "obj3", {1.2f, 1.6f, 0}, {1.6f, 0.6f}, parts.heath);
  // The running attacks reach farther.
  enemy->triggerAttackEnemy4 = HitBox(r, "obj4", {1.5f, 1.1f, 0}, {2.0f, 0.7f}, parts.heath);
  enemy->triggerAttackEnemy5 = HitBox(r, "obj5", {1.5f, 1.4f, 0}, {2.0f, 0.7f}, parts.heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();
  relay->obj4 = &enemy->triggerAttackEnemy4->gameObject();
  relay->obj5 = &enemy->triggerAttackEnemy5->gameObject();
}

void RegisterEnemyC2(engine::World& world) {
  LoadEnemyController("enemy_c2.json");
  world.RegisterTemplate(PoolTemplate("EnemyC2"), [](GameObject& root) { BuildEnemyC2(root); });
}

}  // namespace content
