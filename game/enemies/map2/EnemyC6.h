#pragma once
// EnemyC6, the map-2 appearing jumper (pool tag "EnemyC6", table DC6): a map-2 walker (EnemyMap2.h)
// that enters every life with its appearance where the spawner put it (the cycle waits 0.1 s, or
// until the appearance clip's XuatHien event), fights with three melee attacks, and after an
// approach that ended at a run (its mover stops 3 units farther out then) attacks with a leap: the
// body is hidden and a copy of the jump object, made for this one attack under `trans_Jump`, plays
// the leap with its own hit box; at its end the copy goes, the enemy stands where the leap landed
// (`point_Atk_Jump`) and idles. A death during the leap takes the copy away and shows the body
// again, so the next life starts whole. Its staggers leave the idle timer running.
//
// "Index": 0 reset, 11 appearance, 1 / 2 / 3 attacks "atk1" / "atk2" / "atk3", 6 resting, 5 run,
// -5 walk, 7 light stagger, 8 heavy stagger, 9 / 10 deaths (drawn), and the finisher deaths by the
// hero's weapon: -12 bare hands, -14 sword, -13 mace, -11 stick, -15 hammer.
#include <string>

#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/EnemyMap2.h"

namespace game {

class BodyC6;

class EnemyC6 : public EnemyMap2 {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy3,
      triggerAttackEnemy4, triggerAttackEnemy5;
  engine::Ref<BodyC6> bodyC6;
  /// The appearance gate: while set the enemy does nothing of its own and blows cause no reaction.
  bool isXuatHien = true;
  /// The approach ended at a run: the next attack is the leap.
  bool is_Run = false;
  /// The template each leap copies.
  std::string obj_Anim_Jump;
  /// The parent of the leap's copy while it exists.
  engine::Ref<engine::GameObject> trans_Jump;
  /// Where the enemy stands when the leap ends.
  engine::Ref<engine::GameObject> point_Atk_Jump;
  /// The leap's hit box (switched by the copy's events).
  engine::Ref<engine::GameObject> box_Atk4;

  EnemyC6();

  void OnEnable() override;
  void OnDisable() override;
  void SetData(int indexLevel) override;
  using EnemyMap2::SetAnimRun;
  void SetAnimRun(int type) override;
  using EnemyStateMachine::SetAnimAttack;
  void SetAnimAttack() override;
  using EnemyStateMachine::Die;
  void Die(int type) override;
  void SetAnimDie(int type) override;

  /// The appearance clip's event: the gate opens, its sound, the blocking box on.
  void End_XuatHien();
  /// 0.1 s after the showing: the gate opens.
  void Delay_X() { isXuatHien = false; }
  /// The leap's end (from the copy's relay).
  void Xuat_Hien_Atk_Jump();

  ENGINE_METHODS(EnemyC6, EnemyMap2, ENGINE_METHOD(Delay_X), ENGINE_METHOD(End_XuatHien),
                 ENGINE_METHOD(Xuat_Hien_Atk_Jump))

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  bool Paused() const override { return isXuatHien || EnemyMap2::Paused(); }
  bool IgnoresHits() const override { return isXuatHien; }
  void PlayDieSound() override;
  void DataReset() override;

 private:
  /// The body the leap hides: the first child of the root's first child.
  engine::GameObject* LeapBody() const;
  /// Takes the leap's copy away and shows the body again.
  void EndLeap();
};

}  // namespace game
