/*
 * Drives the cycle shared by the enemies: indexState 1 waits, 2 approaches, 3 attacks, and
 * CompleteState moves on to the next. OnUpdate starts the current state once whenever isState is
 * clear, then advances the knock-back, the marker swing and the stagger timer. Blows and death
 * interrupt the cycle by setting isState; the stagger timer or DataReset releases it. Animations
 * are chosen through the animator's "Index" parameter, and OnLateUpdate checks that the wanted
 * state was reached. LoadStats supplies the numbers of a life, and disabling the object resets its
 * state for the next one.
 */
#include "game/enemies/common/EnemyStateMachine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/BodyEnemy.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/menu/ManagerMenu.h"

namespace game {

namespace {

void Place(const engine::Ref<engine::GameObject>& obj, const engine::Ref<engine::GameObject>& at) {
  if (obj && at) obj->transform().SetPosition(at->transform().position());
}

/// Moves `obj` towards `goal` in the plane by at most `step`, keeping its depth.
void StepTowards(const engine::Ref<engine::GameObject>& obj, const engine::Ref<engine::GameObject>& goal,
                 float step) {
  if (!obj || !goal) return;
  engine::Vec3 p = obj->transform().position();
  engine::Vec2 next = engine::Vec2::MoveTowards({p.x, p.y}, goal->transform().position(), step);
  obj->transform().SetPosition({next.x, next.y, p.z});
}

}  // namespace

ManagerStateEnemy* EnemyStateMachine::Dispatcher() const { return GetComponent<ManagerStateEnemy>(); }

DieEnemy* EnemyStateMachine::Death() const { return GetComponent<DieEnemy>(); }

void EnemyStateMachine::OnCreate() {
  if (!moveTargetPlayer) moveTargetPlayer = GetComponent<MoveTargetPlayer>();
  if (!idleEnemy) idleEnemy = GetComponent<IdleEnemy>();
  if (!heathEnemy) heathEnemy = GetComponent<HeathEnemy>();
}

void EnemyStateMachine::OnEnable() { checkRevival = false; }

void EnemyStateMachine::OnDisable() { DataReset(); }

void EnemyStateMachine::OnUpdate() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (!checkRevival && canvas && canvas->withoutReviving) {
    // The hero has revived in this battle: the current state starts once more.
    isState = false;
    // Latched until the next enabling; while withoutReviving holds, an unlatched check would clear
    // isState and restart the state every frame.
    checkRevival = true;
  }
  StepStates();
  MoveHit();
  MoveSpone();
  // Runs after StepStates, so a stagger that ends in this frame lets the next state start in the
  // following one.
  TimeCount_DelayHit();
}

void EnemyStateMachine::StepStates() {
  // No state starts once the enemy is dead (a stagger that ends during the death must not send the
  // body off on an approach), nor while the hero revives when the enemy waits for it.
  if (isState || isDie || (statesWaitForRevival && HeroLink::CheckHeroRevival())) return;
  // Set before the call: if starting the state led to CompleteState, setting it afterwards would
  // undo that release.
  isState = true;
  StartState(indexState);
}

// Backs up SetIndex: if the animator has not entered the state that belongs to the value, plays
// that state directly. The request stays pending while the animator is missing or inactive, so a
// value set as the object is hidden gets checked in its next life.
void EnemyStateMachine::OnLateUpdate() {
  if (!indexPending_ || !anim || !anim->isActiveAndEnabled()) return;
  // Wait for an evaluation that has seen the value (a value set by a clip event during this frame's
  // evaluation is seen at the next one).
  if (engine::Time::frameCount() <= indexSetFrame_) return;
  indexPending_ = false;
  const std::string* state = StateForIndex(anim->GetInteger("Index"));
  if (state && !anim->IsInState(*state)) anim->Play(*state, 0);
}

// Starts one step of the cycle; a value other than 1, 2 or 3 does nothing.
void EnemyStateMachine::StartState(int state) {
  switch (state) {
    case 1:
      CheckRotate();
      if (idleEnemy) {
        idleEnemy->SetTimeCheckUp(timerIdle);
        idleEnemy->SetEnabled(true);
      }
      break;
    case 2:
      StartApproach();
      break;
    case 3:
      CheckRotate();
      isAttacking = false;
      SetAnimAttack();
      // Sets the length of the wait that follows the attack, since state 3 is followed by state 1.
      // A blow that staggers the enemy meanwhile replaces it with timeDelayHit.
      timerIdle = timeDelayAttack;
      break;
    default:
      break;
  }
}

