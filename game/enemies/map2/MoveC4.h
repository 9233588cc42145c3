#pragma once
// The flying mover of the map-2 shooters EnemyC4 and EnemyC7: flies in a straight line to a
// shooting point beside the hero, a little below the height it first started at.
//
// The shooting point (ChooseTarget): 3 units plus the next DistanceRandom value beyond the hero's
// attack anchor on the mover's side; when that lies within 3 units of the arena bound on that side,
// the same distance beyond the other anchor (without a second check). Its height is the first
// start's height plus a whole random -3..-1, drawn for each candidate. The body (the root's first
// child) turns to face the point.
//
// A flight (SetMove) after the object's first approach is skipped when the hero is more than 6 units
// away: the enemy shoots from where it is. The stop distance and the start height are drawn once,
// at the object's first start, and kept for its whole life in the pool. The start height is the
// placed height raised by `liftStart` (the spawners place the shooters on the ground line).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class ManagerStateEnemy;

class MoveC4 : public engine::Behaviour {
 public:
  /// Flying speed, units per second.
  float speed = 0;
  engine::Ref<ManagerStateEnemy> managerStateEnemy;
  float distanceRandom = 0;
  float pointStart = 0;
  /// How far above its placed height the object's first start counts its height from.
  float liftStart = 0;
  bool isMove = false;
  bool isFirst_Enter = false;
  bool oneFirst = true;
  float step = 0;
  engine::Vec2 pointTarget;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  /// Starts an approach (or ends it at once when the hero is out of range after the first one).
  void SetMove();
  /// Picks the shooting point.
  void ChooseTarget();

 private:
  void EnsureStart();
  bool started_ = false;
};

}  // namespace game
