#pragma once
// The operations the dispatcher ManagerStateEnemy forwards to an enemy's own script. Every enemy
// class of the three maps derives from EnemyScript and overrides the operations its type receives;
// the others stay no-ops. Which calls reach which type is the dispatcher's routing table, not the
// script's concern.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class EnemyScript : public engine::Behaviour {
 public:
  /// Loads the statistics of row `indexLevel` for the next life; called by the spawners before the
  /// object is shown.
  virtual void SetData(int indexLevel) {}

  /// Ends the current state and selects the next one of the enemy's cycle.
  virtual void CompleteState() {}
  virtual void SetAnimIdle() {}
  /// Plays the run (map 1 and the map-2 bosses).
  virtual void SetAnimRun() {}
  /// Map 2: 1 runs, 2 walks.
  virtual void SetAnimRun(int type) {}
  virtual void SetAnimAttack() {}
  /// The attack of the map-1 thrower and knife thrower, which take a flag.
  virtual void SetAnimAttack(bool enb) {}
  virtual void SetAnimHit() {}
  /// A knock-back of `timeDelay` seconds.
  virtual void SetMoveHit(float timeDelay) {}
  /// Reaction to a hit that left health; `type` is the low-health flag (1 when at most one base
  /// hit of health is left).
  virtual void HitAttack(int type) {}
  /// Death by a blow of type `type` (1, 2 or 3).
  virtual void Die(int type) {}
  /// Death for the types that take no blow type.
  virtual void Die() {}
  /// The block of the map-2 blocker.
  virtual void Dodon() {}

  ENGINE_METHODS(EnemyScript, Behaviour, ENGINE_METHOD(SetData))
};

}  // namespace game
