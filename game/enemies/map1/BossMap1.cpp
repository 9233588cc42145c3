/*
 * Runs the boss as a frame-driven state machine. OnUpdate starts one state at a time and marks it
 * with isState; delayed calls named by string end the attacks and special moves through
 * CompleteState, which advances indexState and lets the next state begin. The repeating clock
 * merely raises isCheckStep3, and the next idle or approach turns that into a lunge or a vanish.
 * Blows come in through HitAttack and can interrupt an idle or approach, after which StaggerTimer
 * frees the cycle again.
 */
#include "game/enemies/map1/BossMap1.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/map1/BodyBossMap1.h"
#include "game/enemies/map1/BossMap1Weapons.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {
// A missing object counts as standing at x 0.
float XOf(const engine::Ref<engine::GameObject>& o) { return o ? o->transform().position().x : 0.f; }
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
/// The delayed calls of one life; the special-move clock is not among them.
constexpr const char* kLifeCalls[] = {
    "ReStartAnim3",   "DelaySetBegineAnim", "DelaySetBegineAnim_Step2", "Delay_Step3", "Step4",
    "Delay_XuatHien", "DelayStep4"};
}  // namespace

BossMap1::BossMap1() {
  attackStates = {"atk1", "atk2", "atk3", "atk4", "atk5"};
  timerMoveHitDelay = 0.09f;
  indexIdle = 2;
  indexRun = 3;
  indexHit = 4;
}

void BossMap1::OnCreate() {
  EnemyStateMachine::OnCreate();
  Instance = this;
}

void BossMap1::OnStart() {
  // The special moves come due every xStep3 seconds for the whole life of the object, pooled lives
  // included.
  if (xStep3 > 0) InvokeRepeating("Set_Step_3", xStep3, xStep3);
}

void BossMap1::OnEnable() {
  EnemyStateMachine::OnEnable();
  DataReset();
  if (anim) {
    anim->SetEnabled(false);
    anim->SetEnabled(true);
  }
  // Every life walks in again, with no special move half done.
  isTargetBegine1 = isOne_Step1 = false;
  // The special-move clock outlives a life, so a move that came due in the last one is dropped
  // here.
  isCheckStep3 = false;
  isTargetStep3 = isFirstAnimStep3 = lockMoveStep3 = false;
  isTargetStep4 = lockStep4 = false;
  // A life that ended during a vanish would otherwise leave the next one immune.
  if (heathEnemy) heathEnemy->isBoosMap1 = false;
  Show(obj_Canvas_Bg, true);
  Show(obj_Lock_Player, true);
  HideWeaponsAndBoxes();
}

void BossMap1::OnDisable() {
  // Without this, a call still pending from the ended life could complete a state or move the boss
  // in the next one.
  for (const char* call : kLifeCalls) CancelInvoke(call);
  EnemyStateMachine::OnDisable();
}

// Mode 0 takes everything from the level's own row. Mode 1 takes health and a single attack value
// from the survival table but its timings from the first DA10 row, which is why an empty DA10
// table also stops it. An index out of range leaves the earlier values untouched.
void BossMap1::SetData(int indexLevel) {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (!canvas) return;
  const auto& rows = canvas->dA10.Level;
  auto timing = [&](const DA10::Info& r) {
    timeDelayAttack = timerIdle = r.timeDelayAttack;
    timeDelayHit = r.timeDelayHit;
    speedTargetStep3 = r.speedPhiThan;
    if (ManagerMaths::Instance) timerMoveHitDelay = ManagerMaths::Instance->timerMoveHit;
    if (moveTargetPlayer) moveTargetPlayer->speed = r.speedMove;
    if (bulletControl_BossMap1) bulletControl_BossMap1->timeDelay = r.attackTimeGun;
  };
  if (ManagerMenu::typeMode == 0) {
    if (indexLevel < 0 || indexLevel >= static_cast<int>(rows.size())) return;
    const DA10::Info& r = rows[indexLevel];
    timing(r);
    if (heathEnemy) heathEnemy->SetHeathDesign(r.hp);
    dmg_Bullet = r.dmgBullet;
    if (triggerAttack_Step2) triggerAttack_Step2->dmg = r.dmgDam;
    if (triggerAttack_DamXuong) triggerAttack_DamXuong->dmg = r.dmgDamXuong;
    for (const auto& t : {triggerAttack_Chem1, triggerAttack_Chem2, triggerAttack_Chem3, triggerAttack_Chem4,
                          triggerAttack_Chem5})
      if (t) t->dmg = r.dmgChemLoanXa;
    if (triggerAttack_Atk8) triggerAttack_Atk8->dmg = r.dmgChem_Teleport;
    dmgLaze = r.dmgLaze;
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || indexLevel < 0 || indexLevel >= static_cast<int>(wave->survival_mod.Level.size()) ||
        rows.empty())
      return;
    const auto& s = wave->survival_mod.Level[indexLevel];
    timing(rows[0]);
    if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
    dmg_Bullet = dmgLaze = s.atk;
    SetAtk(s.atk);
  }
  CheckRotate();
}