void EnemyStateMachine::StartApproach() {
  if (!moveTargetPlayer) return;
  moveTargetPlayer->SetEnabled(true);
  moveTargetPlayer->SetMove();
}

void EnemyStateMachine::StopApproach() {
  if (moveTargetPlayer) moveTargetPlayer->SetEnabled(false);
}

// Turns the body towards the hero through the sign of its x scale: an enemy at x 5 with the hero
// at x 2 gets -1, and equal positions give 1. The scale is set to exactly 1 or -1, and
// KnockBackSign compares against exactly 1.
void EnemyStateMachine::CheckRotate() {
  if (!bodyRotate) return;
  engine::Transform& t = bodyRotate->transform();
  engine::Vec3 s = t.localScale();
  t.SetLocalScale({t.position().x > HeroLink::Position().x ? -1.f : 1.f, s.y, s.z});
}

// Switches the body's objects off first, so a hit box does not stay on into the next state, then
// steps 1, 2, 3 and back to 1.
void EnemyStateMachine::CompleteState() {
  if (BodyEnemy* body = Body()) body->DisObj();
  isState = false;
  indexState = indexState >= 3 ? 1 : indexState + 1;
}

// Takes no account of isDie, because the death animations and DataReset go through it too; the
// SetAnim methods below do that check themselves.
void EnemyStateMachine::SetIndex(int value) {
  if (!anim) return;
  anim->SetInteger("Index", value);
  indexPending_ = true;
  indexSetFrame_ = engine::Time::frameCount();
}

// Finds the state that an Any State transition enters for this value. Transitions with more than
// one condition are skipped, because "Index" alone would not decide them. Null means there is no
// such state, and OnLateUpdate then forces nothing.
const std::string* EnemyStateMachine::StateForIndex(int value) const {
  const engine::AnimatorController* c = anim ? anim->controller() : nullptr;
  if (!c) return nullptr;
  int index = c->FindParameter("Index");
  for (int i : c->anyStateTransitions) {
    const engine::AnimatorTransition& t = c->transitions[i];
    if (t.conditions.size() != 1) continue;
    const engine::AnimatorCondition& cond = t.conditions.front();
    if (cond.parameter == index && cond.mode == engine::AnimatorConditionMode::Equals &&
        cond.intThreshold == value)
      return &c->states[t.to].name;
  }
  return nullptr;
}

bool EnemyStateMachine::InState(const std::string& state) const { return anim && anim->IsInState(state); }

bool EnemyStateMachine::InAttackState() const {
  return std::any_of(attackStates.begin(), attackStates.end(),
                     [&](const std::string& s) { return InState(s); });
}

void EnemyStateMachine::SetAnimIdle() {
  if (!isDie) SetIndex(indexIdle);
}

void EnemyStateMachine::SetAnimRun() {
  if (!isDie) SetIndex(indexRun);
}

void EnemyStateMachine::SetAnimHit() {
  if (!isDie) SetIndex(indexHit);
}

void EnemyStateMachine::SetAnimHit_Tong() {
  if (!isDie) SetIndex(indexHitTong);
}

// Decides how a blow that left health shows: a push during an attack, a marker swing during the
// run, otherwise a stagger. Each third counted blow of type 0 gives the heavier stagger instead,
// even during the run.
void EnemyStateMachine::HitAttack(int type) {
  if (isDie || IgnoresHits()) return;
  // With countBeforeIsHit set, blows landing during a stagger still reach the counter below,
  // though they start no new reaction.
  if (isHit && !countBeforeIsHit) return;
  PlayHitSound();
  if (flinchOnEveryBlow) {
    isMoveSpone = true;
    isDir1 = true;
  }
  if (InAttackState()) {
    // The attack goes on; the blow only pushes the enemy back.
    SetMoveHit();
    return;
  }
  if (type == 0) {
    countAttack += 1;
    // Blows one and two leave the flag clear and the third sets it. If the third lands during a
    // stagger, the flag waits and the next blow that gets past the isHit check, of whatever type,
    // plays the heavy hit.
    if (countAttack >= 3) isHitStart = true;
  }
  if (isHit) return;
  // Holding isState keeps StepStates from starting anything until TimeCount_DelayHit releases it.
  auto stagger = [&] {
    timeCount_Hit = 0;
    isState = true;
    isTimeHit = true;
    isHit = true;
    if (staggerStopsMovers) {
      StopApproach();
      if (idleEnemy) idleEnemy->SetEnabled(false);
    }
  };
  if (isHitStart) {
    SetAnimHit_Tong();
    SetMoveHit();
    countAttack = 0;
    isHitStart = false;
    stagger();
  } else if (InState(runState)) {
    // The approach goes on; the markers swing out and back.
    isMoveSpone = true;
    isDir1 = true;
  } else {
    SetAnimHit();
    SetMoveHit();
    stagger();
  }
  if (hitSwitchesObjectsOff)
    if (BodyEnemy* body = Body()) body->DisObj();
  // The next wait lasts timeDelayHit instead of the attack delay; a blow taken during an attack
  // returned earlier and leaves the wait alone.
  timerIdle = timeDelayHit;
}

