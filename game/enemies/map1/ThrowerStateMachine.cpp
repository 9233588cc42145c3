/*
 * Runs the entry run and then the four-state cycle. StepStates chooses between EntryRun and the
 * common machine each frame, StartState begins a state, and CompleteState moves on to the next.
 * isMove_First and is_Firt_Check must be set again for each life, since they decide how it opens.
 */
#include "game/enemies/map1/ThrowerStateMachine.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/BodyEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"

namespace game {

namespace {
float XOf(const engine::GameObject* o) { return o ? o->transform().position().x : 0.f; }
}  // namespace

engine::GameObject* ThrowerEntryTarget(float x) {
  Player* hero = HeroLink::Hero();
  if (!hero) return nullptr;
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (x < hero->transform().position().x) {
    engine::GameObject* far = hero->transAttackLerpFar.get();
    engine::GameObject* bound = maths ? maths->pointBoundary_Lerp_A8.get() : nullptr;
    // With the far anchor at -12 and the left bound at -9 the near anchor is used; without a bound
    // the far one stands.
    return far && bound && XOf(far) < XOf(bound) ? hero->transAttackLerp.get() : far;
  }
  engine::GameObject* far = hero->transAttackRightFar.get();
  engine::GameObject* bound = maths ? maths->pointBoundary_Right_A8.get() : nullptr;
  return far && bound && XOf(far) > XOf(bound) ? hero->transAttackRight.get() : far;
}

ThrowerStateMachine::ThrowerStateMachine() { staggerResumeState = 2; }

void ThrowerStateMachine::OnEnable() {
  EnemyStateMachine::OnEnable();
  // Every life opens like the first: the entry run, and a first range check that never throws.
  isMove_First = true;
  is_Firt_Check = false;
  CheckRotate();
  SetIndex(indexRun);
}

float ThrowerStateMachine::HeroDistance() const {
  return std::fabs(transform().position().x - HeroLink::Position().x);
}

void ThrowerStateMachine::StepStates() {
  // While CheckHeroRevival holds, the common machine steps instead, and the entry run stays
  // pending until it clears.
  if (isMove_First && !HeroLink::CheckHeroRevival()) {
    if (!isDie) EntryRun();
  } else {
    EnemyStateMachine::StepStates();
  }
  // State 2 is left out, so a throw keeps the facing it had when it began.
  if (indexState != 2 && !isDie) CheckRotate();
}

void ThrowerStateMachine::EntryRun() {
  engine::Vec3 me = transform().position();
  trans_Target = ThrowerEntryTarget(me.x);
  if (!trans_Target) return;
  float goal = XOf(trans_Target.get());
  float next = engine::Mathf::MoveTowards(me.x, goal, speed_First * engine::Time::deltaTime());
  transform().SetPosition({next, me.y, me.z});
  if (std::fabs(next - goal) < 0.1f) {
    isMove_First = false;
    // The run leads straight to the attack, skipping the idle and the range check; isState is
    // cleared as in CompleteState, so state 4 counts as not yet begun.
    indexState = 4;
    isState = false;
  }
}

void ThrowerStateMachine::StartState(int state) {
  switch (state) {
    case 1:
      CheckRotate();
      SetAnimIdle();
      if (idleEnemy) {
        idleEnemy->SetTimeCheckUp(timerIdle);
        idleEnemy->SetEnabled(true);
      }
      break;
    case 2:
      // With the hero 4 units away, the first check only sets the flag and passes on to the
      // approach; the next one throws. At 2.5 units or less it passes on every time.
      if (HeroDistance() > 2.5f && is_Firt_Check) {
        CheckRotate();
        isAttacking = false;
        SetAnimAttack(true);
      } else {
        is_Firt_Check = true;
        CompleteState();
      }
      break;
    case 3:
      StartApproach();
      break;
    case 4:
      CheckRotate();
      isAttacking = false;
      SetAnimAttack(false);
      // Sets the length of the idle that follows this attack, as state 1 reads timerIdle when it
      // starts.
      timerIdle = timeDelayAttack;
      break;
    default:
      break;
  }
}

void ThrowerStateMachine::CompleteState() {
  // Hit boxes go off here too, so a clip that did not reach its own switch-off leaves none active
  // in the next state.
  if (BodyEnemy* body = Body()) body->DisObj();
  isState = false;
  // States 1 to 3 step up by one, and 4 wraps to 1.
  indexState = indexState >= 4 ? 1 : indexState + 1;
}

void ThrowerStateMachine::SetAnimIdle() {
  // A late call must not replace the death animation with idle.
  if (isDie) return;
  SetIndex(indexIdle);
  isAttacking = false;
}

}  // namespace game
