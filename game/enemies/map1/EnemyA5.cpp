/*
 * Drives a shooter that keeps its distance. A life begins by emerging or running in, then goes
 * round three states: 2 opens a timed shoot window, 3 plays the animation that follows it, and 1
 * walks away from a hero who is too near. Setting isState to false asks StepStates to start the
 * state in indexState on its next pass, and this is how the steps hand over to each other. The
 * damage of a shot is looked up when it is fired.
 */
#include "game/enemies/map1/EnemyA5.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/AttackLoop.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/map1/BodyA5.h"
#include "game/enemies/map1/MoveA5.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {
// A missing object counts as x = 0.
float XOf(const engine::GameObject* o) { return o ? o->transform().position().x : 0.f; }
}  // namespace

EnemyA5::EnemyA5() {
  countBeforeIsHit = true;
  hitSwitchesObjectsOff = false;
  staggerStopsMovers = false;
  staggerResumeState = kKeepState;
  statesWaitForRevival = false;
}

void EnemyA5::OnEnable() {
  // isXuatHien holds StepStates back from states and movement; the other two flags must both be
  // true for the entry run.
  EnemyStateMachine::OnEnable();
  // Every life enters afresh.
  isXuatHien = isMove_First = isNot_MoveFirst = true;
  if (engine::Random::Current().RangeInclusive(1, 2) == 2) {
    // Emerges at an appear point.
    SetIndex(-16);
    if (ManagerMaths::Instance) {
      engine::Vec3 p = transform().position();
      transform().SetPosition({ManagerMaths::Instance->Get_Point_XH_C6(), p.y, p.z});
    }
    CheckRotate();
  } else {
    // Runs in.
    SetIndex(indexRun);
    SetShown(obj_Box_LockPlayer, true);
    Invoke("Delay_X", 0.1f);
    CheckRotate();
  }
}

void EnemyA5::DataReset() {
  EnemyStateMachine::DataReset();
  // The entry of a life ends in that life.
  CancelInvoke("Delay_X");
}

void EnemyA5::End_XuatHien() {
  isXuatHien = false;
  // Clearing this flag skips the entry run, so an enemy that emerged goes straight to the state in
  // indexState.
  isNot_MoveFirst = false;
  if (MusicManager::Instance) MusicManager::Instance->C6_XuatHien();
  SetShown(obj_Box_LockPlayer, true);
}

void EnemyA5::SetData(int indexLevel) {
  // Kept because SetKnife looks up the damage by level at each shot.
  indexLevelEnemy = indexLevel;
  static const std::vector<DA5::Info> none;
  const auto& rows = ManagerCanvas::Instance ? ManagerCanvas::Instance->dA5.Level : none;
  LoadStats(indexLevel, static_cast<int>(rows.size()), [&](int r) {
    return Stats{rows[r].hp, rows[r].dmg, rows[r].speedMove, 0, 0};
  });
}

// The last parameter is not used, as the damage comes from SetKnife; the 2.5 s timings and the
// bullet speed are fixed here, not taken from the table.
void EnemyA5::ApplyStats(const Stats& timing, float hp, float) {
  if (heathEnemy) heathEnemy->SetHeathDesign(hp);
  if (attackLoop) attackLoop->timerDelay = 2.5f;
  time_Bulleting_Default = 2.5f;
  if (ManagerMaths::Instance) timerMoveHitDelay = ManagerMaths::Instance->timerMoveHit;
  if (moveA5) moveA5->speed = timing.speedMove;
  speed_Bullet = 12;
}

void EnemyA5::StepStates() {
  if (!isXuatHien && !isDie) {
    if (isMove_First && isNot_MoveFirst) {
      EntryRun();
    } else if (!isState) {
      // Set before the call because the state may clear it again: KeepDistance does so to pass on
      // to state 2.
      isState = true;
      StartState(indexState);
    }
  }
  // The shoot window's clock.
  if (attackLoop && attackLoop->enabled()) {
    time_Bulleting += engine::Time::deltaTime();
    // After 2.5 s the loop is switched off, which also stops this clock, and state 3 starts on the
    // next step.
    if (time_Bulleting > time_Bulleting_Default) {
      time_Bulleting = 0;
      attackLoop->SetEnabled(false);
      indexState = 3;
      isState = false;
    }
  }
}

void EnemyA5::EntryRun() {
  engine::Vec3 me = transform().position();
  // The goal is worked out again on each step, so the run follows a shooting point that moves with
  // the hero.
  trans_Target = FarShootingPoint(me.x);
  if (!trans_Target) return;
  float goal = XOf(trans_Target.get());
  float next = engine::Mathf::MoveTowards(me.x, goal, speed_First * engine::Time::deltaTime());
  transform().SetPosition({next, me.y, me.z});
  if (std::fabs(next - goal) < 0.1f) {
    SetIndex(indexIdle);
    // Clearing one of the two entry flags is enough to end the run; the shoot window then opens on
    // the next step.
    isMove_First = false;
    isState = false;
    indexState = 2;
  }
}

void EnemyA5::StartState(int state) {
  switch (state) {
    case 1:
      KeepDistance();
      break;
    case 2:
      CheckRotate();
      if (attackLoop) attackLoop->SetEnabled(true);
      // Gives the window its full length, whatever was left on the clock.
      time_Bulleting = 0;
      break;
    case 3:
      CheckRotate();
      // Nothing is scheduled here: the cycle goes on when Set_ThayDan_Xong or Set_Idle clears
      // isState.
      SetIndex(7);
      break;
    default:
      break;
  }
}

