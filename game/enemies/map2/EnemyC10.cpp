/*
 * Decides what the map-2 boss does in each state of its cycle. StartState begins a pose or a move,
 * and CompleteState advances indexState and clears isState so that the next state can begin.
 * During the edge flash Glide takes the place of the shared step. The repeating jump cuts across
 * all this and restarts the cycle through Delay_State_Step3.
 */
#include "game/enemies/map2/EnemyC10.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/map2/BodyC10.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {
MusicManager* Music() { return MusicManager::Instance.get(); }
}  // namespace

EnemyC10::EnemyC10() {
  indexStep = 1;
  indexReset = 0;
  indexIdle = 15;
  indexWalk = 14;
  indexHit = 11;
  indexHitTong = 11;
}

void EnemyC10::OnCreate() {
  Map2Boss::OnCreate();
  Instance = this;
}

void EnemyC10::OnDisable() {
  Map2Boss::OnDisable();
  // The repeating jump belongs to one life.
  CancelInvoke("Step3");
  // These delayed calls belong to a swing in progress; left pending, they could send a wave or
  // advance the state in the next life.
  for (const char* call : {"Set_Sword_Atk1", "Set_Sword_Atk2", "CompleteState", "Dis6", "Dis4"}) CancelInvoke(call);
}

void EnemyC10::DataReset() {
  Map2Boss::DataReset();
  // Every life starts as the first: phase 1, no repeating jump, no glide or jump under way. The
  // waves' variants and the dialogue go on from life to life.
  indexStep = 1;
  // OnDisable has cancelled the repeating jump, so this flag must drop too, or CompleteState would
  // not start it again in the new life.
  is_Set_First_Step3 = false;
  isStep3 = false;
  isFlash = false;
  check_Dis_End_Step3 = false;
}

void EnemyC10::SetData(int level) {
  indexLevel = level;
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  // The conditional yields a temporary copy of the table, which the reference keeps alive until
  // the call ends. Without a canvas it is empty, so no row is found.
  const auto& rows = canvas ? canvas->dC10.Level : std::vector<DC10::Info>{};
  auto missing = [&](const char* what) {
    engine::Log::Error(std::string("EnemyC10: no ") + what + " row " + std::to_string(level));
  };
  auto timing = [&](const DC10::Info& row) {
    timeDelayAttack = timerIdle = row.timeDelayAttack;
    timeDelayHit = row.timeDelayHit;
    if (ManagerMaths::Instance) timerMoveHitDelay = ManagerMaths::Instance->timerMoveHit;
    if (moveTargetPlayer) moveTargetPlayer->speed = row.speedMove;
  };
  if (ManagerMenu::typeMode == 0) {
    if (level < 0 || level >= static_cast<int>(rows.size())) return missing("statistics");
    const DC10::Info& row = rows[level];
    timing(row);
    if (heathEnemy) heathEnemy->SetHeathDesign(row.hp);
    dmg_Sword = row.dmg;
    // The smash damage must be stored before SetAtk runs, since SetAtk takes only the sword damage
    // as its argument and reads this field for the six smash boxes.
    smashDmg_ = row.dmg_DapDat;
    SetAtk(row.dmg);
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || level < 0 || level >= static_cast<int>(wave->survival_mod.Level.size())) return missing("survival");
    if (rows.empty()) return missing("statistics");
    // Survival has its own health and damage rows, but the delays and the walking speed come from
    // the first campaign row, whatever the level.
    timing(rows[0]);
    const auto& survival = wave->survival_mod.Level[level];
    if (heathEnemy) heathEnemy->SetHeathDesign(survival.hp);
    dmg_Sword = survival.atk;
    smashDmg_ = survival.atk;
    SetAtk(survival.atk);
  }
}

void EnemyC10::SetAtk(float dmgDesign) {
  for (auto* box : {&triggerAttackEnemy1, &triggerAttackEnemy2, &triggerAttackEnemy3, &triggerAttackEnemy4,
                    &triggerAttackEnemy5, &triggerAttackEnemy6, &triggerAttackEnemy8})
    if (*box) (*box)->dmg = dmgDesign;
  for (auto* box : {&triggerAttackEnemy7_1, &triggerAttackEnemy7_2, &triggerAttackEnemy7_3, &triggerAttackEnemy7_4,
                    &triggerAttackEnemy7_5, &triggerAttackEnemy7_6})
    if (*box) (*box)->dmg = smashDmg_;
}

