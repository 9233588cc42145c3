// Enemy_e8's object: the shared map-3 parts with its skeleton "Enemy_e8" (its flinch clip "hit") and
// the boxes of its two swings `damageAt_normal1` and `damageAt_normal2` (both symmetric; the first
// also serves the charge strike).
#include "content/templates/EnemyE8.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/Enemy_e8.h"

namespace content {

void BuildEnemyE8(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e8>(root, "EnemyE8", 8, "Enemy_e8",
                                             {{1.2f, 2.1f}, {0.65f, 0.55f, 0.7f, 1}}, 1.5f, parts);
  e->idle = "idle";
  e->walk = "walk";
  e->startRun = "startRun";
  e->run = "run";
  e->at_normal1 = "at_normal1";
  e->at_normal2 = "at_normal2";
  e->die1 = "die1";
  e->die2 = "die2";
  e->hitClip = "hit";
  e->boxEnemy = parts.hurt;
  e->damageAt_normal1 = map3::HitBox(root, "damageAt_normal1", {0, 1.1f, 0}, {4.0f, 1.2f}, parts.heath);
  e->damageAt_normal2 = map3::HitBox(root, "damageAt_normal2", {0, 1.0f, 0}, {4.2f, 1.6f}, parts.heath);
}

void RegisterEnemyE8(engine::World& world) {
  map3::LoadSkeleton("enemy_e8.json");
  world.RegisterTemplate(PoolTemplate("EnemyE8"), [](engine::GameObject& root) { BuildEnemyE8(root); });
}

}  // namespace content
