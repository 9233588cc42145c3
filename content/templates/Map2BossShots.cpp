#include "content/templates/Map2BossShots.h"

#include "content/Content.h"
#include "content/templates/EnemyParts.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/battle/results/DisObj.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/Bullet_C9_10_Map2.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {

/// A projectile that steers towards a point one unit behind its unmirrored face: the rings mirror it
/// to face the shooter's way, so it flies `speed` units per second straight ahead. A projectile that
/// meets nothing is gone after `life` seconds, well off the screen.
game::Bullet_C9_10_Map2* Projectile(GameObject& root, float speed, float life) {
  auto* shot = root.AddComponent<game::Bullet_C9_10_Map2>();
  shot->pointTarget = Child(root, "pointTarget", {-1, 0, 0});
  shot->speed = speed;
  root.AddComponent<game::DisObj>()->time = life;
  return shot;
}

/// The mini-boss's bullet: small and quick; it bursts at the first hero, ground or stopper.
void BuildC9Bullet(GameObject& root) {
  root.AddComponent<engine::CircleCollider2D>(0.18f, Vec2{}, true);
  Projectile(root, 11, 3)->isC9 = true;
  Look(root, "C9_Bullet", {0.35f, 0.2f}, {1, 0.85f, 0.3f, 1})->sortingLayerName = "Player";
}

/// The boss's sword wave: children 2 to 5 are its variants, shown one at a time by the ring (three
/// small crescents at the sword's heights and the big one). Its box covers the hero's height and
/// stays above the ground line, so that it flies along the ground without ending on it.
void BuildSwordWave(GameObject& root) {
  root.AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 2.2f}, Vec2{0, 1.25f}, true);
  Projectile(root, 9, 3)->isC10 = true;
  Child(root, "Trail", {0.4f, 1.2f, 0});
  const struct {
    float y, h;
  } variants[] = {{1.5f, 0.9f}, {1.0f, 0.9f}, {0.6f, 0.9f}, {1.2f, 2.2f}};
  for (int v = 0; v < 4; ++v) {
    GameObject* shape = Child(root, "Variant" + std::to_string(v + 1), {0, variants[v].y, 0});
    Look(*shape, "Ex_Sword_C10", {0.35f, variants[v].h}, {0.7f, 1, 0.8f, 0.85f})->sortingLayerName = "Player";
    shape->SetActive(false);
  }
}

/// The burst where a bullet ended.
void BuildBulletBurst(GameObject& root) {
  Look(root, "Ex_Bullet_BossMap1", {0.6f, 0.6f}, {1, 0.75f, 0.35f, 0.8f})->sortingLayerName = "Player";
  root.AddComponent<game::DisObj>()->time = 0.25f;
}

/// One strike of the bullet walk: a short burst from the ground that hurts the hero it reaches once.
void BuildC9Strike(GameObject& root) {
  root.AddComponent<engine::BoxCollider2D>(Vec2{0.9f, 1.6f}, Vec2{0, 0.85f}, true);
  auto* hit = root.AddComponent<game::TriggerAttackEnemy>();
  hit->dmg = 40;
  hit->isTuXa = true;
  Look(root, "Ex_C9_Strike", {0.8f, 1.6f}, {1, 0.6f, 0.2f, 0.75f})->sortingLayerName = "Player";
  root.AddComponent<game::DisObj>()->time = 0.35f;
  root.SetActive(false);
}

}  // namespace

void RegisterMap2BossShotTemplates(engine::World& world) {
  world.RegisterTemplate("Ring/C9_Bullet", BuildC9Bullet);
  world.RegisterTemplate("Ring/Ex_Sword_C10", BuildSwordWave);
  world.RegisterTemplate("Ring/Ex_Bullet_BossMap1", BuildBulletBurst);
  world.RegisterTemplate("Effect/C9_Strike", BuildC9Strike);
}

namespace {
const bool registered =
    AddRegistrar("42-map2-boss-shots", [](engine::World& w) { RegisterMap2BossShotTemplates(w); });
}  // namespace

}  // namespace content
