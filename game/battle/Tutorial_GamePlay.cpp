/*
 * Runs the tutorial as pairs of show and end calls. Step 1 starts by itself and waits for the
 * hero's arrow; steps 2 and 3 are started from outside and both go through Freeze and Unfreeze.
 * Those two share holding_, which records whether this object has a time hold to give back.
 * Controls raised by a step go back through Lower in its end call.
 */
#include "game/battle/Tutorial_GamePlay.h"

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/hero/JoyMove.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace game {

namespace {

// Tolerates a missing hero or arrow by answering false, so the sequences waiting on it keep
// polling until both exist and the arrow is shown.
bool ArrowShown() {
  Player* hero = Player::Instance.get();
  return hero && hero->arrow && hero->arrow->activeSelf();
}

}  // namespace

void Tutorial_GamePlay::OnStart() {
  if (btn_Step2) btn_Step2->onClick.SetListener([this] { End_Show_Step2(); });
  // The controls wait for the steps that show them, which only the campaign's first area brings:
  // a survival or PvP fight keeps them, or the hero could never strike there.
  if (ManagerMenu::typeMode == 0)
    for (const ObjRef* b : {&obj_Skill1, &obj_Skill2, &obj_Jump, &obj_Attack}) SetShown(*b, false);
  StartSequence(Step1());
}

void Tutorial_GamePlay::OnDisable() {
  // Switched off mid-step (the scene left): never leave the fight frozen.
  if (holding_) {
    engine::Time::Release(kHold);
    holding_ = false;
  }
}

engine::Sequence Tutorial_GamePlay::Step1() {
  co_await engine::WaitUntil{[] { return ArrowShown(); }};
  Raise(step1_JoyStick);
  Raise(step1_Direct);
  SetShown(step1_Direct, true);
  SetShown(step1_Point, true);
}

void Tutorial_GamePlay::End_Show_Step1() {
  SetShown(step1_Point, false);
  SetShown(step1_Direct, false);
  Lower(step1_Direct);
  Lower(step1_JoyStick);
  SetShown(obj_Tutorial, false);
}

// The button is taken by value because the sequence outlives the call that started it; a reference
// could dangle by the time the wait ends.
engine::Sequence Tutorial_GamePlay::RaiseWhenArrowShows(ObjRef button) {
  co_await engine::WaitUntil{[] { return ArrowShown(); }};
  Raise(button);
}

void Tutorial_GamePlay::Freeze(const ObjRef& pointer, const ObjRef& button) {
  // If step 3 begins while step 2 is still frozen, the existing hold is kept, so one release is
  // enough to end it.
  if (!holding_) {
    engine::Time::Hold(kHold);
    holding_ = true;
  }
  SetShown(obj_Tutorial, true);
  SetShown(obj_blur, true);
  if (joyMove) joyMove->SetEnabled(false);
  SetShown(pointer, true);
  if (ArrowShown())
    Raise(button);
  else
    StartSequence(RaiseWhenArrowShows(button));
}

void Tutorial_GamePlay::Unfreeze(const ObjRef& pointer, const ObjRef& button) {
  engine::Time::SetTimeScale(1);
  // The flag also lets an end call arrive with no frozen step: the release is skipped and the rest
  // of the clean-up still runs.
  if (holding_) {
    engine::Time::Release(kHold);
    holding_ = false;
  }
  SetShown(obj_Tutorial, false);
  if (joyMove) {
    joyMove->SetEnabled(true);
    joyMove->Set_Up();
  }
  if (Player* hero = Player::Instance.get()) {
    hero->RightControlUp();
    hero->LerpControlUp();
    hero->isMove = false;
  }
  SetShown(obj_blur, false);
  Lower(button);
  SetShown(pointer, false);
}

void Tutorial_GamePlay::Show_Step2() {
  SetShown(obj_Attack, true);
  Freeze(step2_PointMove, step2_Btn_Attack);
}

void Tutorial_GamePlay::End_Show_Step2() { Unfreeze(step2_PointMove, step2_Btn_Attack); }

void Tutorial_GamePlay::Show_Step3() {
  for (const ObjRef* b : {&obj_Skill1, &obj_Skill2, &obj_Jump}) SetShown(*b, true);
  Freeze(step3_PointMove, step3_Btn_Attack);
}

void Tutorial_GamePlay::End_Show_Step3() {
  engine::Prefs& prefs = engine::Prefs::Global();
  // Each skill start may come through here, so this can run more than once; writing 1 again leaves
  // the same record.
  prefs.SetInt("Tutorial2", 1);
  prefs.Save();
  Unfreeze(step3_PointMove, step3_Btn_Attack);
}

}  // namespace game
