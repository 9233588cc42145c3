/*
 * Runs a boss fight as numbered steps, each split into states: entrance (1), melee (2), hook (3)
 * and charge (4). OnUpdate starts the current state when isState is clear, and whatever ends that
 * state calls CompleteState, which moves the counters on and clears isState for the next frame.
 * Each completion first checks health for rage, and a roar takes over until its delayed end
 * completes the state in its place. HitAttack can break into a state with a stagger, whose timer
 * also finishes in CompleteState.
 */
#include "game/enemies/map1/MiniBoss1.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/common/MoveTargetTransform.h"
#include "game/enemies/map1/BodyMiniBoss.h"
#include "game/enemies/map1/MoveHulk.h"
#include "game/enemies/map1/MoxXich.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {
// A missing object reads as x = 0, so callers that need a real bound must make sure it is set.
float XOf(const engine::Ref<engine::GameObject>& o) { return o ? o->transform().position().x : 0.f; }
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

MiniBoss1::MiniBoss1() {
  attackStates = {"Run_atk3_crazy", "Run_atk3_normal2", "atk1_moc_normal", "atk_1_dao_normal",
                  "atk1_crazy_3",   "atk1_crazy_2",     "atk1_crazy_1"};
  timerMoveHitDelay = 0.12f;
  indexIdle = 3;
  indexRun = 1;
  indexHit = 9;
}

void MiniBoss1::OnEnable() {
  EnemyStateMachine::OnEnable();
  DataReset();
  // Every life starts at the entrance, calm, with its thresholds made from this life's health.
  indexStep = 1;
  indexRandomAttack2 = 1;
  countAttack2 = 0;
  isStep4 = false;
  timeCountStep4 = 0;
  indexCuongNo = 0;
  isCuongNo = isDangCuongNo = isCuongNo1 = false;
  // Only marks the thresholds as stale. CheckCuongNo works them out at the first completion, so
  // SetData may still run after this.
  isOneGetHeath = false;
  if (anim) {
    // The controller starts again from its entry state.
    anim->SetEnabled(false);
    anim->SetEnabled(true);
  }
}

void MiniBoss1::OnDisable() {
  ReleaseHook();
  // Nothing a life left pending (a roar's end, a charge stop) runs in the next one.
  CancelInvoke();
  EnemyStateMachine::OnDisable();
}

void MiniBoss1::DataReset() {
  EnemyStateMachine::DataReset();
  DisBoxAttack();
  if (moveHulk) moveHulk->SetEnabled(false);
}

void MiniBoss1::SetData(int indexLevel) {
  // A negative level is treated as row 0; one past the end returns below without loading that
  // row's stats.
  indexLevel = std::max(indexLevel, 0);
  this->indexLevel = indexLevel;
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  const std::vector<DA9::Info>* rows = canvas ? &canvas->dA9.Level : nullptr;
  auto timing = [&](const DA9::Info& r) {
    timeDelayAttack = timerIdle = r.timeDelayAttack;
    timeDelayHit = r.timeDelayHit;
    if (ManagerMaths::Instance) timerMoveHitDelay = ManagerMaths::Instance->timerMoveHit;
    if (moveTargetPlayer) moveTargetPlayer->speed = r.speedMove;
  };
  // AttackBoxes does not list these two boxes, so the SetAtk calls made by rage pass them by and
  // their damage is set here.
  auto chargeBoxes = [&](float dmg) {
    for (const auto& box : {boxHulk1, boxHulk2})
      if (box)
        if (auto* t = box->GetComponent<TriggerAttackEnemy>()) t->dmg = dmg;
  };
  if (ManagerMenu::typeMode == 0) {
    if (!rows || indexLevel >= static_cast<int>(rows->size())) return;
    const DA9::Info& r = (*rows)[indexLevel];
    heathDefault = r.hp;
    if (heathEnemy) heathEnemy->SetHeathDesign(r.hp);
    dmgDefault = r.dmgDaoMoc;
    for (const auto& t : {triggerAttackEnemy1, triggerAttackEnemy2})
      if (t) t->dmg = r.dmgDaoMoc;
    for (const auto& t : {triggerAttackEnemy_LC1, triggerAttackEnemy_LC2, triggerAttackEnemy_LC3})
      if (t) t->dmg = r.dmgCua;
    // Damage for the first rage: 100 becomes 115. The second rage uses dmgDefault30, which is
    // taken straight from the row and is not a multiple.
    dmgDefault15 = dmgDefault * 1.15f;
    dmgDefault30 = r.dmgCua;
    timing(r);
    chargeBoxes(dmgDefault30);
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || indexLevel >= static_cast<int>(wave->survival_mod.Level.size()) || !rows || rows->empty())
      return;
    const auto& s = wave->survival_mod.Level[indexLevel];
    heathDefault = s.hp;
    if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
    dmgDefault = s.atk;
    SetAtk(s.atk);
    dmgDefault15 = s.atk * 1.15f;
    dmgDefault30 = s.atk;
    timing((*rows)[0]);
    chargeBoxes(dmgDefault);
  }
}