void EnemyStateMachine::TimeCount_DelayHit() {
  if (!isTimeHit) return;
  timeCount_Hit += engine::Time::deltaTime();
  if (timeCount_Hit > timeDelay_Hit) {
    isTimeHit = false;
    timeCount_Hit = 0;
    isHit = false;
    isState = false;
    // With kKeepState, indexState is untouched and the interrupted state starts over; otherwise
    // the cycle resumes at the configured state.
    if (staggerResumeState != kKeepState) indexState = staggerResumeState;
  }
}

void EnemyStateMachine::DelayTime() {
  isHit = false;
  isState = false;
  if (staggerResumeState != kKeepState) indexState = staggerResumeState;
}

void EnemyStateMachine::Set_Exp_Plus() {
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Set_Exp(10);
}

void EnemyStateMachine::SetMoveHit() {
  isMoveHit = true;
  timerMoveHitCount = 0;
  // Without ManagerMaths the speed is 0, so the knock-back runs its time without moving the enemy.
  speedMoveHit = ManagerMaths::Instance ? ManagerMaths::Instance->speedMoveHit : 0.f;
}

void EnemyStateMachine::SetMoveHit(float timeDelay) {
  SetMoveHit();
  // Replaces the duration that ApplyStats took from ManagerMaths.
  timerMoveHitDelay = timeDelay;
}

void EnemyStateMachine::MoveHit() {
  if (!isMoveHit) return;
  if (engine::Time::timeScale() < 1) {
    // Slow motion (or a freeze) ends the knock-back at once.
    isMoveHit = false;
    return;
  }
  timerMoveHitCount += engine::Time::deltaTime();
  // A fixed distance per frame.
  transform().Translate({KnockBackSign() * speedMoveHit, 0, 0});
  // Checked after the move, so even a very short delay pushes the enemy one step.
  if (timerMoveHitCount > timerMoveHitDelay) {
    timerMoveHitCount = 0;
    isMoveHit = false;
  }
}

// An x scale of 1 means facing right, so the push goes left (-1). Any other scale, or no
// bodyRotate, pushes right.
float EnemyStateMachine::KnockBackSign() const {
  // Away from the hero the body faces.
  bool facingRight = bodyRotate && bodyRotate->transform().localScale().x == 1;
  return facingRight ? -1.f : 1.f;
}

// Swings the markers out to their second points and back to the first ones. isDir1 tells the
// outward half from the return, and the swing ends when the return arrives.
void EnemyStateMachine::MoveSpone() {
  if (!isMoveSpone || !targetSpone) return;
  float step = speedMoveSpone * engine::Time::deltaTime();
  const auto& goal = isDir1 ? point2Spone : point1Spone;
  StepTowards(targetSpone, goal, step);
  StepTowards(targetSpone2, isDir1 ? point2Spone2 : point1Spone2, step);
  // The first marker alone decides the turn and the end, by its x distance; the second one follows
  // its lead.
  if (goal && std::fabs(targetSpone->transform().position().x - goal->transform().position().x) <= 0.1f) {
    if (isDir1) {
      isDir1 = false;
    } else {
      isMoveSpone = false;
    }
  }
}

void EnemyStateMachine::SetAtk(float dmgDesign) {
  for (TriggerAttackEnemy* box : AttackBoxes())
    if (box) box->dmg = dmgDesign;
}

// Loads a life's numbers for the current mode. In mode 0 everything comes from row `level`. In
// mode 1 health and damage come from the survival row and the timing from statistics row 0, so
// level 7 uses survival row 7 with the timing of row 0. When a row is missing, the error is logged
// and the earlier statistics stay.
void EnemyStateMachine::LoadStats(int level, int rowCount, const std::function<Stats(int)>& row) {
  indexLevel = level;
  auto missing = [&](const std::string& what) {
    engine::Log::Error(TypeName() + ": no " + what + " row " + std::to_string(level) +
                       " to take the statistics from");
  };
  if (ManagerMenu::typeMode == 0) {
    if (level < 0 || level >= rowCount) return missing("statistics");
    Stats s = row(level);
    ApplyStats(s, s.hp, s.dmg);
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || level < 0 || level >= static_cast<int>(wave->survival_mod.Level.size()))
      return missing("survival");
    if (rowCount < 1) return missing("statistics");
    const auto& survival = wave->survival_mod.Level[level];
    ApplyStats(row(0), survival.hp, survival.atk);
  }
  // PvP: no enemy takes part; the previous values stay.
}

