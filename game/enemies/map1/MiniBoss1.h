#pragma once
// MiniBoss1, the map-1 mini-boss (pool tag "EnemyA9", table DA9). Instead of the common cycle it runs
// numbered steps, each of a few states: 1 the entrance (walk up, pause 0.5 s); 2 melee (approach, one
// attack); 3 the chain hook (pause, then the hook when the hero is more than 6 units away and the
// mini-boss stands strictly inside the arena); 4 the charge across the arena to the far bound, offered
// once 15 s have been counted since the last one. Below 70 % and 40 % of its health it rages (a roar
// of 1.2 s each, stronger attacks, saws that heal it when they hit the hero). Blows stagger it only
// every third counted hit (at once while it idles, or with the low-health flag) and never during its
// protected attacks, the roar, the hook or the charge. Its first meeting in a campaign opens its
// dialogue. Every life starts at the entrance, calm, with its thresholds made again (a reused object
// keeps only its dialogue check); a death or a return to the pool while the hook holds the hero lets
// the hero go.
//
// "Index": 0 reset, 1 walk, 3 idle, 4 / -4 calm attacks, -5 / -6 / -7 raging attacks, 5 the hook,
// 2 / -2 the calm / raging charge, 6 / 7 the first / second roar, 9 stagger, 8 death, and the deaths
// of a mini-boss marked for the finisher by the hero's weapon: -11 bare hands, -13 sword, -15 mace,
// -14 stick, -12 hammer.
#include "game/enemies/common/EnemyStateMachine.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

class BodyMiniBoss;
class MoveHulk;
class MoveTargetTransform;
class MoxXich;

class MiniBoss1 : public EnemyStateMachine {
 public:
  int indexStep = 1;
  int indexRandomAttack2 = 1, countAttack2 = 0;
  /// The charge is offered; the seconds counted towards it and its period.
  bool isStep4 = false;
  float timeCountStep4 = 0, timeDelayStep4 = 15;
  /// Rage stage 0, 1 or 2 (the saws read it); a stage just entered; the roar playing; the first
  /// roar played.
  int indexCuongNo = 0;
  bool isCuongNo = false, isDangCuongNo = false, isCuongNo1 = false;
  /// The rage thresholds, 70 % and 40 % of the full health, made once per life.
  bool isOneGetHeath = false;
  float heathCuongNo1 = 0, heathCuongNo2 = 0;
  float heathDefault = 450;
  /// Damage of the calm stage, of rage stage 1 and of rage stage 2.
  float dmgDefault = 20, dmgDefault15 = 23, dmgDefault30 = 30;
  /// Health a saw hit gives back while raging.
  float hp_HoiMau = 30;
  /// The pause of the step-3 idle after the first.
  float timeIdleDefault = 1;
  engine::Ref<MoveHulk> moveHulk;
  engine::Ref<MoveTargetTransform> moveTargetTransform;
  engine::Ref<engine::GameObject> boxAttack1, boxAttack2, boxAttack3, boxHulk1, boxHulk2;
  engine::Ref<engine::GameObject> obj_LuoiCua1, obj_LuoiCua2, obj_LuoiCua3;
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy_LC1,
      triggerAttackEnemy_LC2, triggerAttackEnemy_LC3;
  /// The chain hook (its MoxXich).
  engine::Ref<engine::GameObject> objMocXich;
  engine::Ref<BodyMiniBoss> bodyMiniBoss;
  /// The dialogue check of this object is done.
  bool isTutorial = false;

  MiniBoss1();

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void SetData(int indexLevel) override;
  void CompleteState() override;
  void SetAnimIdle() override;
  void SetAnimRun() override;
  using EnemyScript::SetAnimAttack;
  void SetAnimAttack() override;
  using EnemyStateMachine::SetMoveHit;
  void SetMoveHit(float timeDelay) override;
  void HitAttack(int type) override;
  using EnemyStateMachine::Die;
  void Die(int type) override;
  void SetAnimDie(int type) override;
  void SetAtk(float dmgDesign) override;

  /// The hero stopped the charge: 0.3 s later the charge boxes go off and the step goes on.
  void SetDisHulk();
  void Delay_Dis_Hulk();
  /// A saw hit the hero while raging: some health back, up to 40 % of the full health.
  void Set_HoiMau_MiniBoss();
  /// The box switch of the clips: 1..5 show boxAttack1..3, boxHulk1, boxHulk2; -1..-5 hide them.
  void SetEnbDisAttack(int type);
  void DisBoxAttack();
  /// The hook clip throws the hook; its end (and the hook's return) shows idle.
  void EnbMocXich();
  void DisMocXich();
  void SetAnimDisMocXich();
  void SetAnimMocXich();
  void SetAnimRunHulk();
  void DelayEndCuongNo();

  ENGINE_METHODS(MiniBoss1, EnemyStateMachine, ENGINE_METHOD(SetDisHulk), ENGINE_METHOD(Delay_Dis_Hulk),
                 ENGINE_METHOD(DelayEndCuongNo))

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void StopApproach() override;
  void PlayDieSound() override;
  void DataReset() override;

 private:
  void StartStepState();
  void Idle(float seconds);
  void Approach();
  bool CheckCuongNo();
  void Step5();
  void MoveHitFixed();
  void StaggerTimer();
  void CheckTutorial();
  /// Lets a hooked hero go and puts the hook away.
  void ReleaseHook();
  bool Raging() const { return indexCuongNo != 0; }
  engine::GameObject* ChargeBox() const;
};

}  // namespace game