void MiniBoss1::SetAtk(float d) {
  for (TriggerAttackEnemy* t : AttackBoxes())
    if (t) t->dmg = d;
}

std::vector<TriggerAttackEnemy*> MiniBoss1::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get(), triggerAttackEnemy_LC1.get(),
          triggerAttackEnemy_LC2.get(), triggerAttackEnemy_LC3.get()};
}

BodyEnemy* MiniBoss1::Body() const { return bodyMiniBoss.get(); }

// ---------------- the steps ----------------

void MiniBoss1::OnUpdate() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  // checkRevival lets this happen once: the current state is started over after the hero returns,
  // with its step and state numbers unchanged.
  if (!checkRevival && canvas && canvas->withoutReviving) {
    isState = false;
    checkRevival = true;
  }
  if (!isState && !isDie && !HeroLink::CheckHeroRevival()) {
    isState = true;
    StartStepState();
  }
  // During the melee approach it turns every frame to follow the hero; other states turn only at
  // set moments.
  if (indexStep == 2 && indexState == 0 && !isDie) CheckRotate();
  MoveHitFixed();
  // The charge clock runs only while no charge is due. Once it sets isStep4 it stands still until
  // step 4 ends and clears the flag.
  if (!isStep4) {
    timeCountStep4 += engine::Time::deltaTime();
    if (timeCountStep4 > timeDelayStep4) {
      isStep4 = true;
      timeCountStep4 = 0;
    }
  }
  // Runs after the start check above, so a state completed here begins on the next frame.
  StaggerTimer();
  CheckTutorial();
}

void MiniBoss1::Idle(float seconds) {
  CheckRotate();
  SetIndex(3);
  if (idleEnemy) {
    idleEnemy->SetTimeCheckUp(seconds);
    idleEnemy->SetEnabled(true);
  }
}

void MiniBoss1::Approach() {
  if (!moveTargetPlayer) return;
  moveTargetPlayer->SetEnabled(true);
  moveTargetPlayer->SetMove();
}

engine::GameObject* MiniBoss1::ChargeBox() const { return (Raging() ? boxHulk2 : boxHulk1).get(); }

