#pragma once
// EnemyA3, the map-1 combo brawler (pool tag "EnemyA3", table DA3): the common idle-approach-attack
// cycle, whose attack choice counts the attacks: every fourth is the heavy combo "pose1", the others
// a coin toss between the swings "attack" and "attack2", each with its own sound. The count goes on
// across the lives of a pooled object. Idle shows idle and frees the attack choice; blows during a
// stagger still count towards the heavy one; a hit leaves the hit boxes as they are; no hit or
// death sound. A stagger resumes with the approach.
//
// "Index": 0 reset, 1 idle, 2 run, 3 swing "attack", -2 swing "attack2", -1 combo "pose1", 4 light
// stagger, -10 heavy stagger, 5 / -4 / -5 death by blow type 1 / 2 / 3, and the deaths of an enemy
// marked for the finisher by the hero's weapon: -6 bare hands, -8 sword, -11 mace, -9 stick,
// -7 hammer.
#include "game/enemies/common/EnemyStateMachine.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

class BodyA3;

class EnemyA3 : public EnemyStateMachine {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy3;
  engine::Ref<BodyA3> bodyA3;
  /// Attacks chosen since the last combo.
  int indexCombo = 0;

  EnemyA3();

  void SetData(int indexLevel) override;
  void SetAnimIdle() override;
  using EnemyScript::SetAnimAttack;
  void SetAnimAttack() override;
  void SetAnimDie(int type) override;

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void StartState(int state) override;
};

}  // namespace game
