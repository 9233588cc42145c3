#pragma once
// The conventions every map-2 enemy that walks (EnemyC1, C2, C3, C6, C8) follows, written once on
// top of the common machine of the animator-driven enemies (EnemyStateMachine: the idle-approach-
// attack cycle, the knock-back, the flinch markers, the stagger timer, the statistics by mode, the
// death). The flying shooters (EnemyC4, C7) derive from it too and replace the approach and the hit
// reaction; the shuttle runner EnemyC5 runs a cycle of its own and shares none of this.
//
// What EnemyMap2 adds or changes for every map-2 walker:
// - The dispatcher's map group is 2 (the map-2 routing of ManagerStateEnemy). The mover is
//   `moveTargetPlayer_Map2` (MoveTargetPlayer_Map2: walks for 2 s when the hero is near, else runs
//   at once); SetData gives it the row's `speedMove` as its running speed and 3 as its walking speed.
// - SetAnimRun(type), from the mover through the dispatcher: 1 runs ("Index" `indexRun`, the anchor
//   pair `N2`/`N1` onto `Run_N2`/`Run_N1`), any other type walks (`indexWalk`, onto `Walk_N2`/
//   `Walk_N1`). A type with a wind-up or a turn overrides it.
// - Default_Attack sets the type's resting value (`indexIdle`); every state end (CompleteState) sets
//   it before the common end (body objects off, next state). SetAnimIdle sets it too.
// - The map-2 hit reaction (HitAttack): nothing while dead, in an ignored phase (IgnoresHits) or
//   while a stagger runs (`isHit`); else the hit sound (A1_hit by default); during an attack state
//   (`attackStates`) only the knock-back; else a blow without the low-health flag counts, and the
//   third counted blow staggers heavily ("Index" `indexHitTong`, the count starts again); a blow
//   while walking or running (`moveStates`) only flinches the markers; any other blow staggers
//   lightly (`indexHit`). A stagger pushes the enemy back, holds the cycle (`isState`), stops the
//   mover and, when `staggerStopsIdle`, the idle timer, and ends after `timeDelay_Hit` (0.2 s) at the
//   approach. Every reaction but the knock-back switches the body's objects off and makes the next
//   idle last `timeDelayHit`.
// - The revival restart: once per life, after the hero has revived in this battle, the current
//   state starts again. While the hero's revival window is open no state starts; with
//   `revivalPausesAll` the knock-back, the flinch and the stagger timer wait too. Paused() adds the
//   type's own phases in which all of that waits (the drop-in).
// - A flinch that ends clears the stagger mark too when `flinchEndClearsHit` (EnemyC1 only).
// - Facing (CheckRotate), the knock-back, the statistics and the death are the common machine's.
// - Per life: DataReset (the common reset) runs when the object goes back to the pool; a type that
//   has an entry re-arms it when it is shown again.
//
// How a type derives from it: set its "Index" values (`indexReset`, `indexIdle` the resting value,
// `indexRun`, `indexWalk`, `indexHit`, `indexHitTong`), its `attackStates` and its flags in its
// constructor; give SetData its table (LoadStatsFrom), AttackBoxes, Body, SetAnimAttack, SetAnimDie
// and its sounds; override what the type does differently (SetAnimRun for a wind-up, Paused or
// OnUpdate for an entry or a glide, HitAttack for a different reaction). Its template starts from
// content/templates/Map2Parts.h; its tests from tests/game/enemies/map2/Map2Fixture.h.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/enemies/common/EnemyStateMachine.h"

namespace game {

class MoveTargetPlayer_Map2;

class EnemyMap2 : public EnemyStateMachine {
 public:
  engine::Ref<MoveTargetPlayer_Map2> moveTargetPlayer_Map2;
  /// The anchor pair and its walking and running positions.
  engine::Ref<engine::GameObject> N2, Walk_N2, Run_N2, N1, Walk_N1, Run_N1;

  void OnCreate() override;
  void OnUpdate() override;

  using EnemyStateMachine::SetAnimRun;
  /// 1 runs, any other type walks.
  void SetAnimRun(int type) override;
  void CompleteState() override;
  void HitAttack(int type) override;
  /// The resting value of "Index", unless dead.
  virtual void Default_Attack();

  /// Moves the anchor pair onto its running (`run`) or walking positions.
  void PlaceAnchors(bool run);

 protected:
  void StartApproach() override;
  void StopApproach() override;
  void ApplyStats(const Stats& timing, float hp, float dmg) override;
  void PlayHitSound() override;
  /// Whether the body plays one of the walking or running states.
  bool InMoveState() const;
  /// Phases of the type in which the cycle, the knock-back, the flinch and the stagger timer wait.
  virtual bool Paused() const;

  /// The walking and running states, in which a blow only flinches the enemy.
  std::vector<std::string> moveStates = {"walk", "run"};
  /// The walking value of "Index" (`indexRun` is the running one).
  int indexWalk = 7;
  /// A stagger also switches the idle timer off.
  bool staggerStopsIdle = true;
  /// The end of a flinch ends the stagger mark too.
  bool flinchEndClearsHit = false;
  /// While the hero's revival window is open, the knock-back, the flinch and the stagger timer wait
  /// with the cycle.
  bool revivalPausesAll = true;
};

}  // namespace game
