// Enemy_e4's object: the shared map-3 parts with its skeleton "Enemy_e4", the two parts of its
// swing `boxAt_1_1` and `boxAt_1_2` and the pop-up strike `boxAt_appear` (symmetric), and the charge:
// root / Gore / box_gore (the gore hit box) / HulkE4, the charge box the hero's body reacts to,
// three levels below the root and live only while the gore box is. The body box is off until the
// entry's 0.1 s.
#include "content/templates/EnemyE4.h"

#include "content/scenes/GamePlay.h"
#include "content/templates/Map3Template.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/Enemy_e4.h"

namespace content {

using engine::Vec2;

void BuildEnemyE4(engine::GameObject& root) {
  map3::Parts parts;
  auto* e = map3::BuildEnemy<game::Enemy_e4>(root, "EnemyE4", 4, "Enemy_e4", {{1.2f, 2.1f}, {0.6f, 0.25f, 0.25f, 1}},
                                             1.5f, parts);
  e->idle = "idle";
  e->walk = "walk";
  e->appear = "appear";
  e->start_runAt = "start_runAt";
  e->run_at = "run_at";
  e->stop_runAt = "stop_runAt";
  e->at_normal = "at_normal";
  e->die = "die";
  e->boxEnemy = parts.hurt;
  parts.hurt->SetEnabled(false);
  e->boxAt_1_1 = map3::HitBox(root, "boxAt_1_1", {0, 1.2f, 0}, {4.0f, 1.0f}, parts.heath);
  e->boxAt_1_2 = map3::HitBox(root, "boxAt_1_2", {0, 0.8f, 0}, {4.0f, 1.0f}, parts.heath);
  e->boxAt_appear = map3::HitBox(root, "boxAt_appear", {0, 0.9f, 0}, {3.0f, 1.8f}, parts.heath);
  engine::GameObject* gore = map3::Point(root, "Gore", {0, 0, 0});
  e->box_gore = map3::HitBox(*gore, "box_gore", {0, 1.0f, 0}, {1.8f, 1.8f}, parts.heath);
  engine::GameObject* hulk = map3::Point(e->box_gore->gameObject(), "HulkE4", {0, 0, 0});
  hulk->tag = "HulkE4";
  hulk->AddComponent<engine::BoxCollider2D>(Vec2{1.2f, 1.6f}, Vec2{}, true);
}

void RegisterEnemyE4(engine::World& world) {
  map3::LoadSkeleton("enemy_e4.json");
  world.RegisterTemplate(PoolTemplate("EnemyE4"), [](engine::GameObject& root) { BuildEnemyE4(root); });
}

}  // namespace content