void EnemyA5::TurnAwayFromHero() {
  if (!bodyRotate) return;
  engine::Transform& t = bodyRotate->transform();
  engine::Vec3 s = t.localScale();
  t.SetLocalScale({t.position().x < HeroLink::Position().x ? -1.f : 1.f, s.y, s.z});
}

// With the hero at 0, far points at -6 and 6 and bounds at -10 and 10, an enemy at -3 walks out,
// one at -8 is far enough and shoots, and one at -12 runs back in.
void EnemyA5::KeepDistance() {
  Player* hero = HeroLink::Hero();
  ManagerMaths* maths = ManagerMaths::Instance.get();
  float e = transform().position().x, h = HeroLink::Position().x;
  // With no hero both far points fall on h, so neither walk-out case can apply.
  float lf = hero ? XOf(hero->transAttackLerpFar.get()) : h,
        rf = hero ? XOf(hero->transAttackRightFar.get()) : h;
  // Without the manager the bounds lie so far out that the enemy counts as inside the arena.
  float bl = maths ? XOf(maths->pointBoundary_Lerp_A8.get()) : -1e9f;
  float br = maths ? XOf(maths->pointBoundary_Right_A8.get()) : 1e9f;
  auto walkOut = [&] {
    if (moveA5) moveA5->SetEnabled(true);
    trans_Target = FarShootingPoint(e);
    // Returns false when it already stands within 0.1 of the shooting point, and then neither
    // turns nor changes the animation.
    if (std::fabs(e - XOf(trans_Target.get())) > 0.1f) {
      TurnAwayFromHero();
      SetIndex(indexRun);
      return true;
    }
    return false;
  };
  if (e < h && e > lf && e > bl) {
    // The hero came too close on its left: it walks out to beyond the far shooting point.
    if (!walkOut()) SetIndex(indexRun);
  } else if (e > h && e < rf && e < br) {
    walkOut();
  } else if ((e < h && e < bl) || (e > br && e > h)) {
    // Outside the arena: the entry run brings it back and starts the shoot window.
    CheckRotate();
    // isState stays true meanwhile; EntryRun clears it on arrival.
    isNot_MoveFirst = isMove_First = true;
    SetIndex(indexRun);
  } else {
    indexState = 2;
    isState = false;
  }
}

void EnemyA5::SetKnife() {
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (!maths) return;
  float dmg = 0;
  if (ManagerMenu::typeMode == 0) {
    ManagerCanvas* canvas = ManagerCanvas::Instance.get();
    // A level outside the table fires nothing, and so does a mode other than 0 or 1.
    if (!canvas || indexLevelEnemy < 0 || indexLevelEnemy >= static_cast<int>(canvas->dA5.Level.size()))
      return;
    dmg = canvas->dA5.Level[indexLevelEnemy].dmg;
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || indexLevelEnemy < 0 || indexLevelEnemy >= static_cast<int>(wave->survival_mod.Level.size()))
      return;
    dmg = wave->survival_mod.Level[indexLevelEnemy].atk;
  } else {
    return;
  }
  // An exact test works because the turning code here writes 1 or -1; without a body the shot goes
  // left.
  bool right = bodyRotate && bodyRotate->transform().localScale().x == 1;
  engine::Vec3 muzzle = pointKnife ? pointKnife->transform().position() : transform().position();
  maths->Set_A5_Shot(muzzle, {right ? 1.f : -1.f, 0, 0}, speed_Bullet, right ? 1.f : -1.f, dmg);
}

void EnemyA5::Set_ThayDan_Xong() {
  time_Bulleting = 0;
  // Goes round 1, 2, 3 and back to 1. The state is only noted here, and StepStates starts none
  // once the enemy is dead.
  indexState = indexState >= 3 ? 1 : indexState + 1;
  isState = false;
}

void EnemyA5::SetAnimAttack() {
  if (!isDie) SetIndex(3);
}

void EnemyA5::Set_Idle() {
  if (isDie) return;
  time_Bulleting = 0;
  indexState = indexState >= 3 ? 1 : indexState + 1;
  isState = false;
  SetIndex(indexIdle);
}

void EnemyA5::SetRotate(engine::Vec2 pointTarget) {
  if (!bodyRotate) return;
  engine::Transform& t = bodyRotate->transform();
  engine::Vec3 s = t.localScale();
  // A target at the same x counts as being on the right.
  t.SetLocalScale({pointTarget.x < t.position().x ? -1.f : 1.f, s.y, s.z});
}

void EnemyA5::StopApproach() {
  // Stopping the loop also halts the window's clock, which state 2 sets back to 0 when it next
  // starts.
  if (attackLoop) attackLoop->SetEnabled(false);
  // The walk-out ends with the life too.
  if (moveA5) moveA5->SetEnabled(false);
}

float EnemyA5::KnockBackSign() const {
  // Points away from the hero: a hero on the right gives -1, a push to the left.
  return HeroLink::Position().x > transform().position().x ? -1.f : 1.f;
}

void EnemyA5::SetAnimDie(int) {
  static constexpr int kByWeapon[5] = {-11, -13, -15, -14, -12};
  // A marked death comes first; otherwise the blow type is ignored and one of three deaths is
  // drawn, a 3 giving index -6.
  if (SetMarkedDeath(kByWeapon)) return;
  indexRandom = engine::Random::Current().RangeInclusive(1, 3);
  static constexpr int kDeaths[3] = {5, 6, -6};
  SetIndex(kDeaths[indexRandom - 1]);
}

void EnemyA5::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A5_Die();
}

}  // namespace game