void EnemyC10::CycleStep() {
  // The glide takes the whole step, so the shared cycle cannot start another state until isFlash
  // is cleared.
  if (isFlash) {
    Glide();
    return;
  }
  Map2Boss::CycleStep();
}

void EnemyC10::StartState(int state) {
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
      SetIndex(1);
      break;
    case 4:
      CheckRotate();
      SetIndex(engine::Random::Current().RangeInclusive(1, 2) == 1 ? 2 : 3);
      break;
    case 5:
      CheckRotate();
      SetIndex(4);
      break;
    case 6:
      Flash();
      break;
    case 7:
      CheckRotate();
      if (indexStep == 2) {
        SetIndex(9);
        Invoke("Set_Sword_Atk2", 0.5f);
      } else {
        SetIndex(5);
        // The wave leaves 0.2 s into the swing and Set_Sword_Atk1 ends the state 0.7 s after that,
        // so a small-wave state lasts about 0.9 s.
        Invoke("Set_Sword_Atk1", 0.2f);
      }
      break;
    case 8:
    case 9:
      if (indexStep != 1) break;
      CheckRotate();
      SetIndex(state == 8 ? 16 : 17);
      Invoke("Set_Sword_Atk1", 0.2f);
      break;
    default:
      break;
  }
}

void EnemyC10::CompleteState() {
  // A state end that arrives during the jump or after death must not replace that pose with idle.
  if (!isStep3 && !isDie) SetIndex(indexIdle);
  if (bodyC10) bodyC10->DisObj();
  indexState += 1;
  if (indexStep == 1) {
    if (indexState >= 10) indexState = 1;
  } else {
    // Without this flag each state end in phase 2 would add one more repeating jump.
    if (!is_Set_First_Step3) {
      is_Set_First_Step3 = true;
      InvokeRepeating("Step3", 15, 15);
    }
    // The test is for 8 or more because the phase can change during a later swing: a boss hit into
    // phase 2 in state 8 arrives here with 9 and still returns to idle.
    if (indexState >= 8) indexState = 1;
  }
  isState = false;
}

void EnemyC10::SetAnimAttack() {
  if (isDie || isAttacking || HeroLink::CheckHeroRevival()) return;
  indexRandom = engine::Random::Current().RangeInclusive(1, 3);
  if (Music()) {
    if (indexRandom == 1) Music()->C10_atk1();
    if (indexRandom == 2) Music()->C10_atk2();
    if (indexRandom == 3) Music()->C10_atk3();
  }
  SetIndex(indexRandom);
  isAttacking = true;
}

void EnemyC10::Flash() {
  if (isDie) return;
  ManagerMaths* maths = ManagerMaths::Instance.get();
  SetShown(obj_Box_LockPlayer, false);
  engine::Vec3 p = transform().position();
  float left = PositionOf(maths ? maths->pointBoundary_Lerp_A8 : ObjRef{}).x;
  float right = PositionOf(maths ? maths->pointBoundary_Right_A8 : ObjRef{}).x;
  // With bounds at -10 and 10, a boss at x 3 is 13 from the left bound and 6 from the right-hand
  // point 9, so it glides to 9.
  bool nearerLeft = std::fabs(p.x - left) < std::fabs(p.x - (right - 1));
  pointTarget_Flash = {nearerLeft ? left + 1 : right - 1, p.y};
  SetIndex(13);
  Face(pointTarget_Flash.x);
  StopApproach();
  isFlash = true;
  isState = true;
}

