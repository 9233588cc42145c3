#pragma once
// The enemy dispatcher, on the root of every enemy object: the shared components and the battle
// never call an enemy's own script directly but one of these operations, which forwards the call to
// the script by the enemy's map group `indexMap` (1, 2, 3) and type `typeEnemy`. Calls a type does
// not receive, and unknown groups or types, do nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/enemies/common/EnemyScript.h"

namespace game {

class ManagerStateEnemy : public engine::Behaviour {
 public:
  /// 1 map 1 (EnemyA1..A8, MiniBoss1 9, BossMap1 10), 2 map 2 (EnemyC1..C10), 3 map 3 (Enemy_e1..e11).
  int indexMap = 0;
  int typeEnemy = 0;
  /// The enemy's own script on the same root; found there at creation when the template leaves it.
  engine::Ref<EnemyScript> enemy;
  /// The enemy may be taken by the hero's finisher in this level.
  bool isKetLieu = false;

  void OnCreate() override;

  /// Ends the enemy's current state; while the hero is dead the enemy shows idle instead.
  void CompleteState();
  void SetAnimIdle();
  /// The enemy starts walking towards `pointTargetCurrent` (which nothing reads).
  void SetAnimRun(engine::Vec2 pointTargetCurrent = {});
  /// Map 2: 1 runs, 2 walks.
  void SetAnimRun_Map2(int type);
  void SetAnimAttack();
  void SetAnimHit();
  /// The 0.6 s knock-back of the level's last kill.
  void Set_Move_Hit();
  /// A hit that left health; `type` is the low-health flag.
  void HitAttack(int type);
  /// The killing blow of type `type`.
  void Die(int type);
  /// A blocked hit: only the map-2 blocker reacts.
  void DoDon();
  /// Raised by a finisher clip; nothing to do.
  void Time_Scale(bool stop) {}
  void Set_KetLieu(bool enb) { isKetLieu = enb; }

  ENGINE_METHODS(ManagerStateEnemy, Behaviour, ENGINE_METHOD(CompleteState), ENGINE_METHOD(SetAnimIdle),
                 ENGINE_METHOD(SetAnimAttack), ENGINE_METHOD(SetAnimHit), ENGINE_METHOD(Set_Move_Hit),
                 ENGINE_METHOD(HitAttack), ENGINE_METHOD(Die), ENGINE_METHOD(DoDon),
                 ENGINE_METHOD(Time_Scale), ENGINE_METHOD(Set_KetLieu))

  /// The operations of the routing table.
  enum class Op {
    CompleteState,
    SetAnimIdle,
    SetAnimRun,
    SetAnimRun_Map2,
    SetAnimAttack,
    SetAnimHit,
    MoveHit,
    HitAttack,
    Die
  };
  /// Whether the type (indexMap, typeEnemy) receives the operation.
  static bool Receives(int indexMap, int typeEnemy, Op op);

 private:
  EnemyScript* Target(Op op) const;
};

}  // namespace game
