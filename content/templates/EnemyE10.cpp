// Enemy_e10's object: the shared map-3 parts with its skeleton "Enemy_e10" (the largest), the swing's
// box `damageAt_normal` and the pool swing's box `damageAt_shoot2` (both symmetric), the balls'
// muzzle `gunTip` high up, the pool's point `gunToxic` on the ground under it and the minions' point
// `pointRecall`. Its toxic ball "BulletEneE10": the picture with the round hit area `boxAt` on the
// root, and two children with the flying ball's skeleton and the burst's ("atk4", hidden in flight).
// Its toxic pool "ToxicbeachEne10": a wide low trigger with its picture on the root and a child with
// the pool's skeleton ("atk2").
#include "content/templates/EnemyE10.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/BulletEnemyE10.h"
#include "game/enemies/map3/Enemy_e10.h"
#include "game/enemies/map3/ToxicbeachEne10.h"

namespace content {

using engine::Vec2;

void BuildEnemyE10(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e10>(root, "EnemyE10", 10, "Enemy_e10",
                                              {{1.6f, 3.0f}, {0.45f, 0.15f, 0.6f, 1}}, 2.0f, parts);
  e->idle = "idle";
  e->run = "run";
  e->attack_normal = "attack_normal";
  e->at_shoot1 = "at_shoot1";
  e->at_shoot2 = "at_shoot2";
  e->at_recall = "at_recall";
  e->invisible = "invisible";
  e->appear = "appear";
  e->die = "die";
  e->boxEnemy = parts.hurt;
  e->damageAt_normal = map3::HitBox(root, "damageAt_normal", {0, 1.2f, 0}, {5.0f, 1.6f}, parts.heath);
  e->damageAt_shoot2 = map3::HitBox(root, "damageAt_shoot2", {0, 1.0f, 0}, {5.0f, 1.6f}, parts.heath);
  e->gunTip = map3::Point(root, "gunTip", {0, 2.6f, 0});
  e->gunToxic = map3::Point(root, "gunToxic", {0, 0.05f, 0});
  e->pointRecall = map3::Point(root, "pointRecall", {0, 0, 0});
}

namespace {
engine::SkeletonAnimation* Part(engine::GameObject& root, const std::string& name, const std::string& data,
                                Vec2 size, engine::RenderColor color) {
  engine::GameObject* o = map3::Point(root, name, {0, 0, 0});
  auto* anim = o->AddComponent<engine::SkeletonAnimation>(data);
  auto* look = o->AddComponent<engine::Renderer>();
  look->sprite = name;
  look->size = size;
  look->color = color;
  return anim;
}
}  // namespace

void BuildBulletEneE10(engine::GameObject& root) {
  root.name = "BulletEneE10";
  root.tag = "BulletEneE10";
  auto* ball = root.AddComponent<game::BulletEnemyE10>();
  auto* picture = root.AddComponent<engine::Renderer>();
  picture->sprite = "Toxic_Ball";
  picture->size = {0.5f, 0.5f};
  picture->color = {0.45f, 0.9f, 0.25f, 1};
  ball->picture = picture;
  ball->boxAt = root.AddComponent<engine::CircleCollider2D>(0.3f, Vec2{}, true);
  ball->allAnimBall = Part(root, "Ball", "BulletEnemyE10_Ball", {0.45f, 0.45f}, {0.35f, 0.8f, 0.2f, 1});
  ball->allAnimBox = Part(root, "Burst", "BulletEnemyE10_Burst", {1.4f, 1.2f}, {0.5f, 0.95f, 0.3f, 0.7f});
  ball->allAnimBox->gameObject().SetActive(false);
}

void BuildToxicbeachEne10(engine::GameObject& root) {
  root.name = "ToxicbeachEne10";
  root.tag = "ToxicbeachEne10";
  auto* pool = root.AddComponent<game::ToxicbeachEne10>();
  auto* picture = root.AddComponent<engine::Renderer>();
  picture->sprite = "Toxic_Pool";
  picture->size = {3.0f, 0.3f};
  picture->color = {0.4f, 0.85f, 0.2f, 0.8f};
  root.AddComponent<engine::BoxCollider2D>(Vec2{3.0f, 0.6f}, Vec2{0, 0.3f}, true);
  pool->allAnimBall = Part(root, "Pool", "ToxicbeachEne10", {3.0f, 0.3f}, {0.3f, 0.7f, 0.15f, 0.8f});
}

void RegisterEnemyE10(engine::World& world) {
  map3::LoadSkeleton("enemy_e10.json");
  map3::LoadSkeleton("bullet_enemy_e10.json");
  map3::LoadSkeleton("bullet_enemy_e10_burst.json");
  map3::LoadSkeleton("toxic_e10.json");
  world.RegisterTemplate(PoolTemplate("EnemyE10"), [](engine::GameObject& root) { BuildEnemyE10(root); });
  world.RegisterTemplate(PoolTemplate("BulletEneE10"),
                         [](engine::GameObject& root) { BuildBulletEneE10(root); });
  world.RegisterTemplate(PoolTemplate("ToxicbeachEne10"),
                         [](engine::GameObject& root) { BuildToxicbeachEne10(root); });
}

}  // namespace content