void EnemyC10::Glide() {
  engine::Vec3 p = transform().position();
  // Each frame covers a share of the distance left, a tenth at speed 5 and 0.02 s, so the glide
  // slows as it nears the target. The cap at 1 prevents overshooting on a long frame, and the 0.1
  // tolerance below ends an approach that would otherwise only creep closer.
  float t = std::min(1.f, speed_Flash * engine::Time::deltaTime());
  transform().SetPosition({p.x + (pointTarget_Flash.x - p.x) * t, p.y + (pointTarget_Flash.y - p.y) * t, p.z});
  if (std::fabs(transform().position().x - pointTarget_Flash.x) >= 0.1f) return;
  SetIndex(indexIdle);
  SetShown(obj_Box_LockPlayer, true);
  CheckRotate();
  // Moves the cycle from state 6 to 7; clearing isFlash then hands the next frame back to the
  // shared step.
  CompleteState();
  isFlash = false;
}

void EnemyC10::Set_Sword_Atk1() {
  if (isDie) return;
  if (bodyC10) bodyC10->Enb6();
  Invoke("Dis6", 0.2f);
  const auto& children = gameObject().children();
  if (ManagerMaths::Instance && !children.empty() && point_Sword_Atk1)
    ManagerMaths::Instance->Set_Sword_C10(children[0]->transform(), point_Sword_Atk1->transform().position(), indexType,
                                          dmg_Sword);
  indexType = indexType >= 3 ? 1 : indexType + 1;
  Invoke("CompleteState", 0.7f);
}

// Unlike the small wave, this one schedules no state end, so the state lasts until CompleteState
// is called from elsewhere.
void EnemyC10::Set_Sword_Atk2() {
  if (isDie) return;
  if (bodyC10) bodyC10->Enb4();
  Invoke("Dis4", 0.2f);
  const auto& children = gameObject().children();
  if (ManagerMaths::Instance && !children.empty() && point_Sword_Atk2)
    ManagerMaths::Instance->Set_Sword_C10(children[0]->transform(), point_Sword_Atk2->transform().position(), 4,
                                          dmg_Sword);
}

void EnemyC10::Dis6() {
  if (bodyC10) bodyC10->Dis6();
}

void EnemyC10::Dis4() {
  if (bodyC10) bodyC10->Dis4();
}

void EnemyC10::Step3() {
  if (isDie) return;
  StartJump(6);
}

void EnemyC10::LandingPose() {
  if (Music()) Music()->C10_CamKiem();
  SetIndex(7);
}

// Sets the cycle back to idle directly instead of advancing it. The jump may have cut off an edge
// flash, so isFlash is cleared and the blocking box, which Flash hid, is shown again.
void EnemyC10::Delay_State_Step3() {
  if (isDie) return;
  indexState = 1;
  isState = false;
  isFlash = false;
  isStep3 = false;
  SetShown(obj_Box_LockPlayer, true);
}

void EnemyC10::HitAttack(int) {
  if (isDie) return;
  // Tested before the isHit return, so a blow landing during a push-back can still bring on phase
  // 2.
  if (HealthBelow(0.7f)) indexStep = 2;
  if (isHit) return;
  if (Music()) Music()->C10_Hurt();
  SetMoveHit();
}

void EnemyC10::AlwaysChecks() { TutorialCheck("Tutorial_Boss2", 4); }

void EnemyC10::SetAnimDie(int) {
  SetIndex(-11);
  // A daily mission counts the bosses beaten.
  auto& store = engine::Prefs::Global();
  // Each call adds one and saves at once, so a death must come through here a single time to be
  // counted correctly.
  store.SetInt("M_SL10", store.GetInt("M_SL10") + 1);
  store.Save();
}

BodyEnemy* EnemyC10::Body() const { return bodyC10.get(); }

std::vector<TriggerAttackEnemy*> EnemyC10::AttackBoxes() const {
  return {triggerAttackEnemy1.get(),   triggerAttackEnemy2.get(),   triggerAttackEnemy3.get(),
          triggerAttackEnemy4.get(),   triggerAttackEnemy5.get(),   triggerAttackEnemy6.get(),
          triggerAttackEnemy8.get(),   triggerAttackEnemy7_1.get(), triggerAttackEnemy7_2.get(),
          triggerAttackEnemy7_3.get(), triggerAttackEnemy7_4.get(), triggerAttackEnemy7_5.get(),
          triggerAttackEnemy7_6.get()};
}

void EnemyC10::PlayDieSound() {
  if (Music()) Music()->A1_die();
}

}  // namespace game