void MiniBoss1::StartStepState() {
  // Step and state are packed into one number: step 3, state 2 is 32. A pair with no case starts
  // nothing, and since isState is already set the machine then waits for an outside call to
  // CompleteState.
  switch (indexStep * 10 + indexState) {
    case 11:
      Approach();
      break;
    case 12:
      Idle(0.5f);
      timerIdle = timeIdleDefault;
      break;
    case 20:
      Approach();
      break;
    case 21:
      countAttack2 += 1;
      CheckRotate();
      // SetAnimAttack returns at once while isAttacking is set, so a flag left from the previous
      // attack would block this one.
      isAttacking = false;
      SetAnimAttack();
      // Spent by the wait in state 31, which makes the pause after an attack follow the table.
      timerIdle = timeDelayAttack;
      break;
    case 31:
      SetIndex(3);
      if (idleEnemy) {
        idleEnemy->SetTimeCheckUp(timerIdle);
        idleEnemy->SetEnabled(true);
      }
      // Restored only after the wait has been given its length, so a delay left by an attack or a
      // blow counts once.
      timerIdle = timeIdleDefault;
      CheckRotate();
      break;
    case 32: {
      ManagerMaths* maths = ManagerMaths::Instance.get();
      float x = transform().position().x;
      bool inside = maths && x > XOf(maths->pointBoundary_Lerp_A8) && x < XOf(maths->pointBoundary_Right_A8);
      // With the boss inside the bounds at x = 0, a hero at 7 draws the hook and one at 6 does
      // not.
      if (std::fabs(x - HeroLink::Position().x) > 6 && inside) {
        SetAnimMocXich();
      } else {
        // Skips the hook. This clears the isState that OnUpdate has just set, so the next state
        // starts on the following frame.
        CompleteState();
      }
      CheckRotate();
      break;
    }
    case 40:
      Idle(0.5f);
      break;
    case 41:
      CheckRotate();
      SetAnimRunHulk();
      if (moveHulk) {
        moveHulk->SetTarget();
        moveHulk->SetEnabled(true);
      }
      if (engine::GameObject* box = ChargeBox()) box->SetActive(true);
      break;
    case 42:
      // The charge box goes down before the 0.3 s rest, so the boss does not hurt the hero by
      // contact while standing.
      if (engine::GameObject* box = ChargeBox()) box->SetActive(false);
      Idle(0.3f);
      break;
    default:
      break;
  }
}

void MiniBoss1::CompleteState() {
  if (isDie) return;
  // Tested before the counters move. The roar's end calls this method again and makes the
  // postponed advance, so the finished state is not repeated. isState stays set meanwhile, so
  // OnUpdate starts nothing over the roar.
  if (CheckCuongNo()) {
    isState = true;
    Step5();
    return;
  }
  indexState += 1;
  auto toMelee = [&] {
    indexStep = 2;
    indexState = 0;
    indexRandomAttack2 = 1;
    countAttack2 = 0;
  };
  switch (indexStep) {
    case 1:
      if (indexState >= 3) toMelee();
      break;
    case 2:
      // The step has two states, the approach and the attack. A stagger that lands before the
      // attack started skips it: the mini-boss walks up again and attacks, instead of waiting in a
      // state that starts nothing.
      if (indexState >= 2) indexState = 0;
      // countAttack2 rises when the attack starts, not when it ends. Leaving state 20 it is still
      // 0, so state 21 follows; leaving 21 it is 1, which meets the limit of 1 and ends the step.
      if (countAttack2 >= indexRandomAttack2) {
        if (isStep4) {
          indexStep = 4;
          indexState = 0;
        } else {
          indexStep = 3;
          // Step 3 begins at state 1 and step 4 at state 0, matching the first case each has in
          // StartStepState.
          indexState = 1;
        }
      }
      break;
    case 3:
      if (indexState >= 3) {
        if (isStep4) {
          indexStep = 4;
          indexState = 0;
        } else {
          toMelee();
        }
      }
      break;
    case 4:
      if (indexState >= 3) {
        // Re-arms the charge clock only now, so the time the charge itself takes does not count
        // towards the next one.
        isStep4 = false;
        timeCountStep4 = 0;
        toMelee();
      }
      break;
    default:
      break;
  }
  // Cleared last, once step and state name what comes next; OnUpdate acts on this flag.
  isState = false;
}

// ---------------- rage ----------------