void EnemyStateMachine::ApplyStats(const Stats& timing, float hp, float dmg) {
  // The first wait of a life thus lasts as long as the pause between attacks.
  timeDelayAttack = timerIdle = timing.timeDelayAttack;
  timeDelayHit = timing.timeDelayHit;
  if (heathEnemy) heathEnemy->SetHeathDesign(hp);
  SetAtk(dmg);
  if (ManagerMaths::Instance) timerMoveHitDelay = ManagerMaths::Instance->timerMoveHit;
  if (moveTargetPlayer) moveTargetPlayer->speed = timing.speedMove;
}

void EnemyStateMachine::Die(int type) {
  DieEnemy* death = Death();
  // The spawn slot goes back first; a summoned minion held none.
  if (ManagerWave::Instance && !(death && death->checkSlowDie)) ManagerWave::Instance->controlAmountEne += 1;
  if (isDie) return;
  SetShown(obj_Shadow, false);
  PlayDieSound();
  SetShown(obj_Box_LockPlayer, false);
  // From here the SetAnim methods and HitAttack do nothing, so a late blow cannot replace the
  // death animation; DataReset lifts this.
  isDie = true;
  isState = true;
  indexState = 2;
  if (idleEnemy) idleEnemy->SetEnabled(false);
  StopApproach();
  SetAnimDie(type);
  if (BodyEnemy* body = Body()) body->DisObj();
  if (death) death->SetDieEnemy();
}

// Handles a death by finisher and returns whether it was one, so the caller can choose another
// animation. Weapon types 1 to 5 pick entries 0 to 4, for instance weapon 3 picks byWeapon[2];
// another type leaves "Index" as it was but still returns true.
bool EnemyStateMachine::SetFinisherDeath(const int (&byWeapon)[5]) {
  if (!heathEnemy || !heathEnemy->isKetLieu_ThucTe) return false;
  if (ManagerStateEnemy* dispatcher = Dispatcher()) dispatcher->isKetLieu = false;
  HeroLink::RemoveFinisherTarget(gameObject());
  int weapon = HeroLink::IndexTypeWeapon();
  if (weapon >= 1 && weapon <= 5) SetIndex(byWeapon[weapon - 1]);
  return true;
}

// Like SetFinisherDeath, but it goes by the dispatcher's mark and leaves the hero's finisher
// targets alone. The mark is used up here, and SetFinisherDeath clears it too, so a later call
// returns false until it is set again.
bool EnemyStateMachine::SetMarkedDeath(const int (&byWeapon)[5]) {
  ManagerStateEnemy* dispatcher = Dispatcher();
  if (!dispatcher || !dispatcher->isKetLieu) return false;
  dispatcher->isKetLieu = false;
  int weapon = HeroLink::IndexTypeWeapon();
  if (weapon >= 1 && weapon <= 5) SetIndex(byWeapon[weapon - 1]);
  return true;
}

void EnemyStateMachine::DataReset() {
  indexState = 1;
  isState = false;
  isDie = false;
  isAttacking = false;
  // The object is usually being hidden here, so the check in OnLateUpdate waits until the animator
  // is active again.
  SetIndex(indexReset);
  if (anim) {
    // DieEnemy switches the animator off to freeze the body.
    anim->SetEnabled(true);
    // A finisher may have left the body slowed in real time; the next life plays normally.
    anim->updateMode = engine::AnimatorUpdateMode::Normal;
    anim->speed = 1;
  }
  SetShown(obj_Box_LockPlayer, true);
  SetShown(obj_Shadow, true);
  // What a life leaves half done does not carry into the next one.
  isHit = false;
  isTimeHit = false;
  timeCount_Hit = 0;
  countAttack = 0;
  isHitStart = false;
  isMoveHit = false;
  timerMoveHitCount = 0;
  isMoveSpone = false;
  isDir1 = false;
  // A swing cut short would otherwise leave the markers away from their starting points.
  Place(targetSpone, point1Spone);
  Place(targetSpone2, point1Spone2);
}

}  // namespace game
