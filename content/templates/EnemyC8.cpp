// EnemyC8's object: the shared parts of a map-2 walker (Map2Parts.h) with the controller "EnemyC8"
// and the body relay BodyC8, the hit boxes of its three attacks under the mirrored `bodyRotate`, and
// the charge box: a holder on the root with the charge's hit box, and under it the box tagged "Hulk"
// (two levels below the root) that the hero reacts to. The hit box's collider is made first, so a
// touch hurts the hero before the hero's reaction ends the charge and switches the boxes off.
#include "content/templates/EnemyC8.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map2Parts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/BodyC8.h"
#include "game/enemies/map2/EnemyC8.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

void BuildEnemyC8(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyC8>();
  Map2Parts parts = BuildMap2Parts(root, *enemy, "EnemyC8", 8, "EnemyC8", {0.85f, 0.95f, 0.45f, 1});
  auto* relay = parts.body->AddComponent<game::BodyC8>();
  relay->enemyC8 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyC8 = relay;
  enemy->speed_Hulk = 6;
  enemy->triggerAttackEnemy1 = HitBox(*parts.bodyRotate, "obj1", {1.2f, 1.4f, 0}, {1.6f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy2 = HitBox(*parts.bodyRotate, "obj2", {1.3f, 0.9f, 0}, {1.7f, 0.6f}, parts.heath);
  enemy->triggerAttackEnemy3 = HitBox(*parts.bodyRotate, "obj3", {1.4f, 1.2f, 0}, {1.9f, 0.8f}, parts.heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();

  // Low enough that a hero who jumps over the charge at the right moment clears it.
  GameObject* holder = Child(root, "Hulk", {0, 0, 0});
  holder->AddComponent<engine::BoxCollider2D>(Vec2{1.4f, 1.2f}, Vec2{0, 0.6f}, true);
  auto* hulkHit = holder->AddComponent<game::TriggerAttackEnemy>();
  hulkHit->heathEnemy = parts.heath;
  GameObject* box = Child(*holder, "obj_Box_Hulk", {0, 0, 0});
  box->tag = "Hulk";
  box->AddComponent<engine::BoxCollider2D>(Vec2{1.4f, 1.2f}, Vec2{0, 0.6f}, true);
  enemy->obj_Box_Hulk = box;
  enemy->triggerAttackEnemy_Hulk = hulkHit;
}

void RegisterEnemyC8(engine::World& world) {
  LoadEnemyController("enemy_c8.json");
  world.RegisterTemplate(PoolTemplate("EnemyC8"), [](GameObject& root) { BuildEnemyC8(root); });
}

}  // namespace content