bool MiniBoss1::CheckCuongNo() {
  if (!isOneGetHeath) {
    isOneGetHeath = true;
    // With 1000 health the thresholds are 700 and 400. Both comparisons are strict, so exactly 700
    // does not trigger the first rage.
    heathCuongNo1 = heathDefault * 0.7f;
    heathCuongNo2 = heathDefault * 0.4f;
  }
  float health = heathEnemy ? heathEnemy->heathCurent : heathDefault;
  // One stage per call. At 300 of 1000 health the first stage is taken now, and the completion at
  // the end of its roar triggers the second.
  if (indexCuongNo == 0 && health < heathCuongNo1) {
    SetAtk(dmgDefault15);
    isCuongNo = true;
    indexCuongNo = 1;
  } else if (indexCuongNo == 1 && health < heathCuongNo2) {
    SetAtk(dmgDefault30);
    isCuongNo = true;
    indexCuongNo = 2;
  }
  return isCuongNo;
}

void MiniBoss1::Step5() {
  if (isDie) return;
  isDangCuongNo = true;
  // Must be cleared here: CheckCuongNo returns this flag, and the completion after the roar would
  // otherwise start another roar.
  isCuongNo = false;
  if (idleEnemy) idleEnemy->SetEnabled(false);
  StopApproach();
  SetIndex(3);
  // Stays set for the rest of the life, so the first roar shows 6 and the next shows 7.
  if (!isCuongNo1) {
    isCuongNo1 = true;
    SetIndex(6);
  } else {
    SetIndex(7);
  }
  Invoke("DelayEndCuongNo", 1.2f);
}

void MiniBoss1::DelayEndCuongNo() {
  // Death during the 1.2 s roar leaves this call pending, and it must not move a dead boss on to a
  // new state.
  if (isDie) return;
  isDangCuongNo = false;
  CompleteState();
}

void MiniBoss1::Set_HoiMau_MiniBoss() {
  if (!heathEnemy) return;
  float cap = heathDefault * 0.4f;
  float health = heathEnemy->heathCurent;
  // Healing stops at 40% of full health and is skipped within 10 points of it. With a cap of 400
  // and hp_HoiMau of 50, health 385 passes on 15, while 395 passes on nothing.
  if (health < cap - 10) heathEnemy->Set_FillAmount(std::min(hp_HoiMau, cap - health));
}

// ---------------- animations and boxes ----------------

void MiniBoss1::SetAnimIdle() {
  if (!isDie) SetIndex(3);
}

void MiniBoss1::SetAnimRun() {
  if (isDie) return;
  if (moveTargetPlayer) moveTargetPlayer->speed = 2;
  // The index is not set again while the walk clip is already playing.
  if (!InState("Walk")) SetIndex(1);
}

void MiniBoss1::SetAnimAttack() {
  if (isDie || isAttacking) return;
  if (Raging()) {
    indexRandom = engine::Random::Current().RangeInclusive(0, 2);
    // Raging draws from three clips, calm from the two below; all of them count as one attack for
    // the melee step.
    static constexpr int kRaging[3] = {-5, -6, -7};
    SetIndex(kRaging[indexRandom]);
  } else {
    indexRandom = engine::Random::Current().RangeInclusive(0, 1);
    SetIndex(indexRandom == 0 ? 4 : -4);
  }
  isAttacking = true;
}

void MiniBoss1::SetAnimMocXich() {
  if (!isDie) SetIndex(5);
}

void MiniBoss1::SetAnimDisMocXich() {
  if (!isDie) SetIndex(3);
}

void MiniBoss1::SetAnimRunHulk() {
  if (isDie) return;
  if (moveTargetPlayer) moveTargetPlayer->speed = 2;
  SetIndex(Raging() ? -2 : 2);
}

void MiniBoss1::EnbMocXich() {
  if (!isDie) Show(objMocXich, true);
}

