#include "content/templates/Map1Shots.h"

#include "content/Content.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/results/DisObj.h"
#include "game/enemies/common/KnifeTrigger.h"
#include "game/enemies/common/MoveForward.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map1/Boom.h"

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

/// The thrower's bomb: a small dynamic body of mass 1 under twice the world's gravity (the fall the
/// launch assumes), whose trigger meets the ground and the hero; it turns in flight.
void BuildA7Boom(GameObject& root) {
  auto* rb = root.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Dynamic);
  rb->SetMass(1);
  rb->SetGravityScale(2);
  root.AddComponent<engine::CircleCollider2D>(0.2f, Vec2{}, true);
  auto* bomb = root.AddComponent<game::Boom>();
  bomb->rb = rb;
  auto* look = Look(root, "A7_Boom", {0.4f, 0.4f}, {0.2f, 0.2f, 0.2f, 1});
  look->sortingLayerName = "Player";
}

/// The bomb's explosion: the ring gives its root's hit box the bomb's damage; it hurts the hero at
/// most once per showing.
void BuildA7Explosion(GameObject& root) {
  BuildBurst(root, {2.4f, 2.4f}, {1, 0.5f, 0.1f, 0.7f}, 0.45f);
  root.AddComponent<engine::CircleCollider2D>(1.2f, Vec2{0, 0.4f}, true);
  root.AddComponent<game::TriggerAttackEnemy>();
}

/// The knife thrower's knife: a straight shot that hurts the hero once as a ranged hit.
void BuildA8Knife(GameObject& root) {
  root.AddComponent<engine::BoxCollider2D>(Vec2{0.5f, 0.12f}, Vec2{}, true);
  root.AddComponent<game::MoveForward>();
  root.AddComponent<game::KnifeTrigger>();
  auto* look = Look(root, "A8_Knife", {0.5f, 0.12f}, {0.85f, 0.85f, 0.9f, 1});
  look->sortingLayerName = "Player";
}

}  // namespace

void RegisterMap1ShotTemplates(engine::World& world) {
  world.RegisterTemplate("Ring/A5_Shot", BuildA5Shot);
  world.RegisterTemplate("Ring/Ex_Bullet_A5", [](GameObject& root) {
    BuildBurst(root, {0.5f, 0.5f}, {1, 0.8f, 0.4f, 0.8f}, 0.25f);
  });
  world.RegisterTemplate("Ring/EX_Boom_A6", BuildA6Boom);
  world.RegisterTemplate("Ring/A7_Boom", BuildA7Boom);
  world.RegisterTemplate("Ring/EX_Boom", BuildA7Explosion);
  world.RegisterTemplate("Ring/A8_Knife", BuildA8Knife);
  world.RegisterTemplate("Ring/Ex_Bullet_BossMap1", [](GameObject& root) {
    BuildBurst(root, {0.6f, 0.6f}, {1, 0.75f, 0.3f, 0.8f}, 0.25f);
  });
}

namespace {
const bool registered = AddRegistrar("41-map1-shots", [](engine::World& w) { RegisterMap1ShotTemplates(w); });
}  // namespace

}  // namespace content
