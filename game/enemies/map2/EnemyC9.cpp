/*
 * Drives a mini-boss round a fixed ring of states. Map2Boss calls StartState once per state, and
 * CompleteState ends it by advancing indexState and clearing isState, which lets the next one
 * start. HitAttack sets the phase in indexStep, read when a state begins, so a clip in play is not
 * swapped. The bullet walk runs beside the ring as a sequence of its own, over strike objects that
 * belong to the battle and not to the boss.
 */
#include "game/enemies/map2/EnemyC9.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/map2/BodyC9.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {
MusicManager* Music() { return MusicManager::Instance.get(); }
}  // namespace

EnemyC9::EnemyC9() {
  indexStep = 3;
  indexReset = 0;
  indexIdle = 8;
  indexWalk = 9;
  indexHit = 6;
  indexHitTong = 7;
}

void EnemyC9::OnCreate() {
  Map2Boss::OnCreate();
  Instance = this;
}

void EnemyC9::SetData(int level) {
  indexLevel = level;
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  // One side of the choice is a temporary, so the result is a copy of the table, which this
  // reference keeps alive until the call ends.
  const auto& rows = canvas ? canvas->dC9.Level : std::vector<DC9::Info>{};
  auto missing = [&](const char* what) {
    engine::Log::Error(std::string("EnemyC9: no ") + what + " row " + std::to_string(level));
  };
  auto timing = [&](const DC9::Info& row) {
    timeDelayAttack = timerIdle = row.timeDelayAttack;
    timeDelayHit = row.timeDelayHit;
    if (ManagerMaths::Instance) timerMoveHitDelay = ManagerMaths::Instance->timerMoveHit;
    if (moveTargetPlayer) moveTargetPlayer->speed = row.speedMove;
  };
  if (ManagerMenu::typeMode == 0) {
    // A missing row leaves before anything but indexLevel is written, so the former statistics and
    // strike list stay in force.
    if (level < 0 || level >= static_cast<int>(rows.size())) return missing("statistics");
    const DC9::Info& row = rows[level];
    timing(row);
    if (heathEnemy) heathEnemy->SetHeathDesign(row.hp);
    dmg_Bullet = row.dmg_TenLua;
    dmg_Bullet_Tail = row.dmg_Bullet_Tail;
    if (triggerAttackEnemy1) triggerAttackEnemy1->dmg = row.dmg;
    if (triggerAttackEnemy2) triggerAttackEnemy2->dmg = row.dmg_Dam;
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || level < 0 || level >= static_cast<int>(wave->survival_mod.Level.size())) return missing("survival");
    if (rows.empty()) return missing("statistics");
    // Survival takes its pace from the first row at every level: level 5 uses the delays and speed
    // of row 0, with the health and damage of survival row 5.
    timing(rows[0]);
    const auto& survival = wave->survival_mod.Level[level];
    if (heathEnemy) heathEnemy->SetHeathDesign(survival.hp);
    dmg_Bullet = dmg_Bullet_Tail = survival.atk;
    SetAtk(survival.atk);
  }
  Set_Trans_Bullet();
}

void EnemyC9::Set_Trans_Bullet() {
  // Rebuilt at each call, so a reused mini-boss walks each strike once.
  Trans_Bullet.clear();
  ManagerMaths* maths = ManagerMaths::Instance.get();
  // Without the battle's row the list stays empty, and a bullet walk then places nothing.
  if (!maths || !maths->trans_Bullet_Atk5) return;
  for (auto& child : maths->trans_Bullet_Atk5->children()) Trans_Bullet.push_back(child.get());
}

void EnemyC9::DataReset() {
  Map2Boss::DataReset();
  // Every life starts as the first: full-health phase, no jump under way.
  indexStep = 3;
  isJump = false;
  // A life that ended between a landing and the hero's stepping away leaves this set, and it would
  // act on the blocking box in the next life.
  check_Step_Box_Block3 = false;
  check_Dis_End_Step3 = false;
}

void EnemyC9::StartState(int state) {
  // CycleStep has already set isState, so with any other phase value no state would start and the
  // ring would stand still. Code that changes indexStep must keep to 2 and 3.
  if (indexStep != 2 && indexStep != 3) return;
  switch (state) {
    case 1:
      CheckRotate();
      if (idleEnemy) {
        idleEnemy->SetTimeCheckUp(timerIdle);
        idleEnemy->SetEnabled(true);
      }
      break;
    case 2:
    case 4:
    case 6:
    case 8:
      StartApproach();
      break;
    case 3:
      CheckRotate();
      SetIndex(indexStep == 2 ? 2 : 5);
      break;
    case 5:
    case 7:
    case 9:
      CheckRotate();
      SetAnim_DamChan();
      if (indexStep == 2 && Music()) Music()->C9_DamChan();
      break;
    case 10:
      CheckRotate();
      SetIndex(4);
      break;
    case 11:
      CheckRotate();
      SetIndex(3);
      // Off from the wind-up on; Delay_Step3 would hide it only at the launch, 0.3 s later.
      SetShown(obj_Box_LockPlayer, false);
      Jump();
      break;
    default:
      break;
  }
}

void EnemyC9::SetAnim_DamChan() {
  if (isDie) return;
  if (Music()) Music()->C9_DamChan();
  SetIndex(1);
}

void EnemyC9::CompleteState() {
  if (!isDie) SetIndex(indexIdle);
  if (bodyC9) bodyC9->DisObj();
  // State 11 wraps to 1. The number advances even when the boss is dead, but CycleStep starts
  // nothing then.
  indexState = indexState >= 11 ? 1 : indexState + 1;
  isState = false;
}

