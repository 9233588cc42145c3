/*
 * Runs the frame step and the hit reaction that the map-2 enemies share. OnUpdate advances the
 * cycle, then the knock-back, the flinch and the stagger count, and Paused stops them together.
 * HitAttack works through the same flags: it sets isState to hold the cycle, and leaves the
 * movement and timing to the later frames.
 */
#include "game/enemies/map2/EnemyMap2.h"

#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/BodyEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/MoveTargetPlayer_Map2.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {

// An anchor or position that is not set leaves the object where it is.
void Place(const engine::Ref<engine::GameObject>& obj, const engine::Ref<engine::GameObject>& at) {
  if (obj && at) obj->transform().SetPosition(at->transform().position());
}

}  // namespace

void EnemyMap2::OnCreate() {
  EnemyStateMachine::OnCreate();
  if (!moveTargetPlayer_Map2) moveTargetPlayer_Map2 = GetComponent<MoveTargetPlayer_Map2>();
}

bool EnemyMap2::Paused() const { return revivalPausesAll && HeroLink::CheckHeroRevival(); }

void EnemyMap2::OnUpdate() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (!checkRevival && canvas && canvas->withoutReviving) {
    // The hero has revived in this battle: the current state starts once more.
    isState = false;
    // Without this mark isState would be cleared on each frame while the canvas flag holds, and
    // the state would start over and over.
    checkRevival = true;
  }
  if (Paused()) return;
  StepStates();
  MoveHit();
  // Read before MoveSpone, so that the frame in which the flinch ends can be told from frames
  // without one.
  bool flinching = isMoveSpone;
  MoveSpone();
  if (flinching && !isMoveSpone && flinchEndClearsHit) isHit = false;
  TimeCount_DelayHit();
}

void EnemyMap2::StartApproach() {
  if (!moveTargetPlayer_Map2) return;
  moveTargetPlayer_Map2->SetEnabled(true);
  moveTargetPlayer_Map2->SetMove();
}

void EnemyMap2::StopApproach() {
  if (moveTargetPlayer_Map2) moveTargetPlayer_Map2->SetEnabled(false);
}

void EnemyMap2::PlaceAnchors(bool run) {
  Place(N2, run ? Run_N2 : Walk_N2);
  Place(N1, run ? Run_N1 : Walk_N1);
}

void EnemyMap2::SetAnimRun(int type) {
  if (isDie) return;
  PlaceAnchors(type == 1);
  SetIndex(type == 1 ? indexRun : indexWalk);
}

void EnemyMap2::Default_Attack() {
  if (!isDie) SetIndex(indexIdle);
}

void EnemyMap2::CompleteState() {
  Default_Attack();
  EnemyStateMachine::CompleteState();
}

bool EnemyMap2::InMoveState() const {
  for (const std::string& s : moveStates)
    if (InState(s)) return true;
  return false;
}

void EnemyMap2::PlayHitSound() {
  if (MusicManager::Instance) MusicManager::Instance->A1_hit();
}

void EnemyMap2::HitAttack(int type) {
  if (isDie || IgnoresHits() || isHit) return;
  PlayHitSound();
  // Tested before the count, so blows taken during an attack do not bring the heavy stagger
  // nearer.
  if (InAttackState()) {
    // The attack goes on; the blow only pushes the enemy back.
    SetMoveHit();
    return;
  }
  if (type == 0) {
    countAttack += 1;
    // Two counted blows give 1 and 2; the third gives 3 and staggers heavily, even while walking,
    // because isHitStart is tested before the move states.
    if (countAttack > 2) isHitStart = true;
  }
  auto stagger = [&](int index) {
    timeCount_Hit = 0;
    isState = true;
    isTimeHit = true;
    SetIndex(index);
    SetMoveHit();
    isHit = true;
    StopApproach();
    if (staggerStopsIdle && idleEnemy) idleEnemy->SetEnabled(false);
  };
  if (isHitStart) {
    stagger(indexHitTong);
    countAttack = 0;
    isHitStart = false;
  } else if (InMoveState()) {
    // The approach goes on; the markers swing out and back.
    isMoveSpone = true;
    isDir1 = true;
  } else {
    stagger(indexHit);
  }
  // The attack branch has returned by now, so a blow during an attack leaves the body's objects
  // on.
  if (BodyEnemy* body = Body()) body->DisObj();
  timerIdle = timeDelayHit;
}

void EnemyMap2::ApplyStats(const Stats& timing, float hp, float dmg) {
  EnemyStateMachine::ApplyStats(timing, hp, dmg);
  if (moveTargetPlayer_Map2) {
    moveTargetPlayer_Map2->speed_Run = timing.speedMove;
    // Every level walks at the same pace.
    moveTargetPlayer_Map2->speed_Walk = 3;
  }
}

}  // namespace game
