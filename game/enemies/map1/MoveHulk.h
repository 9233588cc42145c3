#pragma once
// The mini-boss's charge: set off toward the arena bound beyond the hero, it runs there at its speed,
// then completes the mini-boss's state and switches itself off.
#include "engine/core/GameObject.h"

namespace game {

class ManagerStateEnemy;

class MoveHulk : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> targetLerp, targetRight, transCurrent;
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  bool isMove = false;
  /// Units per second.
  float speed = 9;

  void OnCreate() override;
  /// Chooses the far bound (the left one when the mini-boss stands right of the hero) and starts.
  void SetTarget();
  void OnUpdate() override;
};

}  // namespace game
