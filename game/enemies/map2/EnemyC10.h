#pragma once
// EnemyC10, the map-2 boss (pool tag "EnemyC10", table DC10). Its cycle by phase (1 from full health,
// 2 for good once a hit leaves it below 70 %):
//   phase 1: 1 idle, 2 approach, 3 first strike, 4 second strike (one of two), 5 third strike (the
//     ground smash), 6 the edge flash (a glide to 1 unit inside the nearer arena bound), 7, 8, 9
//     three swings that each send a small sword wave across the arena, then idle again;
//   phase 2: the same up to the edge flash, then 7 one swing with the big wave; and from 15 s after
//     its first state end in phase 2, the timed jump onto the hero (Map2Boss) every 15 s, whatever
//     it is doing (it ends a glide; the cycle starts again at idle after the landing).
// Hits only push it back. The small waves' variants go 1, 2, 3, 1, ... across the cycles; the big
// wave is variant 4.
//
// "Index": 0 reset, 15 idle, 14 walk, 1 / 2 / 3 / 4 the strikes, 13 edge flash, 5 / 16 / 17 the
// small-wave swings, 9 the big-wave swing, 6 jump, 7 landing, 11 hit pose, -11 death.
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/Map2Boss.h"

namespace game {

class BodyC10;

class EnemyC10 : public Map2Boss {
 public:
  /// The boss created last; the revive offer asks whether it is in the fight.
  static inline engine::Ref<EnemyC10> Instance;

  /// The melee boxes, and the six boxes of the ground smash.
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy3,
      triggerAttackEnemy4, triggerAttackEnemy5, triggerAttackEnemy6, triggerAttackEnemy8;
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy7_1, triggerAttackEnemy7_2, triggerAttackEnemy7_3,
      triggerAttackEnemy7_4, triggerAttackEnemy7_5, triggerAttackEnemy7_6;
  engine::Ref<BodyC10> bodyC10;
  /// The timed jump is under way.
  bool isStep3 = false;
  /// Damage of one sword wave.
  float dmg_Sword = 0;
  /// The repeating jump has been started in this life.
  bool is_Set_First_Step3 = false;
  /// The edge flash: under way, its target, its glide factor per second.
  bool isFlash = false;
  engine::Vec2 pointTarget_Flash;
  float speed_Flash = 5;
  /// Where the small and the big waves start.
  engine::Ref<engine::GameObject> point_Sword_Atk1, point_Sword_Atk2;
  /// The variant (1..3) of the next small wave.
  int indexType = 1;

  EnemyC10();
  void OnCreate() override;
  void OnDisable() override;

  void SetData(int indexLevel) override;
  void CompleteState() override;
  using EnemyScript::SetAnimAttack;
  void SetAnimAttack() override;
  void HitAttack(int type) override;
  void SetAnimDie(int type) override;
  void SetAtk(float dmgDesign) override;

  /// The edge flash's start.
  void Flash();
  /// The small wave (with its swing box for 0.2 s) and, 0.7 s later, the state's end.
  void Set_Sword_Atk1();
  /// The big wave, with its swing box for 0.2 s.
  void Set_Sword_Atk2();
  void Dis6();
  void Dis4();
  /// The timed jump's start (a repeating call).
  void Step3();
  void Delay_State_Step3() override;

  ENGINE_METHODS(EnemyC10, Map2Boss, ENGINE_METHOD(CompleteState), ENGINE_METHOD(Set_Sword_Atk1),
                 ENGINE_METHOD(Set_Sword_Atk2), ENGINE_METHOD(Dis6), ENGINE_METHOD(Dis4), ENGINE_METHOD(Step3))

 protected:
  bool& JumpFlag() override { return isStep3; }
  void LandingPose() override;
  void AlwaysChecks() override;
  void CycleStep() override;
  void StartState(int state) override;
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void PlayDieSound() override;
  void DataReset() override;

 private:
  void Glide();
  /// The damage of the ground smash for the mode (the campaign row's, or the survival row's).
  float smashDmg_ = 0;
};

}  // namespace game
