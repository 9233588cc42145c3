#pragma once
// The countdown of the revive offer, on the offer panel. The game is frozen while the offer is open,
// so the count steps by a fixed 0.02 per frame rather than by the frame's time: from 10 down to 0,
// the first step after 0.3, each later one after 1; the pay and decline buttons appear from 6 on;
// at 0 the fight ends (the loss panel in the campaign, the results in survival).
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "game/battle/BattleRefs.h"

namespace game {

class RevivalPanel : public engine::Behaviour {
 public:
  /// The offer's countdown of the running battle; set when created.
  static inline engine::Ref<RevivalPanel> Instance;

  int indexTime = 10;              ///< the count shown
  float timeCount = 0;             ///< since the last step, in steps of 0.02 per frame
  float timeDelay = 0.3f;          ///< to the next step: 0.3 before the first, 1 after it
  float timeCount_PointLight = 0;  ///< since the opening, same steps
  bool isTime = false;             ///< the countdown runs
  float amount = 0, angel = 0;     ///< the part of the ring run through, and in degrees
  TextRef textAmount, text_Level;
  ImageRef ig_Circle;            ///< the emptying ring
  ObjRef pointLight;             ///< the light circling the ring
  ObjRef obj_Btn_Coin, btnExit;  ///< the pay group and the decline button

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnUpdate() override;

  /// Ends the fight: the interstitial is offered, then the loss panel (campaign) or the results
  /// (other modes); the panel hides.
  void Set_Lose_Panel();
  /// The decline button.
  void Btn_Exit();

  ENGINE_METHODS(RevivalPanel, Behaviour, ENGINE_METHOD(Set_Lose_Panel), ENGINE_METHOD(Btn_Exit))
};

}  // namespace game
