#pragma once
// A mover to one of the four target points of the enemy's spawn area (chosen at random each time
// the mover is enabled, shifted by the next stop distance), in both axes; completes the state on
// arrival. No enemy starts it today.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/enemies/common/MoverTimeOut.h"

namespace game {

class ManagerStateEnemy;

class MoveOnePoint : public engine::Behaviour, public MoverTimeOut {
 public:
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  /// Units per second.
  float speed = 0;
  engine::Vec2 pointTarget;
  bool isMove = false;
  /// The stop distance in x, drawn once per object (kept as drawn).
  float distanceRandom = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  /// Starts the move; completes at once when the enemy is already within 1.5 of the point in x.
  void SetMove();

 private:
  void EnsureStopDistance();
  void Arrive();
  bool hasStopDistance_ = false;
};

}  // namespace game
