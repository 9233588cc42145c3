#pragma once
// The parts every map-3 enemy template shares, built once (see game/enemies/map3/EnemyMap3.h for the
// conventions they serve). A map-3 enemy's object:
//   root (tag = pool tag, layer "Enemy"): ManagerStateEnemy (3, type), the enemy's script,
//     HeathEnemy, DieEnemy, the hurt box (a trigger on the root, with ReciveAttack, so that the
//     script's trigger handler sees the hero's blows)
//     Skeleton (1 unit up): SkeletonAnimation `allAnim`, its renderer `meshEne`, the hurt flash; the
//       body DieEnemy blinks
//     obj_Box_LockPlayer: the solid (rounded) box that holds the hero off
//     endLeft, endRight: the reach markers, symmetric
//     the hit boxes: symmetric about the root (facing flips the skeleton only), off until switched
//     obj_Shadow, HeathCanvas with its bar, pointEffect, pointCoin
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "game/enemies/common/ManagerStateEnemy.h"

namespace engine {
class BoxCollider2D;
class World;
}  // namespace engine

namespace game {
class EnemyMap3;
class HeathEnemy;
class TriggerAttackEnemy;
}  // namespace game

namespace content::map3 {

/// What the shared build made, for the type's own parts.
struct Parts {
  engine::GameObject* skeleton = nullptr;
  game::HeathEnemy* heath = nullptr;
  /// The hurt box on the root (the body box of the types that switch it).
  engine::BoxCollider2D* hurt = nullptr;
};

/// The drawn body: its size and colour.
struct Look {
  engine::Vec2 size{1, 2};
  engine::RenderColor color;
};

/// Registers the skeleton data of content/anim/<file>.
void LoadSkeleton(const std::string& file);

/// Builds the shared parts around an enemy script already on the root.
Parts BuildCommon(engine::GameObject& root, game::EnemyMap3& enemy, game::ManagerStateEnemy& state,
                  const std::string& skeletonData, const Look& look, float reachX);

/// Names and tags the root, adds the dispatcher (map 3, `type`) and the enemy script T, then the
/// shared parts.
template <class T>
T* BuildEnemy(engine::GameObject& root, const std::string& tag, int type, const std::string& skeletonData,
              const Look& look, float reachX, Parts& parts) {
  root.name = tag;
  root.tag = tag;
  auto* state = root.AddComponent<game::ManagerStateEnemy>();
  state->indexMap = 3;
  state->typeEnemy = type;
  T* enemy = root.AddComponent<T>();
  state->enemy = enemy;
  parts = BuildCommon(root, *enemy, *state, skeletonData, look, reachX);
  return enemy;
}

/// A hit box under `parent`, switched off: a trigger of `size` at `local`, hurting for the enemy.
game::TriggerAttackEnemy* HitBox(engine::GameObject& parent, const std::string& name, engine::Vec3 local,
                                 engine::Vec2 size, game::HeathEnemy* heath);

/// A point (an empty child) at `local`.
engine::GameObject* Point(engine::GameObject& parent, const std::string& name, engine::Vec3 local);

}  // namespace content::map3