void MiniBoss1::DisMocXich() {
  // Ends state 32. Both calls do nothing on a dead boss, so a late call cannot disturb the death.
  SetAnimDisMocXich();
  CompleteState();
}

void MiniBoss1::SetEnbDisAttack(int type) {
  const engine::Ref<engine::GameObject>* boxes[] = {&boxAttack1, &boxAttack2, &boxAttack3, &boxHulk1,
                                                    &boxHulk2};
  // The sign carries on or off and the size picks the box: 3 shows boxAttack3, -3 hides it, 4 and
  // 5 are the charge boxes. Zero and sizes above 5 are ignored.
  int i = std::abs(type);
  if (i < 1 || i > 5) return;
  Show(*boxes[i - 1], type > 0);
}

void MiniBoss1::DisBoxAttack() {
  for (const auto* box : {&boxAttack1, &boxAttack2, &boxAttack3, &boxHulk1, &boxHulk2, &obj_LuoiCua1,
                          &obj_LuoiCua2, &obj_LuoiCua3})
    Show(*box, false);
}

void MiniBoss1::StopApproach() {
  if (moveTargetPlayer) moveTargetPlayer->SetEnabled(false);
  if (moveHulk) moveHulk->SetEnabled(false);
  if (moveTargetTransform) moveTargetTransform->SetEnabled(false);
}

// ---------------- the charge stop ----------------

void MiniBoss1::SetDisHulk() { Invoke("Delay_Dis_Hulk", 0.3f); }

void MiniBoss1::Delay_Dis_Hulk() {
  if (isDie) return;
  Show(boxHulk1, false);
  Show(boxHulk2, false);
  // Only a charge still running ends here; one that reached its bound has completed already.
  bool running = moveHulk && moveHulk->enabled();
  if (moveHulk) moveHulk->SetEnabled(false);
  // A second completion would skip the rest: with state 42 already running, it would raise
  // indexState to 3 and jump straight back to melee.
  if (running) CompleteState();
}

// ---------------- blows ----------------

void MiniBoss1::HitAttack(int type) {
  if (isDie || (moveTargetTransform && moveTargetTransform->enabled())) return;
  // Attack clips cannot be broken off: the blow pushes the boss back but counts towards nothing.
  if (InAttackState()) {
    SetMoveHit();
    return;
  }
  bool idling = idleEnemy && idleEnemy->enabled();
  // Light blows outside the idle wait add up. The first two return without even a push, and the
  // third sets isHitStart and goes on. Other blow types, and light ones landing while it idles,
  // skip the count.
  if (type == 0 && !idling) {
    countAttack += 1;
    if (countAttack >= 3) {
      isHitStart = true;
    } else if (!isHitStart) {
      return;
    }
  }
  // Returns before the counters are cleared, so an isHitStart earned during the roar lets the next
  // light blow through afterwards.
  if (isDangCuongNo) {
    SetMoveHit();
    return;
  }
  isHitStart = false;
  countAttack = 0;
  // Already staggered: the blow pushes again but does not restart the stagger clock, so repeated
  // blows cannot stretch it.
  if (isHit) {
    SetMoveHit();
    timerIdle = timeDelayHit;
    return;
  }
  // Keeps OnUpdate from starting a state underneath the stagger; CompleteState releases it.
  isState = true;
  bool charging = moveHulk && moveHulk->enabled();
  // With the hook out the state carries on and only the coming wait changes. A running charge is
  // not pushed either, here or in the branch below.
  if (objMocXich && objMocXich->activeSelf()) {
    if (!charging) SetMoveHit();
    timerIdle = timeDelayHit;
    return;
  }
  if (charging) {
    timerIdle = timeDelayHit;
    return;
  }
  isHit = true;
  SetIndex(9);
  // The stagger cuts the current state short, so its boxes are switched off here and not left to
  // that state's own ending.
  DisBoxAttack();
  if (idleEnemy) idleEnemy->SetEnabled(false);
  StopApproach();
  Show(objMocXich, false);
  SetMoveHit();
  timeCount_Hit = 0;
  isTimeHit = true;
  timerIdle = timeDelayHit;
}

