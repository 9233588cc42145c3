// EnemyA3's object: the shared parts of a map-1 enemy (EnemyParts.h) with the controller "EnemyA3",
// the body relay BodyA3 and, under the mirrored `bodyRotate`, the hit boxes of its two swings and of
// its combo.
#include "content/templates/EnemyA3.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map1/BodyA3.h"
#include "game/enemies/map1/EnemyA3.h"

namespace content {

using engine::GameObject;

void BuildEnemyA3(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyA3>();
  EnemyParts parts = BuildEnemyParts(root, *enemy, "EnemyA3", 3, "EnemyA3", {0.55f, 0.3f, 0.7f, 1});
  auto* relay = parts.body->AddComponent<game::BodyA3>();
  relay->enemyA3 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyA3 = relay;
  enemy->triggerAttackEnemy1 = HitBox(*parts.bodyRotate, "obj1", {1.3f, 1.2f, 0}, {1.6f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy2 =
      HitBox(*parts.bodyRotate, "obj_Atk2", {1.3f, 1.55f, 0}, {1.6f, 0.45f}, parts.heath);
  // The combo's last blow reaches a little farther and lower.
  enemy->triggerAttackEnemy3 =
      HitBox(*parts.bodyRotate, "obj_Pose1", {1.4f, 0.8f, 0}, {1.8f, 0.8f}, parts.heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj_Atk2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj_Pose1 = &enemy->triggerAttackEnemy3->gameObject();
}

void RegisterEnemyA3(engine::World& world) {
  LoadEnemyController("enemy_a3.json");
  world.RegisterTemplate(PoolTemplate("EnemyA3"), [](GameObject& root) { BuildEnemyA3(root); });
}

}  // namespace content