// An unlinked box yields a null entry, so whoever walks this list has to check each pointer.
std::vector<TriggerAttackEnemy*> BossMap1::AttackBoxes() const {
  return {triggerAttack_Step2.get(), triggerAttack_DamXuong.get(), triggerAttack_Chem1.get(),
          triggerAttack_Chem2.get(), triggerAttack_Chem3.get(),    triggerAttack_Chem4.get(),
          triggerAttack_Chem5.get(), triggerAttack_Atk8.get()};
}

// With no health component or no full health it reports 100, which selects the high-health
// behaviour and avoids a division by zero. For example, 300 of 1200 gives 25.
float BossMap1::HpPercent() const {
  if (!heathEnemy || heathEnemy->heathDefault <= 0) return 100;
  return heathEnemy->heathCurent / heathEnemy->heathDefault * 100;
}

void BossMap1::HideWeaponsAndBoxes() {
  Show(objLaze, false);
  Show(objBullet, false);
  if (bodyBossMap1) bodyBossMap1->HideAll();
}

// ---------------- each frame ----------------

void BossMap1::OnUpdate() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  // Once the canvas reports withoutReviving, isState is cleared a single time so that the cycle
  // can start a state again; checkRevival keeps this from repeating in later frames.
  if (!checkRevival && canvas && canvas->withoutReviving) {
    isState = false;
    checkRevival = true;
  }
  const bool reviving = HeroLink::CheckHeroRevival();
  // The branches are in order of priority: vanish, lunge, entrance, then the normal cycle. While
  // the hero is reviving none of them advances, but the push-back and stagger timer below still
  // run.
  if (isTargetStep4 && !reviving) {
    // lockStep4 makes this start happen once. The branch stays taken until DelayStep4 clears
    // isTargetStep4, which keeps the cycle waiting meanwhile.
    if (!lockStep4 && !isDie) {
      lockStep4 = true;
      SetIndex(11);
      if (heathEnemy) heathEnemy->isBoosMap1 = true;
      Show(obj_Canvas_Bg, false);
      Invoke("Step4", 2);
    }
  } else if (isTargetStep3 && !reviving) {
    if (!isFirstAnimStep3 && !isDie) {
      CheckRotate();
      isFirstAnimStep3 = true;
      pointTargetStep3 = {HeroLink::Position().x, transform().position().y};
      SetIndex(7);
    }
    if (isFirstAnimStep3) LungeStep();
  } else if (!isTargetBegine1 && !reviving) {
    if (!isDie) {
      CheckRotate();
      EntranceStep();
    }
  } else if (!isState && !reviving && !isDie) {
    // Set before the state starts, so the following frames do not start it again; CompleteState or
    // the end of a stagger clears it.
    isState = true;
    hp_Percent = HpPercent();
    StartCycleState();
  }
  MoveHit();
  StaggerTimer();
  CheckTutorial();
}

