#pragma once
// The gunner's walk-out: while enabled it walks the enemy to 0.3 beyond the far shooting point of
// its side of the hero, then shows idle, completes the state and switches itself off.
#include "engine/core/GameObject.h"

namespace game {

class ManagerStateEnemy;

class MoveA5 : public engine::Behaviour {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  /// Units per second; set by the gunner's SetData.
  float speed = 0;
  /// The far shooting point it walks out to.
  engine::Ref<engine::GameObject> trans_Target;

  void OnCreate() override;
  void OnUpdate() override;
};

/// The far shooting point of the side of the hero that x lies on: the hero's far attack anchor of
/// that side, or the arena bound when the anchor lies beyond it; nullptr without them.
engine::GameObject* FarShootingPoint(float x);

}  // namespace game
