/*
 * Puts a charge across the screen in front of the inherited cycle, steered by two flags. While
 * isHulk is true and isMoveHulk false it runs; with both true it waits out the half second after
 * the run; once isHulk is false the inherited steps take over. OnEnable starts the run, SetDisHulk
 * ends it and schedules DelayHulk, which clears isHulk.
 */
#include "game/enemies/map1/EnemyA2.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/map1/BodyA2.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyA2::EnemyA2() {
  attackStates = {"attack1", "attack2", "attack3"};
  runState = "fast_walk";
  staggerResumeState = 1;
  countBeforeIsHit = true;
}

void EnemyA2::OnEnable() {
  EnemyStateMachine::OnEnable();
  isOneDir = false;
  isHulk = true;
  CheckRotate();
  // Set after the inherited OnEnable, so the charge is the last animation asked for here.
  SetIndex(-2);
  // The hero is not blocked while the charge runs through.
  SetShown(obj_Box_LockPlayer, false);
}

void EnemyA2::DataReset() {
  EnemyStateMachine::DataReset();
  // OnEnable does not clear this flag, so the reset has to come before a new life: left true, it
  // would make StepStates skip the charge.
  isMoveHulk = false;
  SetShown(objBoxHulk, true);
  // A call left over from the last life would clear isHulk in the middle of the next charge.
  CancelInvoke("DelayHulk");
}

void EnemyA2::SetData(int indexLevel) {
  static const std::vector<DA2::Info> none;
  LoadStatsFrom(ManagerCanvas::Instance ? ManagerCanvas::Instance->dA2.Level : none, indexLevel);
}

void EnemyA2::StepStates() {
  // While the hero's revival check holds, the inherited step runs even in the charge phase, and
  // the run stands still.
  if (!isHulk || HeroLink::CheckHeroRevival()) {
    EnemyStateMachine::StepStates();
  } else if (!isMoveHulk) {
    Charge();
  }
  // It keeps facing the hero, except on its approach (the mover turns it to the anchor).
  if (!isHulk && indexState != 2) CheckRotate();
}

void EnemyA2::Charge() {
  ManagerWave* wave = ManagerWave::Instance.get();
  if (!wave || !wave->PointBoundaryLerp_Camera || !wave->PointBoundaryRight_Camera) return;
  float x = transform().position().x;
  float left = wave->PointBoundaryLerp_Camera->transform().position().x;
  float right = wave->PointBoundaryRight_Camera->transform().position().x;
  if (!isOneDir) {
    // Spawned behind one boundary, it charges to the other; between them it keeps its last way.
    isOneDir = true;
    if (x < left) isLerp = true;
    if (x > right) isLerp = false;
  }
  float goal = isLerp ? right : left;
  // With boundaries at -8 and 8, a spawn at -10 heads for 8 and stops once it is within 1 unit,
  // after about 17 units or 1.9 s at speed 9.
  if (std::fabs(x - goal) > 1) {
    engine::Vec3 p = transform().position();
    float next = engine::Mathf::MoveTowards(p.x, goal, speed_Begine * engine::Time::deltaTime());
    transform().SetPosition({next, p.y, p.z});
  } else {
    SetDisHulk();
  }
}

void EnemyA2::SetDisHulk() {
  SetShown(objBoxHulk, false);
  SetShown(obj_Box_LockPlayer, true);
  // A dead enemy still has its boxes switched, but keeps its death animation and starts no timer.
  if (isDie) return;
  isMoveHulk = true;
  SetIndex(-1);
  Invoke("DelayHulk", 0.5f);
}

void EnemyA2::StartState(int state) {
  switch (state) {
    case 1:
      // Idle shows idle and does not turn.
      SetAnimIdle();
      if (idleEnemy) {
        idleEnemy->SetTimeCheckUp(timerIdle);
        idleEnemy->SetEnabled(true);
      }
      break;
    case 3:
      SetAnimAttack();
      // Cleared at once, so the next start of this state can choose again; timerIdle sets how long
      // the following idle lasts.
      isAttacking = false;
      timerIdle = timeDelayAttack;
      break;
    default:
      EnemyStateMachine::StartState(state);
      break;
  }
}

void EnemyA2::SetAnimAttack() {
  if (isDie || isAttacking) return;
  indexRandom = engine::Random::Current().RangeInclusive(1, 3);
  static constexpr int kAttacks[3] = {3, 6, -6};
  SetIndex(kAttacks[indexRandom - 1]);
  isAttacking = true;
}

void EnemyA2::SetAnimHit() {
  if (isMoveHulk) EnemyStateMachine::SetAnimHit();
}

void EnemyA2::SetMoveHit(float timeDelay) {
  if (isMoveHulk) EnemyStateMachine::SetMoveHit(timeDelay);
}

void EnemyA2::Die() {
  // Ends the charge phase, so a death in mid-run stops the movement.
  isHulk = false;
  if (!isDie) SetShown(objBoxHulk, false);
  EnemyStateMachine::Die(0);
}

void EnemyA2::SetAnimDie(int) {
  static constexpr int kByWeapon[5] = {-5, -7, -11, -8, -9};
  if (SetMarkedDeath(kByWeapon)) return;
  SetShown(objBoxHulk, false);
  SetIndex(5);
}

BodyEnemy* EnemyA2::Body() const { return bodyA2.get(); }

std::vector<TriggerAttackEnemy*> EnemyA2::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get(), triggerAttackEnemy3.get(),
          triggerAttackEnemy_BoxHulk.get()};
}

void EnemyA2::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A2_die();
}

}  // namespace game
