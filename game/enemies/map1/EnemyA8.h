#pragma once
// EnemyA8, the map-1 knife thrower (pool tag "EnemyA8", table DA8), on the throwers' cycle
// (ThrowerStateMachine.h): its range check throws a knife along its facing, its attack throws when
// the hero is farther than 4 units and swings otherwise (the attack sound plays at every choice).
// Every blow flinches it; no attack state protects it, blows during a stagger still count towards the
// heavy one, a blow while running only flinches, and the swing's box stays as it is. A stagger
// resumes with the range check.
//
// "Index": 0 reset, 1 idle, 2 run, 3 knife throw, 6 swing, 4 light stagger, -10 heavy stagger, and
// the deaths 5 / -1 / -2 by blow type 1 / 2 / 3.
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map1/ThrowerStateMachine.h"

namespace game {

class BodyA8;

class EnemyA8 : public ThrowerStateMachine {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1;
  engine::Ref<BodyA8> bodyA8;
  /// Knife speed, units per second.
  float speedBullet = 10;
  /// The data row its knives take their damage from.
  int indexLevelEnemy = 0;
  /// Where the knives leave from.
  engine::Ref<engine::GameObject> pointKnife;

  EnemyA8();

  void SetData(int indexLevel) override;
  using EnemyScript::SetAnimAttack;
  /// A throw when `phiDao` or when the hero is farther than 4 units, else a swing.
  void SetAnimAttack(bool phiDao) override;
  void SetAnimDie(int type) override;
  /// Throws one knife along the body's facing (the throw clip's event).
  void SetKnife();

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override { return {triggerAttackEnemy1.get()}; }
  void PlayDieSound() override;
};

}  // namespace game
