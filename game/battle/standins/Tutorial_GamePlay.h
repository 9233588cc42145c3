#pragma once
// The first-fight tutorial as the battle calls it. Stand-in until the menu's tutorial lands in
// game/menu/; then this header forwards to it. Its enabled flag tells whether the tutorial runs.
#if __has_include("game/menu/Tutorial_GamePlay.h")
#include "game/menu/Tutorial_GamePlay.h"
#else
#include "engine/core/GameObject.h"

namespace game {

class Tutorial_GamePlay : public engine::Behaviour {
 public:
  int step2Shown = 0;  ///< stand-in only: how often step 2 was asked for
  int step3Shown = 0;  ///< stand-in only: how often step 3 was asked for
  void Show_Step2() { ++step2Shown; }
  void Show_Step3() { ++step3Shown; }
  void End_Show_Step1() {}
  void End_Show_Step3() {}
  void Show_Step4() {}
};

}  // namespace game
#endif
