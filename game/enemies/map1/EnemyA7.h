#pragma once
// EnemyA7, the map-1 bomb thrower (pool tag "EnemyA7", table DA7): a four-state cycle, 1 idle, 2 range
// check (a lobbed bomb when the hero is farther than 2.5 units, except at the first check of a life),
// 3 approach, 4 attack (one of three swings when the hero is within 3 units, else a bomb). Each life
// opens with an entry run to the hero's far attack anchor of its side (the near one when the far
// anchor lies beyond the arena bound) and attacks from there. Blows during the four attack clips only
// push it back; otherwise it reacts as the combo brawler (blows during a stagger count towards the
// heavy one, the hit boxes stay as they are). A stagger resumes with the range check.
//
// "Index": 0 reset, 1 idle, 2 run, 3 / 7 / -7 swings 1 / 2 / 3, 6 bomb throw, 4 light stagger, -10
// heavy stagger, 5 death, and the deaths of an enemy marked for the finisher by the hero's weapon:
// -11 bare hands, -13 sword, -15 mace, -14 stick, -12 hammer.
#include "game/enemies/common/EnemyStateMachine.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

class BodyA7;

/// Where the entry run of the map-1 throwers (A7, A8) ends for an enemy at x: the hero's far attack
/// anchor of that side, or its near anchor when the far one lies beyond that side's arena bound;
/// nullptr without a hero.
engine::GameObject* ThrowerEntryTarget(float x);

class EnemyA7 : public EnemyStateMachine {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy2, triggerAttackEnemy3, triggerAttackEnemy4;
  engine::Ref<BodyA7> bodyA7;
  /// Damage of each bomb's burst.
  float dmgBoom = 0;
  /// The first range check of this life has passed (it never throws).
  bool is_Firt_Check = false;
  /// The entry run is pending or running.
  bool isMove_First = true;
  /// Speed of the entry run, units per second.
  float speed_First = 5;
  /// The target of the entry run.
  engine::Ref<engine::GameObject> trans_Target;
  /// The hand the bombs leave from.
  engine::Ref<engine::GameObject> pointBoom;

  EnemyA7();

  void OnEnable() override;
  void SetData(int indexLevel) override;
  void CompleteState() override;
  void SetAnimIdle() override;
  using EnemyScript::SetAnimAttack;
  /// A throw when `nemBom` or when the hero is 3 units away or more, else a swing.
  void SetAnimAttack(bool nemBom) override;
  using EnemyStateMachine::Die;
  void Die() override { EnemyStateMachine::Die(0); }
  void SetAnimDie(int type) override;
  /// Throws one bomb from the hand (the throw clip's event).
  void SetBoom();

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void StepStates() override;
  void StartState(int state) override;
  void PlayDieSound() override;

 private:
  void EntryRun();
  float HeroDistance() const;
};

}  // namespace game
