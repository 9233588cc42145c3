// Enemy_e1's object: the shared map-3 parts (content/templates/Map3Template.h) with its skeleton
// "Enemy_e1" and its one hit box `damage`, symmetric, reaching the hero from the ends of its reach
// lines.
#include "content/templates/EnemyE1.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/core/World.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/Enemy_e1.h"

namespace content {

void BuildEnemyE1(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e1>(root, "EnemyE1", 1, "Enemy_e1", {{1, 2}, {0.75f, 0.3f, 0.25f, 1}},
                                             1.5f, parts);
  e->idle = "idle";
  e->walk = "walk";
  e->run = "run";
  e->at1 = "at1";
  e->at2 = "at2";
  e->skill_recall = "skill_recall";
  e->die1 = "die1";
  e->die2 = "die2";
  e->typeAppear = 0;  // the first life walks
  e->damage = map3::HitBox(root, "damage", {0, 1.1f, 0}, {4.0f, 1.2f}, parts.heath);
}

void RegisterEnemyE1(engine::World& world) {
  map3::LoadSkeleton("enemy_e1.json");
  world.RegisterTemplate(PoolTemplate("EnemyE1"), [](engine::GameObject& root) { BuildEnemyE1(root); });
}

}  // namespace content