// The target is chosen once, by the side of the camera the boss stands on, and then approached at
// constant speed: at speed 4, a 0.02 s frame moves it 0.08. With no target the goal is its own x,
// so the entrance ends at once.
void BossMap1::EntranceStep() {
  if (!isOne_Step1) {
    isOne_Step1 = true;
    ManagerCanvas* canvas = ManagerCanvas::Instance.get();
    engine::Camera* cam = engine::Camera::main();
    float camX = cam ? cam->transform().position().x : 0.f;
    if (canvas)
      transTarget =
          transform().position().x > camX ? canvas->pointTarget_BossMap1 : canvas->pointTarget_BossMap2;
  }
  engine::Vec3 me = transform().position();
  float goal = transTarget ? XOf(transTarget) : me.x;
  float next = engine::Mathf::MoveTowards(me.x, goal, speedTargetBegine * engine::Time::deltaTime());
  transform().SetPosition({next, me.y, me.z});
  if (std::fabs(next - goal) < 0.1f) {
    isTargetBegine1 = true;
    SetIndex(2);
  }
}

// indexState counts from 1 and keeps its value when health crosses 40 % in mid-cycle. If state 1
// ends at 45 % and health is 40 % when state 2 starts, state 2 is an approach instead of the main
// attack.
void BossMap1::StartCycleState() {
  const bool low = hp_Percent <= 40;
  // 1 idle, 2 main, 3 idle, 4 approach, 5 second; at 40 % or less one more approach comes first.
  static constexpr char kHigh[] = {'i', 'm', 'i', 'a', 's'};
  static constexpr char kLow[] = {'i', 'a', 'm', 'i', 'a', 's'};
  int n = low ? 6 : 5;
  if (indexState < 1 || indexState > n) return;
  switch ((low ? kLow : kHigh)[indexState - 1]) {
    case 'i':
      Idle();
      break;
    case 'a':
      Approach();
      break;
    case 'm':
      MainOrSecond(true);
      break;
    default:
      MainOrSecond(false);
      break;
  }
}

void BossMap1::Idle() {
  CheckRotate();
  SetIndex(2);
  if (idleEnemy) {
    idleEnemy->SetTimeCheckUp(timerIdle);
    idleEnemy->SetEnabled(true);
  }
  // Has to come last: a due special move switches off the idle component enabled just above.
  CheckStep3();
}

void BossMap1::Approach() {
  if (moveTargetPlayer) {
    moveTargetPlayer->SetEnabled(true);
    moveTargetPlayer->SetMove();
  }
  CheckStep3();
}

void BossMap1::MainOrSecond(bool main) {
  CheckRotate();
  if (main) {
    SetAnimAttack();
  } else {
    SetAnimAttack_Step2();
  }
  // The idle after an attack lasts timeDelayAttack, unless a blow replaces it with timeDelayHit in
  // HitAttack.
  timerIdle = timeDelayAttack;
}

// Consumes the due flag and picks the move by current health: 41 % lunges, 40 % vanishes. isState
// stays set, so the cycle waits until Delay_Step3 or DelayStep4 completes the state.
void BossMap1::CheckStep3() {
  if (!isCheckStep3) return;
  isCheckStep3 = false;
  hp_Percent = HpPercent();
  if (moveTargetPlayer) moveTargetPlayer->SetEnabled(false);
  if (idleEnemy) idleEnemy->SetEnabled(false);
  if (hp_Percent > 40) {
    isTargetStep3 = true;
  } else {
    isTargetStep4 = true;
  }
}

void BossMap1::CompleteState() {
  HideWeaponsAndBoxes();
  indexState += 1;
  hp_Percent = HpPercent();
  // The wrap uses the health of this moment: at 80 % the step from 5 to 6 returns to 1, while at
  // 35 % state 6 still runs and 7 returns to 1.
  if (indexState > (hp_Percent > 40 ? 5 : 6)) indexState = 1;
  isState = false;
}

// ---------------- attacks ----------------

void BossMap1::SetAnimIdle() {
  if (!isDie) SetIndex(2);
}
void BossMap1::SetAnimRun() {
  if (!isDie) SetIndex(3);
}
void BossMap1::SetAnimHit() {
  if (!isDie) SetIndex(4);
}