void MiniBoss1::StaggerTimer() {
  if (!isTimeHit) return;
  timeCount_Hit += engine::Time::deltaTime();
  if (timeCount_Hit > timeDelay_Hit) {
    isHit = false;
    isTimeHit = false;
    timeCount_Hit = 0;
    // The stagger counts as the end of the state it broke: one that lands in the wait of state 31
    // leads on to 32. isHit is cleared first so the next state starts unstaggered.
    CompleteState();
  }
}

void MiniBoss1::SetMoveHit(float timeDelay) {
  EnemyStateMachine::SetMoveHit();
  // Set after the base call so the length asked for here is the one that holds.
  timerMoveHitDelay = timeDelay;
}

void MiniBoss1::MoveHitFixed() {
  if (!isMoveHit) return;
  // Slowed or stopped time cancels the push outright instead of stretching it.
  if (engine::Time::timeScale() < 1) {
    isMoveHit = false;
    return;
  }
  timerMoveHitCount += engine::Time::deltaTime();
  bool facingRight = bodyRotate && bodyRotate->transform().localScale().x == 1;
  // Moves opposite to the facing, 0.1 units per call. With 0.05 s frames and a 0.12 s limit, a
  // push starting from zero takes three calls, 0.3 units in all.
  transform().Translate({facingRight ? -0.1f : 0.1f, 0, 0});
  if (timerMoveHitCount > timerMoveHitDelay) {
    timerMoveHitCount = 0;
    isMoveHit = false;
  }
}

// ---------------- the dialogue ----------------

void MiniBoss1::CheckTutorial() {
  // The map-1 dialogues run in campaign only.
  if (isTutorial || ManagerMenu::typeMode != 0) return;
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (!maths) return;
  float x = transform().position().x;
  float left = XOf(maths->pointBoundary_Lerp_A8), right = XOf(maths->pointBoundary_Right_A8);
  // Both ends are widened by 0.3: with bounds at -10 and 10, x = -10.2 and 10.2 count as inside
  // and -10.4 does not.
  bool inside = x < left ? x > left - 0.3f : x < right + 0.3f;
  if (!inside) return;
  // Set before the stored flag is read, so the preference is looked up once and not on every frame
  // inside the arena.
  isTutorial = true;
  if (engine::Prefs::Global().GetInt("Tutorial_MiniBoss") != 0) return;
  engine::Time::SetTimeScale(0);
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Open_Tutorial(1);
}

// ---------------- death ----------------

void MiniBoss1::Die(int type) {
  // Boxes and hook are dealt with before the shared death, so the dying boss cannot go on hurting
  // or holding the hero. A repeated call skips this.
  if (!isDie) {
    DisBoxAttack();
    ReleaseHook();
  }
  EnemyStateMachine::Die(type);
}

void MiniBoss1::SetAnimDie(int type) {
  static constexpr int kByWeapon[5] = {-11, -13, -15, -14, -12};
  // A marked death takes precedence. Otherwise types 1 to 3 share index 8, and other types leave
  // the index alone.
  if (!SetMarkedDeath(kByWeapon) && type >= 1 && type <= 3) SetIndex(8);
  // Stops the timer and the movers so that none of them goes on driving the body after death.
  if (idleEnemy) idleEnemy->SetEnabled(false);
  StopApproach();
}

void MiniBoss1::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->A9_die();
}

void MiniBoss1::ReleaseHook() {
  if (!objMocXich) return;
  // Release runs while the hook object is still active; only then is the object switched off.
  if (auto* hook = objMocXich->GetComponent<MoxXich>()) hook->Release();
  objMocXich->SetActive(false);
}

}  // namespace game
