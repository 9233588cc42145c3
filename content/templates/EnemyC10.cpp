// EnemyC10's object: the shared parts of an animator-driven enemy (EnemyParts.h) as map group 2, with
// the controller "EnemyC10" and the body relay BodyC10; under the mirrored `bodyRotate` the strikes'
// boxes (obj1..obj6, obj8), the ground smash's six boxes along the ground under obj7 (the third
// strike and the landing show them), and the two points the sword waves start from; the root's body
// for the timed jump with its launcher, off until the jump.
#include "content/templates/EnemyC10.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "content/templates/Map2BossParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/BodyC10.h"
#include "game/enemies/map2/EnemyC10.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

void BuildEnemyC10(GameObject& root) {
  auto* enemy = root.AddComponent<game::EnemyC10>();
  EnemyParts parts = BuildEnemyParts(root, *enemy, "EnemyC10", 10, "EnemyC10", {0.1f, 0.4f, 0.15f, 1});
  parts.state->indexMap = 2;
  Enlarge(root, *parts.body, 1.6f);
  auto* relay = parts.body->AddComponent<game::BodyC10>();
  relay->enemyC10 = enemy;
  relay->heathEnemy = parts.heath;
  enemy->bodyC10 = relay;
  AddJumpBody(root, *enemy);

  GameObject& rot = *parts.bodyRotate;
  auto box = [&](const char* name, engine::Vec3 at, Vec2 size) { return HitBox(rot, name, at, size, parts.heath); };
  enemy->triggerAttackEnemy1 = box("triggerAttackEnemy1", {1.7f, 1.5f, 0}, {2.4f, 0.9f});
  enemy->triggerAttackEnemy2 = box("triggerAttackEnemy2", {1.7f, 1.0f, 0}, {2.4f, 0.9f});
  enemy->triggerAttackEnemy3 = box("triggerAttackEnemy3", {1.8f, 1.7f, 0}, {2.6f, 1.0f});
  enemy->triggerAttackEnemy4 = box("triggerAttackEnemy4", {1.7f, 1.3f, 0}, {2.6f, 1.6f});
  enemy->triggerAttackEnemy5 = box("triggerAttackEnemy5", {1.6f, 1.2f, 0}, {2.4f, 1.0f});
  enemy->triggerAttackEnemy6 = box("triggerAttackEnemy6", {1.6f, 1.3f, 0}, {2.2f, 1.2f});
  enemy->triggerAttackEnemy8 = box("triggerAttackEnemy8", {0, 1.3f, 0}, {1.6f, 1.6f});
  relay->obj1 = &enemy->triggerAttackEnemy1->gameObject();
  relay->obj2 = &enemy->triggerAttackEnemy2->gameObject();
  relay->obj3 = &enemy->triggerAttackEnemy3->gameObject();
  relay->obj4 = &enemy->triggerAttackEnemy4->gameObject();
  relay->obj5 = &enemy->triggerAttackEnemy5->gameObject();
  relay->obj6 = &enemy->triggerAttackEnemy6->gameObject();
  relay->obj8 = &enemy->triggerAttackEnemy8->gameObject();

  // The ground smash: six low boxes along the ground, mostly in front.
  GameObject* smash = Child(rot, "obj7", {0, 0, 0});
  engine::Ref<game::TriggerAttackEnemy>* smashBoxes[] = {
      &enemy->triggerAttackEnemy7_1, &enemy->triggerAttackEnemy7_2, &enemy->triggerAttackEnemy7_3,
      &enemy->triggerAttackEnemy7_4, &enemy->triggerAttackEnemy7_5, &enemy->triggerAttackEnemy7_6};
  for (int i = 0; i < 6; ++i) {
    GameObject* o = Child(*smash, "triggerAttackEnemy7_" + std::to_string(i + 1), {-1.2f + 0.8f * i, 0.35f, 0});
    o->AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 0.7f}, Vec2{}, true);
    auto* hit = o->AddComponent<game::TriggerAttackEnemy>();
    hit->heathEnemy = parts.heath;
    *smashBoxes[i] = hit;
  }
  smash->SetActive(false);
  relay->obj7 = smash;

  enemy->point_Sword_Atk1 = Child(rot, "point_Sword_Atk1", {1.0f, 0, 0});
  enemy->point_Sword_Atk2 = Child(rot, "point_Sword_Atk2", {1.2f, 0, 0});
}

void RegisterEnemyC10(engine::World& world) {
  LoadEnemyController("enemy_c10.json");
  world.RegisterTemplate(PoolTemplate("EnemyC10"), [](GameObject& root) { BuildEnemyC10(root); });
}

}  // namespace content
