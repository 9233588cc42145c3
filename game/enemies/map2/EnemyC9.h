#pragma once
// EnemyC9, the map-2 mini-boss (pool tag "EnemyC9", table DC9). Its cycle of eleven states, chosen
// by its phase (3 from full health down to 70 % and again below 40 %, 2 in between; a phase changes
// on a hit and counts from the next state):
//   1 idle, 2 approach, 3 first attack ("Index" 2 in phase 2, 5 in phase 3), 4 approach, 5 stomp,
//   6 approach, 7 stomp, 8 approach, 9 stomp, 10 closing attack ("Index" 4), 11 the timed jump onto
//   the hero (Map2Boss), then idle again.
// A stomp's box (`isC9`) that hurts the hero in state 5 or 7 skips the remaining approaches and
// stomps (Check_Step2). Its ranged attacks come from its body's events: four tail bullets (only
// inside the arena), a walk of strikes across the arena from one of four start points, and a
// continuous fire from two guns. Hits only push it back and turn its blocking box back on; after a
// landing on or next to the hero that box stays off until they are more than 2 units apart.
//
// "Index": 0 reset, 8 idle, 9 walk, 1 stomp, 2 tail bullets, 5 continuous fire, 4 closing attack
// with the bullet walk, 3 jump, -3 landing, 6 / 7 hit poses, -11 death.
#include <vector>

#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/Map2Boss.h"

namespace engine {
class AudioSource;
}

namespace game {

class BodyC9;

class EnemyC9 : public Map2Boss {
 public:
  /// The mini-boss created last; the hit boxes' step shortcut and the guns without an owner use it.
  static inline engine::Ref<EnemyC9> Instance;

  /// The melee box and the stomp box.
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2;
  engine::Ref<BodyC9> bodyC9;
  /// Damage of one bullet of the continuous fire, and of one tail bullet.
  float dmg_Bullet = 0;
  float dmg_Bullet_Tail = 10;
  /// The timed jump is under way.
  bool isJump = false;
  /// After a landing: the blocking box waits for the hero to move away.
  bool check_Step_Box_Block3 = false;
  /// The muzzles of the four tail bullets.
  engine::Ref<engine::GameObject> point_Bullet_Tail1, point_Bullet_Tail2, point_Bullet_Tail3, point_Bullet_Tail4;
  /// The strikes of the bullet walk (the battle's row under `trans_Bullet_Atk5`), rebuilt at each
  /// SetData.
  std::vector<engine::Ref<engine::GameObject>> Trans_Bullet;
  engine::Ref<engine::GameObject> t_Trans_Bullet;
  /// The bullet walk: its current point, its step (2 or 3) and its start point (1..4).
  engine::Vec2 point;
  float r3 = 0;
  int r1 = 0;
  /// The loop of the continuous fire.
  engine::Ref<engine::AudioSource> c9_LienThanh;

  EnemyC9();
  void OnCreate() override;

  void SetData(int indexLevel) override;
  void CompleteState() override;
  using EnemyScript::SetAnimAttack;
  void SetAnimAttack() override;
  void HitAttack(int type) override;
  using EnemyStateMachine::Die;
  void Die(int type) override;
  void SetAnimDie(int type) override;

  /// A stomp that hurt the hero in state 5 or 7 leads straight to the closing attack.
  void Check_Step2();
  void SetAnim_DamChan();
  /// The timed jump's start.
  void Jump();
  void Delay_State_Step3() override;

  // ---- the ranged attacks, from the body's events ----
  void Set_Bullet_Tail();
  void Set_Bullet();
  void C9_LienThanh(bool enb);
  void Set_Trans_Bullet();

  ENGINE_METHODS(EnemyC9, Map2Boss, ENGINE_METHOD(Jump), ENGINE_METHOD(Check_Step2))

 protected:
  bool& JumpFlag() override { return isJump; }
  void LandingPose() override;
  void AlwaysChecks() override;
  void StartState(int state) override;
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void PlayDieSound() override;
  void DataReset() override;

 private:
  engine::Sequence Bullet();
};

}  // namespace game
