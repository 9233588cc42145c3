#pragma once
// BossMap1, the map-1 boss (pool tag "EnemyA10", table DA10). It walks in to a fixed point of the
// arena (ahead of the view's centre on its side), then cycles through idle, approach and two attacks
// in an order set by its health: above 40 % idle, main attack, idle, approach, second attack; at 40 %
// or less idle, approach, main attack, idle, approach, second attack. The main attack fires the gun
// at 70 % or more, sweeps the laser from 40 % to below 70 %, and is a close blow below 40 %. Every
// `xStep3` seconds a special move comes due and replaces the next idle or approach: above 40 % a lunge
// to where the hero stood, at 40 % or less a vanish (immune) and a reappearance beside the hero with a
// slash. Blows stagger it only in its idle and approach states (every third counted hit, every hit
// while idling, every hit with the low-health flag); otherwise they only push it back. Its first
// meeting in a campaign opens its dialogue. Every life walks in again; the special moves keep coming
// in every life of a pooled object.
//
// "Index": 0 reset (and neutral 0.2 s after an attack starts), 1 gun attack, 2 idle, 3 run, 4 stagger,
// 5 death, 6 second attack, 7 lunge, 8 lunge attack, 9 laser attack, 10 close attack, 11 vanish,
// 12 reappearance.
#include "game/enemies/common/EnemyStateMachine.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

class BodyBossMap1;
class BulletControl_BossMap1;

class BossMap1 : public EnemyStateMachine {
 public:
  /// The last boss created: the battle canvas asks it whether a boss fight runs.
  static inline engine::Ref<BossMap1> Instance;

  float hp_Percent = 100;
  engine::Ref<TriggerAttackEnemy> triggerAttack_Step2, triggerAttack_DamXuong, triggerAttack_Chem1,
      triggerAttack_Chem2, triggerAttack_Chem3, triggerAttack_Chem4, triggerAttack_Chem5, triggerAttack_Atk8;
  /// Damage of one gun bullet and of one laser tick.
  float dmg_Bullet = 0, dmgLaze = 0;
  engine::Ref<BulletControl_BossMap1> bulletControl_BossMap1;
  /// The gun and the laser: shown only during the main attack.
  engine::Ref<engine::GameObject> objBullet, objLaze;
  engine::Ref<BodyBossMap1> bodyBossMap1;
  /// The special-move period; a special move is due.
  float xStep3 = 8;
  bool isCheckStep3 = false;
  /// The entrance: its target and speed, done, target chosen.
  engine::Ref<engine::GameObject> transTarget;
  float speedTargetBegine = 4;
  bool isTargetBegine1 = false, isOne_Step1 = false;
  /// The lunge or reappearance point, and the lunge's glide factor per second.
  engine::Vec2 pointTargetStep3;
  float speedTargetStep3 = 10;
  bool isTargetStep3 = false, isFirstAnimStep3 = false, lockMoveStep3 = false;
  bool isTargetStep4 = false, lockStep4 = false;
  /// Switched off and on around the vanish.
  engine::Ref<engine::GameObject> obj_Lock_Player, obj_Canvas_Bg;
  bool isTutorial = false;

  BossMap1();

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void SetData(int indexLevel) override;
  void CompleteState() override;
  void SetAnimIdle() override;
  void SetAnimRun() override;
  void SetAnimHit() override;
  using EnemyScript::SetAnimAttack;
  void SetAnimAttack() override;
  void SetAnimAttack_Step2();
  void HitAttack(int type) override;
  using EnemyStateMachine::Die;
  void Die(int type) override;
  /// Whatever the blow: the boss's one death.
  void SetAnimDie(int) override { SetIndex(5); }

  /// The reappearance slash is over: blows count again.
  void XuatHien();
  /// The repeating call that makes a special move due.
  void Set_Step_3() { isCheckStep3 = true; }
  void ReStartAnim3();
  void DelaySetBegineAnim();
  void DelaySetBegineAnim_Step2();
  void Delay_Step3();
  void Step4();
  void Delay_XuatHien();
  void DelayStep4();
  /// Health in percent of the full health.
  float HpPercent() const;

  ENGINE_METHODS(BossMap1, EnemyStateMachine, ENGINE_METHOD(Set_Step_3), ENGINE_METHOD(ReStartAnim3),
                 ENGINE_METHOD(DelaySetBegineAnim), ENGINE_METHOD(DelaySetBegineAnim_Step2),
                 ENGINE_METHOD(Delay_Step3), ENGINE_METHOD(Step4), ENGINE_METHOD(Delay_XuatHien),
                 ENGINE_METHOD(DelayStep4))

 protected:
  BodyEnemy* Body() const override { return nullptr; }
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void PlayDieSound() override;
  float KnockBackSign() const override;

 private:
  void StartCycleState();
  void Idle();
  void Approach();
  void MainOrSecond(bool main);
  void CheckStep3();
  void EntranceStep();
  void LungeStep();
  void StaggerTimer();
  void CheckTutorial();
  void HideWeaponsAndBoxes();
};

}  // namespace game
