#pragma once
// EnemyA5, the map-1 gunner (pool tag "EnemyA5", table DA5): a ranged enemy that never fights in
// melee. Each life it enters one of two ways at even odds: it runs in from where it was sent to its
// far shooting point (the hero's far anchor of its side, or the arena bound when the anchor lies
// beyond it), or it emerges with an appear animation at one of the battle's appear points. Then its
// cycle: 1 keep its distance (walk out with MoveA5 when the hero has come within the far shooting
// point, or run back in when it stands outside the arena bounds), 2 a 2.5 s shoot window in which the
// shot loop fires, 3 reload until the reload clip ends. Staggers have no protected state and keep the
// walk-out, the shot loop and the window running; a stagger starts the current state again. The
// knock-back goes away from the hero.
//
// "Index": 0 reset, 1 idle, 2 run, 3 shot, 7 reload, -16 appear, 4 light stagger, -10 heavy stagger,
// 5 / 6 / -6 the deaths drawn at random, and the deaths of an enemy marked for the finisher by the
// hero's weapon: -11 bare hands, -13 sword, -15 mace, -14 stick, -12 hammer.
#include "game/enemies/common/EnemyStateMachine.h"

namespace game {

class AttackLoop;
class BodyA5;
class MoveA5;

class EnemyA5 : public EnemyStateMachine {
 public:
  engine::Ref<MoveA5> moveA5;
  /// The shot loop: enabled for the shoot window only.
  engine::Ref<AttackLoop> attackLoop;
  engine::Ref<BodyA5> bodyA5;
  /// Entering: no state runs and blows cause no reaction.
  bool isXuatHien = true;
  /// The data row its shots take their damage from.
  int indexLevelEnemy = 0;
  /// Shot speed, units per second.
  float speed_Bullet = 12;
  /// The shoot window's clock and length.
  float time_Bulleting = 0;
  float time_Bulleting_Default = 2.5f;
  /// The entry run is allowed (the appear entry clears it) and pending or running.
  bool isNot_MoveFirst = true;
  bool isMove_First = true;
  /// Speed of the entry run, units per second.
  float speed_First = 5;
  /// The muzzle.
  engine::Ref<engine::GameObject> pointKnife;
  /// The target of the last entry run or keep-distance state.
  engine::Ref<engine::GameObject> trans_Target;

  EnemyA5();

  void OnEnable() override;
  void SetData(int indexLevel) override;
  void SetAnimAttack() override;
  using EnemyScript::SetAnimAttack;
  using EnemyStateMachine::Die;
  void Die() override { EnemyStateMachine::Die(0); }
  void SetAnimDie(int type) override;
  void DataReset() override;

  /// One shot from the muzzle, the way the body faces.
  void SetKnife();
  /// The reload clip has ended.
  void Set_ThayDan_Xong();
  /// The appear clip has ended.
  void End_XuatHien();
  /// The run-in entry's first moment is over.
  void Delay_X() { isXuatHien = false; }
  /// Shows idle and ends the current state (no caller in the game).
  void Set_Idle();
  /// Faces a point (no caller in the game).
  void SetRotate(engine::Vec2 pointTarget);

  ENGINE_METHODS(EnemyA5, EnemyStateMachine, ENGINE_METHOD(Delay_X))

 protected:
  BodyEnemy* Body() const override { return nullptr; }
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override { return {}; }
  void StepStates() override;
  void StartState(int state) override;
  void StopApproach() override;
  bool IgnoresHits() const override { return isXuatHien; }
  float KnockBackSign() const override;
  void PlayDieSound() override;
  void ApplyStats(const Stats& timing, float hp, float dmg) override;

 private:
  void EntryRun();
  void KeepDistance();
  void TurnAwayFromHero();
};

}  // namespace game
