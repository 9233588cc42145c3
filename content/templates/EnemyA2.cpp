// EnemyA2's object: the shared parts of a map-1 enemy (EnemyParts.h) with the controller "EnemyA2"
// and the body relay BodyA2, its three attack hit boxes under the mirrored `bodyRotate`, and the
// charge box. The charge box `objBoxHulk` carries the charge's hit box; the hero reacts to its child
// tagged "Hulk" (two levels below the root). The hit box's collider is switched on before the
// child's, so a touch hurts the hero before the hero's reaction ends the charge and switches the box
// off.
#include "content/templates/EnemyA2.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map1/BodyA2.h"
#include "game/enemies/map1/EnemyA2.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

void BuildEnemyA2(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyA2>();
  EnemyParts parts = BuildEnemyParts(root, *enemy, "EnemyA2", 2, "EnemyA2", {0.75f, 0.5f, 0.15f, 1});
  auto* relay = parts.body->AddComponent<game::BodyA2>();
  relay->enemyA2 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyA2 = relay;
  enemy->speed_Begine = 9;
  // Shoulder, swing and low sweep in front of the body.
  enemy->triggerAttackEnemy1 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy1", {1.3f, 1.35f, 0}, {1.6f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy2 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy2", {1.3f, 1.0f, 0}, {1.6f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy3 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy3", {1.35f, 0.5f, 0}, {1.7f, 0.45f}, parts.heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();

  // Low enough that a hero who jumps over the charge at the right moment clears it.
  GameObject* boxHulk = Child(root, "objBoxHulk", {0, 0, 0});
  boxHulk->AddComponent<engine::BoxCollider2D>(Vec2{1.4f, 1.2f}, Vec2{0, 0.6f}, true);
  auto* hulkHit = boxHulk->AddComponent<game::TriggerAttackEnemy>();
  hulkHit->heathEnemy = parts.heath;
  GameObject* hulk = Child(*boxHulk, "BoxHulk", {0, 0, 0});
  hulk->tag = "Hulk";
  hulk->AddComponent<engine::BoxCollider2D>(Vec2{1.4f, 1.2f}, Vec2{0, 0.6f}, true);
  enemy->objBoxHulk = boxHulk;
  enemy->triggerAttackEnemy_BoxHulk = hulkHit;
}

void RegisterEnemyA2(engine::World& world) {
  LoadEnemyController("enemy_a2.json");
  world.RegisterTemplate(PoolTemplate("EnemyA2"), [](GameObject& root) { BuildEnemyA2(root); });
}

}  // namespace content
