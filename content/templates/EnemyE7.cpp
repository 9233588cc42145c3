// Enemy_e7's object: the shared map-3 parts with its skeleton "Enemy_e7" (its flinch clip "hit"), the
// melee box `damageAt_normal` and the reappearing strike's box `damageAt_appear` (both symmetric).
#include "content/templates/EnemyE7.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/Enemy_e7.h"

namespace content {

void BuildEnemyE7(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e7>(root, "EnemyE7", 7, "Enemy_e7",
                                             {{0.9f, 1.95f}, {0.8f, 0.35f, 0.5f, 1}}, 1.5f, parts);
  e->idle = "idle";
  e->walk = "walk";
  e->invisible = "invisible";
  e->appearAttack = "appearAttack";
  e->attack_normal = "attack_normal";
  e->die1 = "die1";
  e->die2 = "die2";
  e->hitClip = "hit";
  e->boxEnemy = parts.hurt;
  e->damageAt_normal = map3::HitBox(root, "damageAt_normal", {0, 1.1f, 0}, {4.0f, 1.2f}, parts.heath);
  e->damageAt_appear = map3::HitBox(root, "damageAt_appear", {0, 1.0f, 0}, {4.0f, 1.6f}, parts.heath);
}

void RegisterEnemyE7(engine::World& world) {
  map3::LoadSkeleton("enemy_e7.json");
  world.RegisterTemplate(PoolTemplate("EnemyE7"), [](engine::GameObject& root) { BuildEnemyE7(root); });
}

}  // namespace content