// Health is read afresh here, so 39 % gives the close attack, 40 % the laser and 70 % the gun. The
// chosen length is the delay until DelaySetBegineAnim ends the attack; until then isAttacking
// blocks another attack and any stagger.
void BossMap1::SetAnimAttack() {
  if (isDie) return;
  hp_Percent = HpPercent();
  if (isAttacking) return;
  float length;
  if (hp_Percent < 40) {
    SetIndex(10);
    length = 2.3f;
  } else if (hp_Percent < 70) {
    SetIndex(9);
    Show(objLaze, true);
    length = 1.5f;
  } else {
    Show(objBullet, true);
    SetIndex(1);
    length = 2.5f;
  }
  Invoke("ReStartAnim3", 0.2f);
  Invoke("DelaySetBegineAnim", length);
  isAttacking = true;
}

void BossMap1::ReStartAnim3() {
  if (!isDie) SetIndex(0);
}

void BossMap1::DelaySetBegineAnim() {
  if (isDie) return;
  isAttacking = false;
  SetIndex(2);
  Show(objLaze, false);
  Show(objBullet, false);
  CompleteState();
}

// Follows the main attack's pattern with a fixed length of one second, but schedules no neutral
// reset, so index 6 holds until the end.
void BossMap1::SetAnimAttack_Step2() {
  if (isDie || isAttacking) return;
  SetIndex(6);
  Invoke("DelaySetBegineAnim_Step2", 1);
  isAttacking = true;
}

void BossMap1::DelaySetBegineAnim_Step2() {
  if (isDie) return;
  isAttacking = false;
  SetIndex(2);
  CompleteState();
}

// ---------------- the lunge and the vanish ----------------

void BossMap1::LungeStep() {
  if (lockMoveStep3) return;
  engine::Vec3 me = transform().position();
  // The factor is a share of the remaining distance, so the lunge slows as it nears its point:
  // speed 10 and a 0.02 s frame give 0.2, cutting a gap of 5 to 4. The clamp stops a long frame
  // from overshooting.
  float t = std::clamp(speedTargetStep3 * engine::Time::deltaTime(), 0.f, 1.f);
  engine::Vec2 next = engine::Vec2::Lerp({me.x, me.y}, pointTargetStep3, t);
  transform().SetPosition({next.x, next.y, me.z});
  Show(obj_Box_LockPlayer, false);
  if ((pointTargetStep3 - next).Magnitude() < 0.1f) {
    // Keeps later frames from scheduling the lunge attack again while the boss waits for
    // Delay_Step3.
    lockMoveStep3 = true;
    if (!isDie) {
      SetIndex(8);
      Invoke("ReStartAnim3", 0.2f);
      Invoke("Delay_Step3", 2);
    }
  }
}

void BossMap1::Delay_Step3() {
  if (isDie) return;
  // CompleteState adds one, so the cycle resumes at state 2: the main attack above 40 %, an
  // approach at or below it.
  indexState = 1;
  CompleteState();
  lockMoveStep3 = isTargetStep3 = isFirstAnimStep3 = false;
}

// The landing point is fixed here, 2 units to the left of the hero, and is not updated if the hero
// moves. Counted from the start of the vanish, this runs at 2 s, the reappearance at 2.3 s and the
// end of the move at 3.5 s.
void BossMap1::Step4() {
  if (isDie) return;
  Show(obj_Lock_Player, false);
  pointTargetStep3 = {HeroLink::Position().x - 2, transform().position().y};
  Invoke("Delay_XuatHien", 0.3f);
  Invoke("DelayStep4", 1.5f);
}

void BossMap1::Delay_XuatHien() {
  if (isDie) return;
  Show(obj_Lock_Player, true);
  engine::Vec3 me = transform().position();
  transform().SetPosition({pointTargetStep3.x, pointTargetStep3.y, me.z});
  CheckRotate();
  SetIndex(12);
}

void BossMap1::DelayStep4() {
  if (isDie) return;
  indexState = 1;
  CompleteState();
  isTargetStep4 = lockStep4 = false;
  // Should the reappearance clip not end the immunity, the vanish ends it here.
  XuatHien();
}

