#include "content/templates/Map2Shots.h"

#include "content/Content.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/KnifeTrigger.h"
#include "game/battle/results/DisObj.h"
#include "game/enemies/common/MoveForward.h"
#include "game/enemies/map2/BulletTail.h"
#include "game/enemies/map2/Trigger_Bullet_C5.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {

/// A straight shot that hurts the hero once as a ranged hit and goes at the first hero or stopper
/// it meets; its ring launches it with its shooter's damage.
void BuildStraightShot(GameObject& root, engine::RenderColor color) {
  root.AddComponent<engine::BoxCollider2D>(Vec2{0.45f, 0.18f}, Vec2{}, true);
  root.AddComponent<game::MoveForward>();
  root.AddComponent<game::KnifeTrigger>();
  auto* look = Look(root, root.name, {0.45f, 0.18f}, color);
  look->sortingLayerName = "Player";
}

/// A tail bullet: it flies along its rotation at `speed`; its second child is the hit box the ring
/// gives its shooter's damage, a ranged blow with no enemy to reflect it onto.
void BuildTailBullet(GameObject& root, float speed) {
  root.AddComponent<game::BulletTail>()->speed = speed;
  Look(root, "Bullet_Tail", {0.3f, 0.3f}, {0.75f, 1, 0.3f, 1})->sortingLayerName = "Player";
  GameObject* tail = Child(root, "Tail", {-0.25f, 0, 0});
  Look(*tail, "Bullet_Tail_Trail", {0.3f, 0.12f}, {0.5f, 0.85f, 0.3f, 0.6f})->sortingLayerName = "Player";
  GameObject* hit = Child(root, "Hit", {0, 0, 0});
  hit->AddComponent<engine::CircleCollider2D>(0.18f, Vec2{}, true);
  hit->AddComponent<game::Trigger_Bullet_C5>()->isTuXa = true;
}

}  // namespace

void RegisterMap2ShotTemplates(engine::World& world) {
  world.RegisterTemplate("Ring/C1_Shot", [](GameObject& root) {
    BuildStraightShot(root, {0.6f, 1, 0.4f, 1});
  });
  world.RegisterTemplate("Ring/C5_Shot", [](GameObject& root) { BuildStraightShot(root, {0.4f, 1, 0.8f, 1}); });
  world.RegisterTemplate("Ring/C4_Bullet_Tail", [](GameObject& root) { BuildTailBullet(root, 7); });
  world.RegisterTemplate("Ring/C5_Bullet_Tail", [](GameObject& root) { BuildTailBullet(root, 6); });
  world.RegisterTemplate("Ring/EX_Bullet_Tail", [](GameObject& root) {
    Look(root, root.name, {0.6f, 0.6f}, {0.8f, 1, 0.4f, 0.8f})->sortingLayerName = "Player";
    root.AddComponent<game::DisObj>()->time = 0.25f;
  });
}

namespace {
const bool registered = AddRegistrar("42-map2-shots", [](engine::World& w) { RegisterMap2ShotTemplates(w); });
}  // namespace

}  // namespace content
