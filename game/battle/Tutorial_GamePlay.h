#pragma once
// The first-fight tutorial: three control steps in the first fight of a save. Step 1 points at the
// pad until it is touched; step 2 (1.6 s into the first area) freezes the fight with the attack
// button raised over a dim until its continue button; step 3 (when the camera has settled) raises
// the skill button and freezes the fight until a skill starts, which records the tutorial as done.
// Its callers call it only while it is enabled; it stays enabled for the rest of that fight.
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "game/battle/BattleRefs.h"
#include "game/menu/TutorialParts.h"

namespace game {

class JoyMove;

class Tutorial_GamePlay : public engine::Behaviour {
 public:
  /// The time-scale hold of a frozen step.
  static constexpr const char* kHold = "tutorial";

  /// The layer the raised controls move under, the overlay and its dim.
  ObjRef trans_Layer_Tutorial, obj_Tutorial, obj_blur;
  /// Step 1: the pad, its direction hint, their home parent and the pointer.
  ObjRef step1_JoyStick, step1_Direct, step1_Trans_Joy, step1_Point;
  /// Step 2: the attack button, its pointer and the continue button.
  ObjRef step2_Btn_Attack, step2_PointMove;
  ButtonRef btn_Step2;
  /// Step 3: the button raised (the first skill) and its pointer.
  ObjRef step3_Btn_Attack, step3_PointMove;
  /// The battle's skill 1, skill 2, jump and attack buttons, hidden until their step.
  ObjRef obj_Skill1, obj_Skill2, obj_Jump, obj_Attack;
  engine::Ref<JoyMove> joyMove;

  void OnStart() override;
  void OnDisable() override;

  /// Every touch of the pad while enabled.
  void End_Show_Step1();
  void Show_Step2();
  void End_Show_Step2();
  void Show_Step3();
  /// Every skill start while enabled, before the skill's own effects.
  void End_Show_Step3();
  /// The fight is won: nothing to do.
  void Show_Step4() {}

  ENGINE_METHODS(Tutorial_GamePlay, engine::Behaviour, ENGINE_METHOD(End_Show_Step2))

 private:
  engine::Sequence Step1();
  engine::Sequence RaiseWhenArrowShows(ObjRef button);
  /// Freezes the fight for a step: the dim, the pad off, the pointer.
  void Freeze(const ObjRef& pointer, const ObjRef& button);
  /// Ends a frozen step: the fight goes on, the pad and the hero's moves are released.
  void Unfreeze(const ObjRef& pointer, const ObjRef& button);
  void Raise(const ObjRef& obj) { raised_.Raise(obj.get(), trans_Layer_Tutorial.get()); }
  void Lower(const ObjRef& obj) { raised_.Lower(obj.get()); }
  bool holding_ = false;
  RaisedControls raised_;
};

}  // namespace game