void EnemyC9::SetAnimAttack() {
  if (isDie || isAttacking || HeroLink::CheckHeroRevival()) return;
  indexRandom = engine::Random::Current().RangeInclusive(1, 3);
  if (Music()) {
    if (indexRandom == 2) {
      Music()->A1_punch();
    } else {
      Music()->A1_da();
    }
  }
  SetIndex(indexRandom);
  isAttacking = true;
}

void EnemyC9::Check_Step2() {
  // Only the number changes and the stomp in play runs on: a hit in state 5 makes it 9, and
  // CompleteState then moves to 10.
  if (indexState == 5 || indexState == 7) indexState = 9;
}

void EnemyC9::HitAttack(int) {
  if (isDie) return;
  // The lower limit is tested first, since health below 40 % is below 70 % too. Of 1000 health,
  // 650 left gives phase 2 and 390 gives phase 3. Both tests stand before the isHit return, so a
  // blow that causes no reaction can still change the phase.
  if (HealthBelow(0.4f)) {
    indexStep = 3;
  } else if (HealthBelow(0.7f)) {
    indexStep = 2;
  }
  if (isHit) return;
  if (Music()) Music()->A1_hit();
  SetMoveHit();
  if (obj_Box_LockPlayer && !obj_Box_LockPlayer->activeSelf()) obj_Box_LockPlayer->SetActive(true);
}

void EnemyC9::Jump() { StartJump(3); }

void EnemyC9::LandingPose() { SetIndex(-3); }

void EnemyC9::Delay_State_Step3() {
  if (isDie) return;
  // Invoked by name 1 s after the landing pose. The ring moves from 11 to 1 here, and clearing
  // isJump below lets StepStates leave the landing check and start that state.
  CompleteState();
  isJump = false;
  check_Step_Box_Block3 = true;
}

void EnemyC9::AlwaysChecks() {
  // The gap keeps the box from coming on over a hero the boss has just landed on: at 1.5 units it
  // stays off, at 2.1 it returns.
  if (check_Step_Box_Block3 && std::fabs(transform().position().x - HeroLink::Position().x) > 2) {
    check_Step_Box_Block3 = false;
    SetShown(obj_Box_LockPlayer, true);
  }
  TutorialCheck("Tutorial_MiniBoss2", 3);
}

void EnemyC9::Set_Bullet_Tail() {
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (!maths || !maths->pointBoundary_Lerp_A8 || !maths->pointBoundary_Right_A8) return;
  float x = transform().position().x;
  if (!(x > maths->pointBoundary_Lerp_A8->transform().position().x &&
        x < maths->pointBoundary_Right_A8->transform().position().x))
    return;
  // An unset muzzle drops only its own bullet.
  for (const auto* muzzle : {&point_Bullet_Tail1, &point_Bullet_Tail2, &point_Bullet_Tail3, &point_Bullet_Tail4})
    if (*muzzle) maths->Set_C5_Bullet_Tail((*muzzle)->transform(), dmg_Bullet_Tail);
}

void EnemyC9::Set_Bullet() {
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (!maths) return;
  r1 = engine::Random::Current().RangeInclusive(1, 4);
  // The division is between integers, so 25 to 29 give 2 and 30 to 34 give 3, with equal odds and
  // nothing in between.
  r3 = static_cast<float>(engine::Random::Current().RangeInclusive(25, 34) / 10);
  const ObjRef* starts[] = {&maths->C9_Trans1, &maths->C9_Trans2, &maths->C9_Trans3, &maths->C9_Trans4};
  point = PositionOf(*starts[r1 - 1]);
  StartSequence(Bullet());
}

engine::Sequence EnemyC9::Bullet() {
  // Start points 1 and 2 walk towards larger x, 3 and 4 towards smaller. From start 3 at x = 12
  // with a step of 2, the strikes land at 10, 8 and 6; the start point itself gets none.
  float step = r1 <= 2 ? r3 : -r3;
  // A copy: a SetData during the walk does not change the strikes it places.
  std::vector<engine::Ref<engine::GameObject>> strikes = Trans_Bullet;
  for (auto& strike : strikes) {
    if (strike) {
      // Switched off, moved and switched on again, so a strike still active from an earlier walk
      // is enabled afresh at its new place.
      strike->SetActive(false);
      point.x += step;
      engine::Vec3 p = strike->transform().position();
      strike->transform().SetPosition({point.x, point.y, p.z});
      strike->SetActive(true);
    }
    // An empty entry still costs its 0.1 s but moves the point no further, so the strikes after it
    // leave no gap.
    co_await engine::WaitSeconds{0.1f};
  }
}

void EnemyC9::C9_LienThanh(bool enb) {
  if (!c9_LienThanh) return;
  if (enb) {
    c9_LienThanh->Play();
  } else {
    c9_LienThanh->Stop();
  }
}

void EnemyC9::Die(int type) {
  // The continuous fire stops with the death.
  if (!isDie && bodyC9) bodyC9->Dis_Bullet_1();
  EnemyStateMachine::Die(type);
}

// The weapon type is ignored, as there is a single death pose.
void EnemyC9::SetAnimDie(int) { SetIndex(-11); }

BodyEnemy* EnemyC9::Body() const { return bodyC9.get(); }

std::vector<TriggerAttackEnemy*> EnemyC9::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get()};
}

void EnemyC9::PlayDieSound() {
  if (Music()) Music()->C9_Die();
}

}  // namespace game
