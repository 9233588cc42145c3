// BossMap1's object: the shared parts of a map-1 enemy (EnemyParts.h) with the controller "BossMap1"
// and the body relay BodyBossMap1, and under the mirrored `bodyRotate` its eight hit boxes (the second
// attack, the downward blow, five wild slashes of the lunge and the reappearance slash, which also
// knocks the hero down: tag "HulkBoss"), the laser with its beam, impact and far end, and the gun
// with its three muzzles. The vanish hides the body and the health bar. "Pool/Bullet_BossMap1" is the
// gun's bullet: a kinematic trigger that flies toward a point carried ahead of it.
#include "content/templates/BossMap1.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/results/HeathCanvas.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map1/BodyBossMap1.h"
#include "game/enemies/map1/BossMap1.h"
#include "game/enemies/map1/BossMap1Weapons.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {

void BuildBullet(GameObject& root) {
  root.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
  root.AddComponent<engine::CircleCollider2D>(0.18f, Vec2{}, true);
  auto* bullet = root.AddComponent<game::Bullet_BossMap1>();
  bullet->speed = 11;
  // Its art faces left: the point it flies to is one unit ahead on that side.
  bullet->pointTarget = Child(root, "pointTarget", {-1, 0, 0});
  auto* look = Look(root, "Bullet_BossMap1", {0.36f, 0.2f}, {1, 0.85f, 0.2f, 1});
  look->sortingLayerName = "Player";
}

}  // namespace

void BuildBossMap1(GameObject& root) {
  auto* boss = root.AddComponent<game::BossMap1>();
  EnemyParts parts = BuildEnemyParts(root, *boss, "EnemyA10", 10, "BossMap1", {0.55f, 0.1f, 0.1f, 1});
  auto* relay = parts.body->AddComponent<game::BodyBossMap1>();
  relay->bossMap1 = boss;
  relay->heathEnemy = parts.heath;
  boss->bodyBossMap1 = relay;
  boss->xStep3 = 8;
  boss->speedTargetBegine = 4;
  boss->obj_Lock_Player = parts.body;
  if (parts.heath->heathCanvas) boss->obj_Canvas_Bg = &parts.heath->heathCanvas->gameObject();

  GameObject& rot = *parts.bodyRotate;
  auto box = [&](const char* name, engine::Vec3 at, Vec2 size) {
    return HitBox(rot, name, at, size, parts.heath);
  };
  boss->triggerAttack_Step2 = box("obj_Atk_2", {1.4f, 1.2f, 0}, {2.0f, 0.8f});
  boss->triggerAttack_DamXuong = box("obj_Atk_3", {1.3f, 0.6f, 0}, {1.8f, 1.0f});
  boss->triggerAttack_Chem1 = box("obj_Atk_7_1", {1.2f, 1.5f, 0}, {1.6f, 0.5f});
  boss->triggerAttack_Chem2 = box("obj_Atk_7_2", {1.3f, 1.0f, 0}, {1.7f, 0.5f});
  boss->triggerAttack_Chem3 = box("obj_Atk_7_3", {1.2f, 1.3f, 0}, {1.6f, 0.6f});
  boss->triggerAttack_Chem4 = box("obj_Atk_7_4", {1.3f, 0.7f, 0}, {1.7f, 0.5f});
  boss->triggerAttack_Chem5 = box("obj_Atk_7_5", {1.4f, 1.2f, 0}, {1.9f, 0.7f});
  boss->triggerAttack_Atk8 = box("obj_Atk_8", {1.2f, 1.0f, 0}, {1.8f, 1.4f});
  boss->triggerAttack_Atk8->gameObject().tag = "HulkBoss";
  relay->obj_Atk_2 = &boss->triggerAttack_Step2->gameObject();
  relay->obj_Atk_3 = &boss->triggerAttack_DamXuong->gameObject();
  relay->obj_Atk_7_1 = &boss->triggerAttack_Chem1->gameObject();
  relay->obj_Atk_7_2 = &boss->triggerAttack_Chem2->gameObject();
  relay->obj_Atk_7_3 = &boss->triggerAttack_Chem3->gameObject();
  relay->obj_Atk_7_4 = &boss->triggerAttack_Chem4->gameObject();
  relay->obj_Atk_7_5 = &boss->triggerAttack_Chem5->gameObject();
  relay->obj_Atk_8 = &boss->triggerAttack_Atk8->gameObject();

  // The laser: a beam along the facing, 14 units long unless the hero stops it.
  GameObject* laser = Child(rot, "objLaze", {0.9f, 1.3f, 0});
  auto* laze = laser->AddComponent<game::LazeBossMap1>();
  laze->boss = boss;
  laze->transTarget = Child(*laser, "transTarget", {14, 0, 0});
  laze->transExMask = Child(*laser, "transExMask", {14, 0, 0});
  GameObject* impact = Child(*laser, "transObjEx", {0, 0, 0});
  Look(*impact, "LazeEx", {0.6f, 0.6f}, {1, 0.95f, 0.6f, 0.9f});
  impact->SetActive(false);
  laze->transObjEx = impact;
  GameObject* beam = Child(*laser, "beam", {7, 0, 0});
  laze->beam = Look(*beam, "LazeBeam", {14, 0.18f}, {1, 0.3f, 0.2f, 0.85f});
  laser->SetActive(false);
  boss->objLaze = laser;

  // The gun: three muzzles one above the other.
  GameObject* gun = Child(rot, "objBullet", {0.9f, 1.3f, 0});
  auto* control = gun->AddComponent<game::BulletControl_BossMap1>();
  control->boss = boss;
  control->bodyBoss = parts.bodyRotate;
  control->pointSpawn1 = Child(*gun, "pointSpawn1", {0.2f, 0.3f, 0});
  control->pointSpawn2 = Child(*gun, "pointSpawn2", {0.3f, 0, 0});
  control->pointSpawn3 = Child(*gun, "pointSpawn3", {0.2f, -0.35f, 0});
  gun->SetActive(false);
  boss->objBullet = gun;
  boss->bulletControl_BossMap1 = control;
}

void RegisterBossMap1(engine::World& world) {
  LoadEnemyController("boss_map1.json");
  world.RegisterTemplate(PoolTemplate("EnemyA10"), [](GameObject& root) { BuildBossMap1(root); });
  world.RegisterTemplate("Pool/Bullet_BossMap1", BuildBullet);
}

}  // namespace content
