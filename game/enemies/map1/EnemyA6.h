#pragma once
// EnemyA6, the map-1 suicide bomber (pool tag "EnemyA6", table DA6). It has no hit box and no state
// cycle: it runs to the hero's anchor on its side and lights a 1.5 s fuse there (blows and staggers
// do not put it out); when the fuse has burnt down it explodes where it stands and leaves the fight
// without a kill (its slot and the level's counters go back, no reward is paid). Killed by the
// hero, it explodes at once and dies the shared death. Both explosions hurt the hero through the
// battle's bomber explosion ring. Every blow flinches it; staggers as the common machine, after which
// it runs on.
//
// "Index": 0 reset, 1 idle (also while the fuse burns), 2 run "run2", 3 attack, 4 light stagger,
// -10 heavy stagger, 5 death "die".
#include "game/enemies/common/EnemyStateMachine.h"

namespace game {

class EnemyA6 : public EnemyStateMachine {
 public:
  /// The damage of its explosion.
  float defaultDmgBoom = 0;
  /// The fuse: its clock, its length (seconds) and whether it is lit.
  float timerBoomCount = 0;
  float timerBoomDelay = 1.5f;
  bool isBoom = false;

  EnemyA6();

  void SetData(int indexLevel) override;
  /// Lights the fuse (the mover's arrival, or the hero's revival).
  void CompleteState() override;
  using EnemyScript::SetAnimAttack;
  void SetAnimAttack() override;
  using EnemyStateMachine::Die;
  void Die() override;
  void SetAnimDie(int type) override;
  void DataReset() override;

 protected:
  BodyEnemy* Body() const override { return nullptr; }
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override { return {}; }
  void StepStates() override;
  void PlayDieSound() override;
  void ApplyStats(const Stats& timing, float hp, float dmg) override;

 private:
  void Fuse();
  void Explode();
};

}  // namespace game
