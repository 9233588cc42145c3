#pragma once
// The menu tutorial: ten lines that walk the player from the start panel through the campaign
// button, the level-1 button and the Easy difficulty to the fight's start button. Each line types
// out in game time; the skip button completes a typing line and advances a complete one. Line 5
// waits for the campaign button; the last line records the tutorial as done as it begins and stays
// until the start button is pressed. The menu enables the component when the tutorial is to run.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "game/data/MenuData.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/TutorialParts.h"

namespace game {

class Tutorial : public engine::Behaviour {
 public:
  static constexpr float kCharSeconds = 0.02f;
  /// The pause after a line's last character, before its end hook.
  static constexpr float kLinePause = 1.f;

  int index_Step = 0;
  int stepMax = 9;
  bool isEnoughText = false;
  bool lock_Skip = false;
  TextRef box_Text;
  ObjRef tutorial_Panel;
  DTutorial dTutorial;

  /// The skip button; the campaign, level-1, Easy and start buttons with their home parents; the
  /// overlay layers; the pointers and the two dims of step 8.
  ButtonRef btn, btn_Campain, btn_Start;
  ObjRef trans_Btn_Campain, step9_trans_Btn_Start, trans_Btn_Level1, trans_Btn_Easy;
  ObjRef trans_Object, trans_Object_Level;
  ObjRef trans_Panel_Start, trans_Panel_Menu, trans_Panel_Menu_A;
  ObjRef obj_PointMove_Campain, step9_obj_PointMove;
  ObjRef step8_Obj_Blur_N, step8_obj_Blur;
  /// Where the level-1 button goes back to under trans_Panel_Menu.
  engine::Vec2 level1Home{39.6f, 41.4f};

  void OnStart() override;
  void Skip();
  void Check_Next_Tutorial();

  ENGINE_METHODS(Tutorial, engine::Behaviour, ENGINE_METHOD(Skip), ENGINE_METHOD(Check_Next_Tutorial))

 private:
  void Step(int i);
  engine::Sequence TypeLine(int i);
  void BeginHook(int step);
  void EndHook(int step);
  /// The campaign button, pressed on the line that waits for it.
  void CampaignPressed();
  void StartPressed();
  engine::SequenceHandle typing_;
  RaisedControls raised_;
};

}  // namespace game
