// Enemy_e2's object: the shared map-3 parts with its skeleton "Enemy_e2", the melee box `damage1`
// and the leap box `damage2` (both symmetric), and the muzzle `targetBullet` at knee height (a shot a hero can jump). Its
// shot "BulletEne15": the picture with a small trigger and a hidden child
// with the explosion skeleton "BulletEnemy15".
#include "content/templates/EnemyE2.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/enemies/map3/BulletEnemy15.h"
#include "game/enemies/map3/Enemy_e2.h"

namespace content {

using engine::Vec2;

void BuildEnemyE2(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e2>(root, "EnemyE2", 2, "Enemy_e2", {{0.9f, 1.9f}, {0.8f, 0.55f, 0.2f, 1}},
                                             1.5f, parts);
  e->idle = "idle";
  e->run = "run";
  e->at1 = "at1";
  e->at2 = "at2";
  e->at3 = "at3";
  e->die = "die";
  e->typeAppear = 1;
  e->damage1 = map3::HitBox(root, "damage1", {0, 1.1f, 0}, {4.0f, 1.2f}, parts.heath);
  e->damage2 = map3::HitBox(root, "damage2", {0, 1.0f, 0}, {1.8f, 1.8f}, parts.heath);
  e->targetBullet = map3::Point(root, "targetBullet", {0, 0.7f, 0});
}

void BuildBulletEne15(engine::GameObject& root) {
  root.name = "BulletEne15";
  root.tag = "BulletEne15";
  auto* shot = root.AddComponent<game::BulletEnemy15>();
  auto* picture = root.AddComponent<engine::Renderer>();
  picture->sprite = "BulletEne15";
  picture->size = {0.5f, 0.25f};
  picture->color = {1, 0.8f, 0.2f, 1};
  shot->imgBullet = picture;
  root.AddComponent<engine::CircleCollider2D>(0.2f, Vec2{}, true);
  engine::GameObject* burst = map3::Point(root, "Explosion", {0, 0, 0});
  shot->allAnim = burst->AddComponent<engine::SkeletonAnimation>("BulletEnemy15");
  auto* look = burst->AddComponent<engine::Renderer>();
  look->sprite = "explosion";
  look->size = {0.9f, 0.9f};
  look->color = {1, 0.5f, 0.1f, 0.8f};
  burst->SetActive(false);
  shot->explosion = "explosion";
}

void RegisterEnemyE2(engine::World& world) {
  map3::LoadSkeleton("enemy_e2.json");
  map3::LoadSkeleton("bullet_enemy15.json");
  world.RegisterTemplate(PoolTemplate("EnemyE2"), [](engine::GameObject& root) { BuildEnemyE2(root); });
  world.RegisterTemplate(PoolTemplate("BulletEne15"), [](engine::GameObject& root) { BuildBulletEne15(root); });
}

}  // namespace content
