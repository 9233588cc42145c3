#pragma once
// EnemyA4, the map-1 vanishing fighter (pool tag "EnemyA4", table DA4): the common idle-approach-
// attack cycle with two swings, "atk1" and "atk2". A blow that finds it alive and not attacking
// (its damage intake decides, at most once in 20 s) deals no damage: the fighter vanishes where it
// stands, untouchable for 1.1 s, then reappears with an attacking entrance "xuat_hien" whose hit box
// can hurt the hero once, and 1 s later the state it had when it vanished starts again. Otherwise as
// EnemyA3: idle shows idle and frees the attack choice, blows during a stagger still count, a hit
// leaves the hit boxes as they are, a stagger resumes with the approach. It dies one death whatever
// the blow.
//
// "Index": 0 reset, 1 idle, 2 run, 3 swing "atk1", -3 swing "atk2", -1 vanish, -2 entrance
// "xuat_hien", 4 light stagger, -10 heavy stagger, 5 death.
#include "game/enemies/common/EnemyStateMachine.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

class BodyA4;

class EnemyA4 : public EnemyStateMachine {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy3;
  /// The hit box of the reappearing entrance.
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy_XuatHien;
  engine::Ref<BodyA4> bodyA4;
  /// Vanished: from the vanish until the reappearance.
  bool isBienMat = false;
  /// The effects shown 0.1 s and 0.7 s into the vanish (they hide themselves).
  engine::Ref<engine::GameObject> eff_BienMat, eff_XuatHien;

  EnemyA4();

  void SetData(int indexLevel) override;
  void SetAnimIdle() override;
  using EnemyScript::SetAnimAttack;
  void SetAnimAttack() override;
  using EnemyStateMachine::Die;
  void Die() override { EnemyStateMachine::Die(0); }
  void SetAnimDie(int type) override;
  void DataReset() override;

  /// The vanish, decided by the damage intake.
  void SetAnim_BienMat();
  /// The reappearance, 1.1 s after the vanish.
  void SetAnim_XuatHien();
  /// The idle timer and the mover off.
  void SetDefault();
  /// The end of the entrance: the state current at the vanish starts again.
  void Delay() { isState = false; }
  void Eff_DelayBienMat();
  void Eff_DelayXuatHien();

  ENGINE_METHODS(EnemyA4, EnemyStateMachine, ENGINE_METHOD(SetAnim_XuatHien), ENGINE_METHOD(Delay),
                 ENGINE_METHOD(Eff_DelayBienMat), ENGINE_METHOD(Eff_DelayXuatHien))

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void StartState(int state) override;
  bool IgnoresHits() const override { return isBienMat; }
  void PlayDieSound() override;
};

}  // namespace game
