#include "content/templates/Map2Shots.h"

#include "content/Content.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/KnifeTrigger.h"
#include "game/enemies/common/MoveForward.h"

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

}  // namespace

void RegisterMap2ShotTemplates(engine::World& world) {
  world.RegisterTemplate("Ring/C1_Shot", [](GameObject& root) {
    BuildStraightShot(root, {0.6f, 1, 0.4f, 1});
  });
}

namespace {
const bool registered = AddRegistrar("42-map2-shots", [](engine::World& w) { RegisterMap2ShotTemplates(w); });
}  // namespace

}  // namespace content