// Can run twice in one vanish, from the slash clip and from DelayStep4; the second call sets the
// same values again.
void BossMap1::XuatHien() {
  if (heathEnemy) heathEnemy->isBoosMap1 = false;
  Show(obj_Canvas_Bg, true);
}

// ---------------- blows ----------------

void BossMap1::HitAttack(int type) {
  // Push-back applies to blows even during attacks, but not before the entrance is over.
  if (isTargetBegine1) SetMoveHit();
  Show(obj_Box_LockPlayer, true);
  if (!isTargetBegine1 || isDie || isAttacking) return;
  if (InAttackState()) {
    SetMoveHit();
    return;
  }
  bool idling = idleEnemy && idleEnemy->enabled();
  // A type 0 blow outside idle is counted and goes no further until the third, unless isHitStart
  // is already set. Other types, and blows while idling, pass at once.
  if (type == 0 && !idling) {
    countAttack += 1;
    if (countAttack >= 3) {
      isHitStart = true;
    } else if (!isHitStart) {
      return;
    }
  }
  isHitStart = false;
  countAttack = 0;
  bool approaching = moveTargetPlayer && moveTargetPlayer->enabled();
  if (!isHit && (idling || approaching)) {
    // Holds the cycle during the stagger. indexState is not advanced, so the interrupted idle or
    // approach starts again afterwards.
    isState = true;
    isHit = true;
    SetIndex(4);
    if (bodyBossMap1) bodyBossMap1->HideAll();
    if (idleEnemy) idleEnemy->SetEnabled(false);
    if (moveTargetPlayer) moveTargetPlayer->SetEnabled(false);
    SetMoveHit();
    timeCount_Hit = 0;
    isTimeHit = true;
  } else {
    SetMoveHit();
  }
  timerIdle = timeDelayHit;
}

// timeDelay_Hit is the length of the stagger; the similarly named timeDelayHit is the length of
// the idle that follows a blow.
void BossMap1::StaggerTimer() {
  if (!isTimeHit) return;
  timeCount_Hit += engine::Time::deltaTime();
  if (timeCount_Hit > timeDelay_Hit) {
    isTimeHit = false;
    timeCount_Hit = 0;
    isHit = false;
    isState = false;
  }
}

// Points away from the hero: with the hero at x 3 and the boss at 5 it gives 1. Equal positions
// give -1.
float BossMap1::KnockBackSign() const {
  return HeroLink::Position().x < transform().position().x ? 1.f : -1.f;
}

// ---------------- the dialogue ----------------

void BossMap1::CheckTutorial() {
  if (isTutorial || ManagerMenu::typeMode != 0) return;
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (!maths) return;
  float x = transform().position().x;
  float left = XOf(maths->pointBoundary_Lerp_A8), right = XOf(maths->pointBoundary_Right_A8);
  // True within 0.3 of the arena's span on either side: with bounds -6 and 6, x 6.2 passes and
  // -6.4 does not.
  if (!(x < left ? x > left - 0.3f : x < right + 0.3f)) return;
  // Set before the stored flag is read, so the preference is looked up once and not every frame.
  isTutorial = true;
  if (engine::Prefs::Global().GetInt("Tutorial_Boss1") != 0) return;
  engine::Time::SetTimeScale(0);
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Open_Tutorial(2);
}

// ---------------- death ----------------

void BossMap1::Die(int type) {
  // The rewards and the saved kill count belong to the first call; this check must precede the
  // base Die, which runs on every call.
  if (!isDie) {
    HideWeaponsAndBoxes();
    if (ManagerCanvas* canvas = ManagerCanvas::Instance.get()) {
      engine::Vec3 at = heathEnemy && heathEnemy->pointCoin ? heathEnemy->pointCoin->transform().position()
                                                            : transform().position();
      canvas->Spawn_Cap2({at.x, at.y});
      canvas->isBossDie = true;
    }
    auto& prefs = engine::Prefs::Global();
    prefs.SetInt("M_SL10", prefs.GetInt("M_SL10") + 1);
    prefs.Save();
  }
  EnemyStateMachine::Die(type);
}

void BossMap1::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A10_die();
}

}  // namespace game
