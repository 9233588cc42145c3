// Enemy_e6's object: the shared map-3 parts with its skeleton "Enemy_e6", the melee box
// `damageAt_normal` and the pop-up strike `damageAt_appear` (both symmetric), the muzzle `gunTip` at
// chest height, and the leap's landing point `targetJump` (the code keeps it on the skeleton's bone
// "target") carrying the leap's hit box `damageAt_fly`. Its rocket "BulletEneE6": the picture with a
// small trigger on the root, the body `spr`, and a hidden child with the explosion skeleton
// "BulletEnemyE6".
#include "content/templates/EnemyE6.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/BulletEnemyE6.h"
#include "game/enemies/map3/Enemy_e6.h"

namespace content {

using engine::Vec2;

void BuildEnemyE6(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e6>(root, "EnemyE6", 6, "Enemy_e6",
                                             {{1.0f, 2.0f}, {0.35f, 0.25f, 0.7f, 1}}, 1.5f, parts);
  e->appear = "appear";
  e->idle = "idle";
  e->walk = "walk";
  e->attack_normal = "attack_normal";
  e->attack_fly = "attack_fly";
  e->startAt_bullet = "startAt_bullet";
  e->at_bullet = "at_bullet";
  e->die = "die";
  e->boxEnemy = parts.hurt;
  e->damageAt_normal = map3::HitBox(root, "damageAt_normal", {0, 1.1f, 0}, {4.0f, 1.2f}, parts.heath);
  e->damageAt_appear = map3::HitBox(root, "damageAt_appear", {0, 0.9f, 0}, {3.0f, 1.8f}, parts.heath);
  e->gunTip = map3::Point(root, "gunTip", {0, 1.4f, 0});
  e->targetJump = map3::Point(root, "targetJump", {0, 0, 0});
  e->damageAt_fly = map3::HitBox(*e->targetJump, "damageAt_fly", {0, 1.0f, 0}, {3.6f, 2.0f}, parts.heath);
}

void BuildBulletEneE6(engine::GameObject& root) {
  root.name = "BulletEneE6";
  root.tag = "BulletEneE6";
  auto* rocket = root.AddComponent<game::BulletEnemyE6>();
  auto* picture = root.AddComponent<engine::Renderer>();
  picture->sprite = "BulletEneE6";
  picture->size = {0.7f, 0.25f};
  picture->color = {0.9f, 0.4f, 0.2f, 1};
  rocket->picture = picture;
  root.AddComponent<engine::CircleCollider2D>(0.2f, Vec2{}, true);
  rocket->spr = map3::Point(root, "spr", {0, 0, 0});
  engine::GameObject* burst = map3::Point(root, "Explosion", {0, 0, 0});
  rocket->allAnim = burst->AddComponent<engine::SkeletonAnimation>("BulletEnemyE6");
  auto* look = burst->AddComponent<engine::Renderer>();
  look->sprite = "explosion";
  look->size = {1.1f, 1.1f};
  look->color = {1, 0.5f, 0.1f, 0.8f};
  burst->SetActive(false);
}

void RegisterEnemyE6(engine::World& world) {
  map3::LoadSkeleton("enemy_e6.json");
  map3::LoadSkeleton("bullet_enemy_e6.json");
  world.RegisterTemplate(PoolTemplate("EnemyE6"), [](engine::GameObject& root) { BuildEnemyE6(root); });
  world.RegisterTemplate(PoolTemplate("BulletEneE6"),
                         [](engine::GameObject& root) { BuildBulletEneE6(root); });
}

}  // namespace content
