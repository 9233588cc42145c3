#pragma once
// EnemyC3, the map-2 blocking fighter (pool tag "EnemyC3", table DC3): a map-2 walker (EnemyMap2.h)
// with four hit boxes, three standing attacks and a running attack, that blocks 40 % of the hero's
// blows and turns from walking into running with a short turn clip.
//
// The block: its HeathEnemy has `doDon` set, so every blow that reaches it alive is first tested on
// the game's generator (0..99, below 40 blocks); a blocked blow does nothing else and calls Dodon,
// which holds the cycle, stops the mover and plays the block clip, whose end completes the current
// state (the cycle goes on with the next one).
//
// Walking and running: a walk clears `is_Run` and sets `isWalk`; a run from a walk (the mover's
// switch after 2 s) plays the turn ("Index" 8) with the mover stopped for 0.5 s
// (Delay_Run_From_Walk), then runs; a run sets `is_Run`, and the attack after a run (or of a new
// object that never walked) is the running attack. Every state end stops the mover and clears
// `isWalk`. The resting value is set at every state end, also on a dead enemy.
//
// "Index": 0 reset, 1 / 2 / 3 standing attacks "atk1" / "atk2" / "atk3", 4 running attack
// "atk_run", 5 resting, 6 run, 7 walk, 8 turn, 9 light stagger, 10 heavy stagger, 11 block, 12 / 13
// deaths (drawn), and the finisher deaths of a marked enemy by the hero's weapon as EnemyC1's. A
// stagger stops the mover but not the idle timer; the knock-back, the flinch and the stagger timer
// go on while the hero's revival window is open. Per life: the controller restarts when the object
// goes back to the pool; `is_Run` and `isWalk` carry over.
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/EnemyMap2.h"

namespace game {

class BodyC3;

class EnemyC3 : public EnemyMap2 {
 public:
  engine::Ref<TriggerAttackEnemy> triggerAttackEnemy1, triggerAttackEnemy2, triggerAttackEnemy3,
      triggerAttackEnemy4;
  engine::Ref<BodyC3> bodyC3;
  bool is_Run = true;
  bool isWalk = false;

  EnemyC3();

  void OnEnable() override;
  void SetData(int indexLevel) override;
  using EnemyMap2::SetAnimRun;
  void SetAnimRun(int type) override;
  using EnemyStateMachine::SetAnimAttack;
  void SetAnimAttack() override;
  void SetAnimDie(int type) override;
  void CompleteState() override;
  void Default_Attack() override;
  void DataReset() override;
  void Dodon() override;
  /// The end of the turn: the run starts.
  void Delay_Run_From_Walk();

  ENGINE_METHODS(EnemyC3, EnemyMap2, ENGINE_METHOD(Delay_Run_From_Walk))

 protected:
  BodyEnemy* Body() const override;
  std::vector<TriggerAttackEnemy*> AttackBoxes() const override;
  void PlayDieSound() override;
};

}  // namespace game
