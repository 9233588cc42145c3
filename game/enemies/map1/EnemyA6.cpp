/*
 * Runs up to the hero, waits out a countdown and deals one blast, or deals it early when blows
 * kill it first. StepStates starts the approach whenever isState is clear, CompleteState sets
 * isBoom, and from then on Fuse adds up frame time. Fuse and Die both lead to Explode, and isDie
 * keeps a life from going through both.
 */
#include "game/enemies/map1/EnemyA6.h"

#include "engine/core/Time.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyA6::EnemyA6() {
  timerMoveHitDelay = 0.12f;
  runState = "run2";
  countBeforeIsHit = true;
  hitSwitchesObjectsOff = false;
  flinchOnEveryBlow = true;
  staggerResumeState = kKeepState;
  statesWaitForRevival = false;
}

void EnemyA6::SetData(int indexLevel) {
  static const std::vector<DA6::Info> none;
  const auto& rows = ManagerCanvas::Instance ? ManagerCanvas::Instance->dA6.Level : none;
  // The two zeros fill the delay fields, for which this enemy supplies no table values. With no
  // canvas the empty static list stands in, so the row count passed is 0.
  LoadStats(indexLevel, static_cast<int>(rows.size()), [&](int r) {
    return Stats{rows[r].hp, rows[r].dmg, rows[r].speedMove, 0, 0};
  });
}

void EnemyA6::ApplyStats(const Stats& timing, float hp, float dmg) {
  if (heathEnemy) heathEnemy->SetHeathDesign(hp);
  if (ManagerMaths::Instance) timerMoveHitDelay = ManagerMaths::Instance->timerMoveHit;
  defaultDmgBoom = dmg;
  if (moveTargetPlayer) moveTargetPlayer->speed = timing.speedMove;
}

void EnemyA6::StepStates() {
  // No cycle: whenever the approach is not under way it starts again (at the start of a life, after
  // a stagger, after the hero's revival), without waiting for the revival to end.
  if (!isState && !isDie) {
    isState = true;
    StartApproach();
  }
  CheckRotate();
  Fuse();
}

void EnemyA6::CompleteState() {
  // isState is left set here, so StepStates does not start a new approach while the countdown
  // runs.
  isBoom = true;
  SetAnimIdle();
  if (!isDie) isAttacking = false;
}

void EnemyA6::Fuse() {
  if (!isBoom || isDie) return;
  timerBoomCount += engine::Time::deltaTime();
  if (timerBoomCount < timerBoomDelay) return;
  timerBoomCount = 0;
  // It leaves the fight without a kill: its slot, and what its sending counted, go back.
  ManagerWave* wave = ManagerWave::Instance.get();
  DieEnemy* death = Death();
  if (wave && !(death && death->checkSlowDie)) {
    wave->controlAmountEne += 1;
    if (ManagerMenu::typeMode == 0) wave->amount_Enemy -= 1;
    if (ManagerMenu::typeMode == 1) wave->processSliderSurvival -= 1;
  }
  Explode();
  // Marks it dead without going through Die, so the shared death does not run and no second blast
  // follows.
  isDie = true;
  gameObject().SetActive(false);
}

void EnemyA6::Explode() {
  if (ManagerMaths::Instance) ManagerMaths::Instance->Set_EX_Boom_A6(transform().position(), defaultDmgBoom);
}

void EnemyA6::SetAnimAttack() {
  if (isDie || isAttacking) return;
  if (MusicManager::Instance) MusicManager::Instance->A6_atk();
  SetIndex(3);
  isAttacking = true;
}

void EnemyA6::Die() {
  // Read before the base call, which can change isDie, so a repeated Die on a dead bomber does not
  // explode again.
  bool wasDead = isDie;
  EnemyStateMachine::Die(0);
  if (!wasDead) Explode();
}

void EnemyA6::SetAnimDie(int) {
  SetIndex(5);
  if (anim) anim->Play("die");
}

void EnemyA6::DataReset() {
  EnemyStateMachine::DataReset();
  // A reused object must start unlit: with 1 s left on the clock and isBoom set, it would blow up
  // after 0.5 s.
  isBoom = false;
  timerBoomCount = 0;
}

void EnemyA6::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A6_Die();
}

}  // namespace game
