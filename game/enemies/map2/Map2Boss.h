#pragma once
// What the map-2 mini-boss (EnemyC9) and boss (EnemyC10) share on top of the common machine: a long
// attack cycle in place of the three-state one, phases by the health left, hits that only push them
// back (no stagger), the dialogue met once when they first come inside the arena, and the timed jump
// onto the hero:
//   start (the boss's own trigger): the jump pose, the jumping flag, the landing check closed, and
//     0.3 s later Delay_Step3;
//   Delay_Step3: aims at the hero's x on the floor it stands on, turns to it, lets the hero through,
//     stops the approach and launches the body on its arc (MoveBoomC9); 0.3 s later the landing
//     check opens (Delay_Dis_End_Step3);
//   each frame while jumping: when the check is open and the hero is not reviving, and the body is
//     within 1 unit of the target and below the hero's height + 0.2, Delay_End_Step3 lands it once;
//   Delay_End_Step3: the landing pose, the body stopped and kinematic on the floor it jumped from,
//     and 1 s later Delay_State_Step3 hands control back to the cycle (the boss's own).
// A flight that never meets that test (a target it cannot reach, a body held off its arc) lands
// where it is once it has sunk a unit below its floor or after `maxFlightTime`, so a jump always ends
// and hands back.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/enemies/common/EnemyStateMachine.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class MoveBoomC9;

class Map2Boss : public EnemyStateMachine {
 public:
  /// The root's body: kinematic on the ground, dynamic in the air.
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<MoveBoomC9> moveBoomC9;
  /// The jump's target.
  engine::Vec2 pointTarget;
  /// The landing check is closed.
  bool check_Dis_End_Step3 = false;
  /// The phase.
  int indexStep = 1;
  /// The dialogue check has fired for this object (it is met once per object).
  bool isTutorial = false;
  /// The longest flight before a jump that missed its landing lands where it is (seconds).
  float maxFlightTime = 3;
  /// Seconds since the launch of the current jump.
  float flightTime = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  using EnemyScript::SetAnimRun;
  /// The bosses walk whatever the mover asks.
  void SetAnimRun(int type) override;
  void SetAnimRun() override { SetAnimRun(2); }

  // ---- the timed jump's steps (delayed calls by name) ----
  void Delay_Step3();
  void Delay_Dis_End_Step3();
  void Delay_End_Step3();
  virtual void Delay_State_Step3() = 0;

  ENGINE_METHODS(Map2Boss, EnemyStateMachine, ENGINE_METHOD(Delay_Step3), ENGINE_METHOD(Delay_Dis_End_Step3),
                 ENGINE_METHOD(Delay_End_Step3), ENGINE_METHOD(Delay_State_Step3))

 protected:
  /// The boss's jumping flag (isJump, isStep3).
  virtual bool& JumpFlag() = 0;
  /// The landing pose and sound.
  virtual void LandingPose() = 0;
  /// The per-frame checks that run in every case, after the knock-back.
  virtual void AlwaysChecks() {}
  /// The cycle's step when neither jumping nor waiting for the hero's revival.
  virtual void CycleStep();

  /// The jump's start: pose `jumpIndex`, the flag, the check closed, Delay_Step3 in 0.3 s.
  void StartJump(int jumpIndex);
  /// The landing test of a jump under way.
  void LandingCheck();
  /// The dialogue met once per life in the campaign, when the boss first comes inside the arena:
  /// while the stored `key` is 0 the game holds still and dialogue `number` opens.
  void TutorialCheck(const std::string& key, int number);
  /// The health left is below `fraction` of the full health.
  bool HealthBelow(float fraction) const;
  /// Faces `x`: scale -1 when the body lies right of it.
  void Face(float x);

  void StepStates() override;
  void PlayHitSound() override {}
  /// The walk's "Index".
  int indexWalk = 0;
};

}  // namespace game
