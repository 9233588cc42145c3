// Enemy_e11's object: the shared map-3 parts with its skeleton "Enemy_e11" and its hit box
// `damageAt_normal1` (symmetric). Its body box is off until the summoner's EnemyAppear.
#include "content/templates/EnemyE11.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/core/World.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "engine/physics/Collider.h"
#include "game/enemies/map3/Enemy_e11.h"

namespace content {

void BuildEnemyE11(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e11>(root, "EnemyE11", 11, "Enemy_e11",
                                              {{0.8f, 1.6f}, {0.45f, 0.6f, 0.3f, 1}}, 1.3f, parts);
  e->idle = "idle";
  e->run = "run";
  e->attack_normal = "attack_normal";
  e->die = "die";
  e->damageAt_normal1 = map3::HitBox(root, "damageAt_normal1", {0, 1.0f, 0}, {3.6f, 1.2f}, parts.heath);
  e->boxEnemy = parts.hurt;
  parts.hurt->SetEnabled(false);
}

void RegisterEnemyE11(engine::World& world) {
  map3::LoadSkeleton("enemy_e11.json");
  world.RegisterTemplate(PoolTemplate("EnemyE11"), [](engine::GameObject& root) { BuildEnemyE11(root); });
}

}  // namespace content
