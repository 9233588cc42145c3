// Enemy_e3's object: the shared map-3 parts with its skeleton "Enemy_e3", the strike boxes `boxAt1`,
// `boxAt2` and `boxAt_run` (symmetric) and the ball's box `boxAt_ball` around the curled body. Its
// arcs run along the ground line of the battle scene (GroundTop) and rise 1.5 units at their middle
// (the control point 3 above), and a dead body settles on that line.
#include "content/templates/EnemyE3.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/core/World.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/Enemy_e3.h"

namespace content {

void BuildEnemyE3(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e3>(root, "EnemyE3", 3, "Enemy_e3", {{1.1f, 2}, {0.55f, 0.35f, 0.7f, 1}},
                                             1.5f, parts);
  e->idle = "idle";
  e->run = "run";
  e->at1 = "at1";
  e->at2 = "at2";
  e->at_run = "at_run";
  e->ball_start = "ball_start";
  e->ball_loop = "ball_loop";
  e->die = "die";
  const float ground = GroundTop();
  e->point0 = {0, ground, 0};
  e->point1 = {0, ground + 3, 0};
  e->point2 = {0, ground, 0};
  e->yGround = ground;
  e->boxAt1 = map3::HitBox(root, "boxAt1", {0, 1.1f, 0}, {4.0f, 1.2f}, parts.heath);
  e->boxAt2 = map3::HitBox(root, "boxAt2", {0, 1.1f, 0}, {4.0f, 1.2f}, parts.heath);
  e->boxAt_run = map3::HitBox(root, "boxAt_run", {0, 1.1f, 0}, {4.0f, 1.2f}, parts.heath);
  e->boxAt_ball = map3::HitBox(root, "boxAt_ball", {0, 0.8f, 0}, {1.6f, 1.6f}, parts.heath);
}

void RegisterEnemyE3(engine::World& world) {
  map3::LoadSkeleton("enemy_e3.json");
  world.RegisterTemplate(PoolTemplate("EnemyE3"), [](engine::GameObject& root) { BuildEnemyE3(root); });
}

}  // namespace content
