#pragma once
// EnemyA1, the map-1 kicker (pool tag "EnemyA1", table DA1): the common idle-approach-attack cycle
// with three attacks drawn at equal odds, a high kick "kich2", a punch "punch" and a kick "kich", each
// with its own hit box. A stagger resumes with the approach.
//
// "Index": 0 reset, 1 idle, 2 run, -11 / 3 / -4 the attacks, 4 light stagger, -10 heavy stagger,
// 5 / -1 / -2 death by blow type 1 / 2 / 3, and the finisher deaths by the hero's weapon: -5 bare
// hands, -8 sword, -6 mace, -7 stick, -9 hammer.
#include "game/enemies/common/EnemyStateMachine.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

class BodyA1;

class EnemyA1 : public EnemyStateMachine {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy3;
  engine::Ref<BodyA1> bodyA1;

  EnemyA1();

  void SetData(int indexLevel) override;
  using EnemyScript::SetAnimAttack;
  void SetAnimAttack() override;
  void SetAnimDie(int type) override;

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void PlayHitSound() override;
  void PlayDieSound() override;
};

}  // namespace game
