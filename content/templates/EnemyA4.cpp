// EnemyA4's object: the shared parts of a map-1 enemy (EnemyParts.h) with the controller "EnemyA4",
// the body relay BodyA4, under the mirrored `bodyRotate` the hit boxes of its two swings (the second
// strikes twice) and the wider one of its reappearing entrance, and the two effects of the vanish,
// which hide themselves.
#include "content/templates/EnemyA4.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "game/battle/results/DisObj.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map1/BodyA4.h"
#include "game/enemies/map1/EnemyA4.h"

namespace content {

using engine::GameObject;

namespace {
GameObject* Effect(GameObject& root, const std::string& name, engine::RenderColor color) {
  GameObject* e = Child(root, name, {0, 1, 0});
  Look(*e, name, {1.6f, 2.2f}, color);
  e->AddComponent<game::DisObj>()->time = 0.4f;
  e->SetActive(false);
  return e;
}
}  // namespace

void BuildEnemyA4(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyA4>();
  EnemyParts parts = BuildEnemyParts(root, *enemy, "EnemyA4", 4, "EnemyA4", {0.25f, 0.45f, 0.6f, 1});
  // The damage intake takes its vanish branch for this type.
  parts.heath->typeEnemy = 4;
  parts.heath->enemyA4 = enemy;
  auto* relay = parts.body->AddComponent<game::BodyA4>();
  relay->enemyA4 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyA4 = relay;
  enemy->triggerAttackEnemy1 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy1", {1.3f, 1.3f, 0}, {1.6f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy2 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy2", {1.3f, 1.55f, 0}, {1.6f, 0.45f}, parts.heath);
  enemy->triggerAttackEnemy3 =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy3", {1.3f, 0.7f, 0}, {1.6f, 0.5f}, parts.heath);
  enemy->triggerAttackEnemy_XuatHien =
      HitBox(*parts.bodyRotate, "triggerAttackEnemy_XuatHien", {0.9f, 1, 0}, {2.6f, 1.6f}, parts.heath);
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();
  relay->obj4 = &enemy->triggerAttackEnemy_XuatHien->gameObject();
  enemy->eff_BienMat = Effect(root, "eff_BienMat", {0.6f, 0.6f, 0.9f, 0.6f});
  enemy->eff_XuatHien = Effect(root, "eff_XuatHien", {0.9f, 0.9f, 0.5f, 0.6f});
}

void RegisterEnemyA4(engine::World& world) {
  LoadEnemyController("enemy_a4.json");
  world.RegisterTemplate(PoolTemplate("EnemyA4"), [](GameObject& root) { BuildEnemyA4(root); });
}

}  // namespace content
