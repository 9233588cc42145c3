#include "content/templates/Map1Shots.h"

#include "content/Content.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/battle/results/DisObj.h"
#include "game/enemies/common/KnifeTrigger.h"
#include "game/enemies/common/MoveForward.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {

/// The gunner's shot: a straight shot that hurts the hero once as a ranged hit and goes at the
/// first hero or stopper it meets.
void BuildA5Shot(GameObject& root) {
  root.AddComponent<engine::BoxCollider2D>(Vec2{0.4f, 0.15f}, Vec2{}, true);
  root.AddComponent<game::MoveForward>();
  root.AddComponent<game::KnifeTrigger>();
  auto* look = Look(root, "A5_Shot", {0.4f, 0.15f}, {1, 0.9f, 0.3f, 1});
  look->sortingLayerName = "Player";
}

/// A burst that shows for a moment where a shot ended.
void BuildBurst(GameObject& root, Vec2 size, engine::RenderColor color, float time) {
  auto* look = Look(root, root.name, size, color);
  look->sortingLayerName = "Player";
  root.AddComponent<game::DisObj>()->time = time;
}

/// The bomber's explosion: its first child is the hit box that the ring gives the bomber's damage;
/// it hurts the hero at most once per showing.
void BuildA6Boom(GameObject& root) {
  BuildBurst(root, {3, 3}, {1, 0.55f, 0.1f, 0.7f}, 0.5f);
  GameObject* hit = Child(root, "Hit", {0, 0.8f, 0});
  hit->AddComponent<engine::CircleCollider2D>(1.6f, Vec2{}, true);
  hit->AddComponent<game::TriggerAttackEnemy>();
}

}  // namespace

void RegisterMap1ShotTemplates(engine::World& world) {
  world.RegisterTemplate("Ring/A5_Shot", BuildA5Shot);
  world.RegisterTemplate("Ring/Ex_Bullet_A5", [](GameObject& root) {
    BuildBurst(root, {0.5f, 0.5f}, {1, 0.8f, 0.4f, 0.8f}, 0.25f);
  });
  world.RegisterTemplate("Ring/EX_Boom_A6", BuildA6Boom);
}

namespace {
const bool registered = AddRegistrar("41-map1-shots", [](engine::World& w) { RegisterMap1ShotTemplates(w); });
}  // namespace

}  // namespace content
