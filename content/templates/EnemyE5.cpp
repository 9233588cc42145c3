// Enemy_e5's object: the shared map-3 parts with its skeleton "Enemy_e5", its blow's box `damage`
// (symmetric, reaching 1.8 either side) and the throwing point `targetBullet` 2.2 units up. Its shot
// "BulletEnemyE5": the picture with the round flight box, the burst area (a wide box on the ground,
// off in flight) and two hidden children with the burst and after-burst skeletons, each with "atk2".
#include "content/templates/EnemyE5.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/enemies/map3/BulletEnemyE5.h"
#include "game/enemies/map3/Enemy_e5.h"

namespace content {

using engine::Vec2;

void BuildEnemyE5(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e5>(root, "EnemyE5", 5, "Enemy_e5", {{1, 1.9f}, {0.3f, 0.6f, 0.55f, 1}},
                                             1.5f, parts);
  e->idle = "idle";
  e->appear = "appear";
  e->at_normal = "at_normal";
  e->at_bullet = "at_bullet";
  e->disappear = "disappear";
  e->die = "die";
  e->boxEnemy = parts.hurt;
  e->damage = map3::HitBox(root, "damage", {0, 1.1f, 0}, {3.8f, 1.2f}, parts.heath);
  e->targetBullet = map3::Point(root, "targetBullet", {0, 2.2f, 0});
}

namespace {
engine::SkeletonAnimation* Burst(engine::GameObject& root, const std::string& name, const std::string& data,
                                 Vec2 size) {
  engine::GameObject* o = map3::Point(root, name, {0, size.y / 2, 0});
  auto* anim = o->AddComponent<engine::SkeletonAnimation>(data);
  auto* look = o->AddComponent<engine::Renderer>();
  look->sprite = name;
  look->size = size;
  look->color = {0.5f, 0.9f, 0.3f, 0.7f};
  o->SetActive(false);
  return anim;
}
}  // namespace

void BuildBulletEnemyE5(engine::GameObject& root) {
  root.name = "BulletEnemyE5";
  root.tag = "BulletEnemyE5";
  auto* shot = root.AddComponent<game::BulletEnemyE5>();
  auto* picture = root.AddComponent<engine::Renderer>();
  picture->sprite = "BulletEnemyE5";
  picture->size = {0.4f, 0.4f};
  picture->color = {0.5f, 0.9f, 0.3f, 1};
  shot->sprt = picture;
  shot->box = root.AddComponent<engine::CircleCollider2D>(0.2f, Vec2{}, true);
  shot->boxAt = root.AddComponent<engine::BoxCollider2D>(Vec2{3.0f, 1.0f}, Vec2{0, 0.5f}, true);
  shot->boxAt->SetEnabled(false);
  shot->allAnimEx = Burst(root, "Burst", "BulletEnemyE5_Burst", {1.6f, 1.6f});
  shot->allAnimAt = Burst(root, "AfterBurst", "BulletEnemyE5_Ground", {3.0f, 0.5f});
}

void RegisterEnemyE5(engine::World& world) {
  map3::LoadSkeleton("enemy_e5.json");
  map3::LoadSkeleton("bullet_enemy_e5_burst.json");
  map3::LoadSkeleton("bullet_enemy_e5_ground.json");
  world.RegisterTemplate(PoolTemplate("EnemyE5"), [](engine::GameObject& root) { BuildEnemyE5(root); });
  world.RegisterTemplate(PoolTemplate("BulletEnemyE5"), [](engine::GameObject& root) { BuildBulletEnemyE5(root); });
}

}  // namespace content
