#pragma once
// EnemyA7, the map-1 bomb thrower (pool tag "EnemyA7", table DA7), on the throwers' cycle
// (ThrowerStateMachine.h): its range check lobs a bomb, its attack is one of three swings when the
// hero is within 3 units, else a bomb. Blows during the four attack clips only push it back;
// otherwise it reacts as the combo brawler (blows during a stagger count towards the heavy one, the
// hit boxes stay as they are). A stagger resumes with the range check.
//
// "Index": 0 reset, 1 idle, 2 run, 3 / 7 / -7 swings 1 / 2 / 3, 6 bomb throw, 4 light stagger, -10
// heavy stagger, 5 death, and the deaths of an enemy marked for the finisher by the hero's weapon:
// -11 bare hands, -13 sword, -15 mace, -14 stick, -12 hammer.
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map1/ThrowerStateMachine.h"

namespace game {

class BodyA7;

class EnemyA7 : public ThrowerStateMachine {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy2, triggerAttackEnemy3, triggerAttackEnemy4;
  engine::Ref<BodyA7> bodyA7;
  /// Damage of each bomb's burst.
  float dmgBoom = 0;
  /// The hand the bombs leave from.
  engine::Ref<engine::GameObject> pointBoom;

  EnemyA7();

  void SetData(int indexLevel) override;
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
  void PlayDieSound() override;
};

}  // namespace game
