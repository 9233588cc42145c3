#pragma once
// A mover to a free point beside the hero (the hero chooses it, beyond its far anchor on the
// enemy's side), in x at the enemy's own height; on arrival it shows idle and completes the state.
// No enemy starts it today.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/enemies/common/MoverTimeOut.h"

namespace game {

class ManagerStateEnemy;

class MoveTargetChoosed : public engine::Behaviour, public MoverTimeOut {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  /// Units per second.
  float speed = 0;
  engine::Vec2 pointTargetCurrent;
  bool isMove = false;
  /// Drawn once per object like the other movers' stop distances; the move stops at 0.5.
  float distanceRandom = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void SetMove();

 private:
  bool hasStopDistance_ = false;
  void EnsureStopDistance();
};

}  // namespace game
