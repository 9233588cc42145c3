// Enemy_e9's object: the shared map-3 parts with its skeleton "Enemy_e9" (larger), the triple swing's
// box `damageAt_normal`, the dash strike's long box `damageAt_dash` (it strikes from 4 units away)
// and the ambush's box `damageAt_jump` (all symmetric), and its two rocket muzzles `gunLeft` (high)
// and `gunRight` (low). Its rockets are Enemy_e6's ("BulletEneE6").
#include "content/templates/EnemyE9.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/Enemy_e9.h"

namespace content {

void BuildEnemyE9(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e9>(root, "EnemyE9", 9, "Enemy_e9",
                                             {{1.3f, 2.5f}, {0.9f, 0.3f, 0.55f, 1}}, 1.8f, parts);
  e->idle = "idle";
  e->walk = "walk";
  e->attack_normal = "attack_normal";
  e->invisible = "invisible";
  e->appear = "appear";
  e->attack_appear = "attack_appear";
  e->start_dash = "start_dash";
  e->dash = "dash";
  e->attack_dash = "attack_dash";
  e->start_shoot = "start_shoot";
  e->shoot_left = "shoot_left";
  e->shoot_right = "shoot_right";
  e->die = "die";
  e->boxEnemy = parts.hurt;
  e->damageAt_normal = map3::HitBox(root, "damageAt_normal", {0, 1.2f, 0}, {4.6f, 1.4f}, parts.heath);
  e->damageAt_dash = map3::HitBox(root, "damageAt_dash", {0, 1.1f, 0}, {8.6f, 1.6f}, parts.heath);
  e->damageAt_jump = map3::HitBox(root, "damageAt_jump", {0, 1.1f, 0}, {5.0f, 1.8f}, parts.heath);
  e->gunLeft = map3::Point(root, "gunLeft", {0, 1.7f, 0});
  e->gunRight = map3::Point(root, "gunRight", {0, 0.9f, 0});
}

void RegisterEnemyE9(engine::World& world) {
  map3::LoadSkeleton("enemy_e9.json");
  world.RegisterTemplate(PoolTemplate("EnemyE9"), [](engine::GameObject& root) { BuildEnemyE9(root); });
}

}  // namespace content
