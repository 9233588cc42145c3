/*
 * Turns the map-2 cycle's requests into animator "Index" values, sounds and mover switches for one
 * fighter. Two flags link the requests: SetAnimRun sets `is_Run`, which SetAnimAttack uses up to
 * pick the running attack, and `isWalk`, which decides whether a run starts at once or after a
 * timed turn. CompleteState closes a state and moves `indexState` on.
 */
#include "game/enemies/map2/EnemyC3.h"

#include "engine/core/Random.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/MoveTargetPlayer_Map2.h"
#include "game/enemies/map2/BodyC3.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyC3::EnemyC3() {
  attackStates = {"atk1", "atk2", "atk3", "atk_run"};
  indexReset = 0;
  indexIdle = 5;
  indexRun = 6;
  indexWalk = 7;
  indexHit = 9;
  indexHitTong = 10;
  staggerStopsIdle = false;
  revivalPausesAll = false;
}

void EnemyC3::SetData(int indexLevel) {
  static const std::vector<DC3::Info> none;
  LoadStatsFrom(ManagerCanvas::Instance ? ManagerCanvas::Instance->dC3.Level : none, indexLevel);
}

void EnemyC3::OnEnable() {
  EnemyMap2::OnEnable();
  // A turn left pending by the last life does not start this one running.
  CancelInvoke("Delay_Run_From_Walk");
}

void EnemyC3::DataReset() {
  EnemyMap2::DataReset();
  if (anim) {
    // The controller starts again from its entry state.
    anim->SetEnabled(false);
    anim->SetEnabled(true);
  }
}

void EnemyC3::Default_Attack() { SetIndex(indexIdle); }

// Steps `indexState` round 1, 2, 3, 1: a state ending at 3 starts over at 1. `isState` goes false
// so that the next state can be entered.
void EnemyC3::CompleteState() {
  Default_Attack();
  if (BodyEnemy* body = Body()) body->DisObj();
  isWalk = false;
  StopApproach();
  isState = false;
  indexState = indexState >= 3 ? 1 : indexState + 1;
}

void EnemyC3::SetAnimRun(int type) {
  if (isDie) return;
  if (type != 1) {
    is_Run = false;
    isWalk = true;
    SetIndex(indexWalk);
    PlaceAnchors(false);
    return;
  }
  if (isWalk) {
    // The turn: the mover waits 0.5 s, the anchors stay where the walk put them.
    SetIndex(8);
    StopApproach();
    Invoke("Delay_Run_From_Walk", 0.5f);
  } else {
    SetIndex(indexRun);
    PlaceAnchors(true);
  }
  // Cleared only after the branch above has read it: the first run after a walk turns, a second
  // one with no walk between goes straight to "Index" 6.
  isWalk = false;
  is_Run = true;
}

void EnemyC3::Delay_Run_From_Walk() {
  // Without this test the timer would start the mover of an enemy that died during the turn and
  // replace its death clip.
  if (isDie) return;
  is_Run = true;
  if (moveTargetPlayer_Map2) moveTargetPlayer_Map2->SetEnabled(true);
  SetIndex(indexRun);
  isWalk = false;
}

void EnemyC3::SetAnimAttack() {
  if (isDie || isAttacking) return;
  MusicManager* music = MusicManager::Instance.get();
  if (is_Run) {
    // Used up here, so a second attack with no run between is a standing one.
    is_Run = false;
    if (music) music->C3_atk1();
    SetIndex(4);
  } else {
    indexRandom = engine::Random::Current().RangeInclusive(1, 3);
    if (music) {
      if (indexRandom == 1) music->C3_atk1();
      else if (indexRandom == 2) music->C3_atk2();
      else music->C3_atk3();
    }
    SetIndex(indexRandom);
  }
  isAttacking = true;
}

void EnemyC3::Dodon() {
  if (isDie) return;
  isState = true;
  StopApproach();
  SetIndex(11);
}

void EnemyC3::SetAnimDie(int type) {
  static constexpr int kByWeapon[5] = {-12, -14, -13, -11, -15};
  // True means the death pose is already set, so the draw below must not overwrite it.
  if (SetMarkedDeath(kByWeapon)) return;
  SetIndex(engine::Random::Current().RangeInclusive(1, 2) == 1 ? 12 : 13);
}

void EnemyC3::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A1_die();
}

BodyEnemy* EnemyC3::Body() const { return bodyC3.get(); }

std::vector<TriggerAttackEnemy*> EnemyC3::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get(), triggerAttackEnemy3.get(),
          triggerAttackEnemy4.get()};
}

}  // namespace game
