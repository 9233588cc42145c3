#pragma once
// The upgrade-screen tutorial, offered after the first lost fight: five lines (records 15 to 19) on
// the upgrade screen. The first three point at the upgrade button and the two skill buttons and
// wait for them; the last two advance with the skip button, and after the last the tutorial records
// itself as done. The menu enables the component when the tutorial is to run.
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "game/data/MenuData.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/TutorialParts.h"

namespace game {

class Tutorial3 : public engine::Behaviour {
 public:
  static constexpr float kCharSeconds = 0.02f;
  static constexpr float kLinePause = 0.3f;
  /// Step n shows record line n + kFirstLine.
  static constexpr int kFirstLine = 15;

  int index_Step = 0;
  int stepMax = 4;
  bool isEnoughText = false;
  bool lock_Skip = false;
  TextRef box_Text;
  ObjRef tutorial_Panel;
  DTutorial dTutorial;

  ButtonRef btn_Skip;
  ObjRef trans_Object;
  /// Step 0: the picture, the upgrade button, their home, the pointer and the button ending it.
  ObjRef step0_Ig, step0_Btn_Upgrade, step0_trans_Upgrade, step0_PointMove;
  ButtonRef btn_End_Step0;
  /// Steps 1 and 2: the skill button, its home, the pointer and the button ending the step.
  ObjRef step1_Btn_Skill, step1_trans_Parrent, step1_PointMove;
  ButtonRef btn_End_Step1;
  ObjRef step2_Btn_Skill, step2_trans_Parrent, step2_PointMove;
  ButtonRef btn_End_Step2;

  void OnStart() override;
  void Skip();
  void Check_Next_Tutorial();
  void End_Step0();
  void End_Step1();
  void End_Step2();

  ENGINE_METHODS(Tutorial3, engine::Behaviour, ENGINE_METHOD(Skip), ENGINE_METHOD(Check_Next_Tutorial),
                 ENGINE_METHOD(End_Step0), ENGINE_METHOD(End_Step1), ENGINE_METHOD(End_Step2))

 private:
  void Step(int i);
  engine::Sequence TypeLine(int i);
  void EndHook(int step);
  /// Ends button step `step` (0 to 2) and shows the next line.
  void EndButtonStep(int step, const ObjRef& button, const ObjRef& home, const ObjRef& pointer);
  engine::SequenceHandle typing_;
  RaisedControls raised_;
};

}  // namespace game
