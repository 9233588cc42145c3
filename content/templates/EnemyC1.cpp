// EnemyC1's object: the shared parts of a map-2 walker (Map2Parts.h) with the controller "EnemyC1",
// the body relay BodyC1, under the mirrored `bodyRotate` the hit boxes of its three attacks and the
// muzzle of its shot, and the spinning figure shown while it drops in.
#include "content/templates/EnemyC1.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map2Parts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map2/BodyC1.h"
#include "game/enemies/map2/EnemyC1.h"

namespace content {

using engine::GameObject;

void BuildEnemyC1(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyC1>();
  Map2Parts parts = BuildMap2Parts(root, *enemy, "EnemyC1", 1, "EnemyC1", {0.35f, 0.8f, 0.3f, 1});
  auto* relay = parts.body->AddComponent<game::BodyC1>();
  relay->enemyC1 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyC1 = relay;
  enemy->triggerAttackEnemy1 = HitBox(*parts.bodyRotate, "obj1", {1.2f, 1.3f, 0}, {1.5f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy2 = HitBox(*parts.bodyRotate, "obj2", {1.3f, 0.7f, 0}, {1.6f, 0.6f}, parts.heath);
  enemy->triggerAttackEnemy3 = HitBox(*parts.bodyRotate, "obj3", {1.3f, 1.6f, 0}, {1.7f, 0.5f}, parts.heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();
  enemy->pointKnife = Child(*parts.bodyRotate, "pointKnife", {0.8f, 1.3f, 0});

  // The drop-in: the spinning figure, and the blocking box's collider off until the landing.
  GameObject* xoay = Child(root, "objXoay", {0, 1, 0});
  Look(*xoay, "EnemyC1_Xoay", {1.1f, 1.1f}, {0.35f, 0.8f, 0.3f, 1});
  xoay->SetActive(false);
  enemy->objXoay = xoay;
  enemy->box2D = enemy->obj_Box_LockPlayer->GetComponent<engine::BoxCollider2D>();
  enemy->dropHeight = 7;
  enemy->speedDrop = 14;
}

void RegisterEnemyC1(engine::World& world) {
  LoadEnemyController("enemy_c1.json");
  world.RegisterTemplate(PoolTemplate("EnemyC1"), [](GameObject& root) { BuildEnemyC1(root); });
}

}  // namespace content
