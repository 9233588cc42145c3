#pragma once
// EnemyC8, the map-2 charging fighter (pool tag "EnemyC8", table DC8): a map-2 walker (EnemyMap2.h)
// that enters every life with a charge. From where the spawner put it, it runs straight across the
// screen at `speed_Hulk` towards the camera boundary on the far side of the hero, carrying a charge
// box that hurts the hero and knocks it down; the charge ends on the hero (SetDisHulk) or 1 unit
// short of that boundary, where the charge-end clip holds it until its End_Hulk event. Then it fights
// with three melee attacks. While the charge moves, blows take health but cause no reaction; while
// the hero revives, the charge waits. Its staggers leave the idle timer running.
//
// "Index": 0 reset and the charge, 6 charge end, 1 / 2 / 3 attacks "atk1" / "atk2" / "atk3",
// 4 resting, 5 walk, 8 run, 9 heavy stagger, 10 light stagger, 11 / 12 deaths (drawn), and the
// finisher deaths by the hero's weapon: -12 bare hands, -14 sword, -13 mace, -11 stick, -15 hammer.
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/EnemyMap2.h"

namespace game {

class BodyC8;

class EnemyC8 : public EnemyMap2 {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy3;
  /// The charge's hit box (on the holder of the charge box).
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy_Hulk;
  /// The charge box tagged "Hulk", two levels below the root (the hero reacts to it).
  engine::Ref<engine::GameObject> obj_Box_Hulk;
  engine::Ref<BodyC8> bodyC8;
  /// It stood left of the hero when shown: the charge goes to the right boundary.
  bool isLerp = false;
  /// The charge phase: the cycle waits while it lasts.
  bool isHulk = true;
  /// Units per second.
  float speed_Hulk = 6;
  /// The charge moves; blows cause no reaction.
  bool isMoveHulk = true;

  EnemyC8();

  void OnEnable() override;
  void SetData(int indexLevel) override;
  using EnemyStateMachine::SetAnimAttack;
  void SetAnimAttack() override;
  using EnemyStateMachine::Die;
  void Die(int type) override;
  void SetAnimDie(int type) override;
  /// The hero touched the charge box.
  void SetDisHulk();
  /// The charge-end clip is over.
  void End_Hulk();

  ENGINE_METHODS(EnemyC8, EnemyMap2, ENGINE_METHOD(SetDisHulk), ENGINE_METHOD(End_Hulk))

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void StepStates() override;
  bool IgnoresHits() const override { return isMoveHulk; }
  void PlayDieSound() override;
  void DataReset() override;

 private:
  /// Shows or hides the charge box with its hit box.
  void ShowCharge(bool shown);
  void Charge();
};

}  // namespace game
