/*
 * Walks through three steps that each end with a press of a raised button, then through later
 * lines that the skip button advances. TypeLine writes the text and, after a pause, EndHook raises
 * the step's button and shows its pointer; EndButtonStep lowers the button again and starts the
 * next step. When index_Step passes stepMax in Check_Next_Tutorial, the progress is stored and the
 * panel hidden.
 */
#include "game/menu/Tutorial3.h"

#include "engine/storage/Prefs.h"
#include "game/battle/BattleRefs.h"

namespace game {

namespace {

void Show(const ObjRef& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void Tutorial3::OnStart() {
  if (btn_Skip) btn_Skip->onClick.SetListener([this] { Skip(); });
  // The tutorial's part of these buttons; what else they do belongs to the upgrade screen.
  if (btn_End_Step0) btn_End_Step0->onClick.AddListener([this] { End_Step0(); });
  if (btn_End_Step1) btn_End_Step1->onClick.AddListener([this] { End_Step1(); });
  if (btn_End_Step2) btn_End_Step2->onClick.AddListener([this] { End_Step2(); });
  index_Step = 0;
  Step(0);
}

void Tutorial3::Step(int i) {
  if (typing_) StopSequence(typing_);
  typing_ = StartSequence(TypeLine(i));
}

engine::Sequence Tutorial3::TypeLine(int i) {
  co_await TypeWriter(box_Text, TutorialLine(dTutorial, i + kFirstLine), kCharSeconds, false);
  // The flags are set before the pause, so a skip press during it goes to Check_Next_Tutorial. On
  // steps 0 to 2 that press changes no step, and the button still rises when the pause ends.
  lock_Skip = true;
  isEnoughText = true;
  co_await engine::WaitSeconds{kLinePause};
  EndHook(i);
}

void Tutorial3::EndHook(int step) {
  switch (step) {
    case 0:
      raised_.Raise(step0_Ig.get(), trans_Object.get());
      raised_.Raise(step0_Btn_Upgrade.get(), trans_Object.get());
      Show(step0_Ig, true);
      Show(step0_PointMove, true);
      break;
    case 1:
      raised_.Raise(step1_Btn_Skill.get(), trans_Object.get());
      Show(step1_PointMove, true);
      break;
    case 2:
      raised_.Raise(step2_Btn_Skill.get(), trans_Object.get());
      Show(step2_PointMove, true);
      break;
    default:
      break;
  }
}

void Tutorial3::Skip() {
  if (lock_Skip) {
    Check_Next_Tutorial();
    return;
  }
  lock_Skip = true;
  isEnoughText = true;
  if (index_Step > stepMax) return;
  // Ends the typing before the full text is written, and leaves the one EndHook call to this
  // method.
  if (typing_) StopSequence(typing_);
  typing_ = {};
  SetLabel(box_Text, TutorialLine(dTutorial, index_Step + kFirstLine));
  EndHook(index_Step);
}

void Tutorial3::Check_Next_Tutorial() {
  if (!isEnoughText) return;
  isEnoughText = false;
  // Returning here leaves lock_Skip set and isEnoughText cleared, so further skip presses have no
  // effect until EndButtonStep moves on.
  if (index_Step <= 2) return;  // steps 0 to 2 wait for their button
  lock_Skip = false;
  ++index_Step;
  if (index_Step <= stepMax) {
    Step(index_Step);
    return;
  }
  engine::Prefs& prefs = engine::Prefs::Global();
  prefs.SetInt("Tutorial3", 6);
  prefs.Save();
  Show(tutorial_Panel, false);
}

void Tutorial3::EndButtonStep(int step, const ObjRef& button, const ObjRef& home, const ObjRef& pointer) {
  // Only the step it belongs to, once its button is raised: the same buttons work on their own later.
  if (index_Step != step || !raised_.IsRaised(button.get())) return;
  raised_.Lower(button.get(), home.get());
  Show(pointer, false);
  ++index_Step;
  if (index_Step <= stepMax) Step(index_Step);
  lock_Skip = false;
}

void Tutorial3::End_Step0() {
  // Must come before EndButtonStep, which raises index_Step to 1 and would make this test fail,
  // leaving step0_Ig on the overlay.
  if (index_Step == 0 && raised_.IsRaised(step0_Ig.get())) {
    raised_.Lower(step0_Ig.get(), step0_trans_Upgrade.get());
    Show(step0_Ig, false);
  }
  EndButtonStep(0, step0_Btn_Upgrade, step0_trans_Upgrade, step0_PointMove);
}

void Tutorial3::End_Step1() { EndButtonStep(1, step1_Btn_Skill, step1_trans_Parrent, step1_PointMove); }
void Tutorial3::End_Step2() { EndButtonStep(2, step2_Btn_Skill, step2_trans_Parrent, step2_PointMove); }

}  // namespace game
