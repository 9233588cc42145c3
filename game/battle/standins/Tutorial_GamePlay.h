#pragma once
// Stand-in for the first-fight tutorial, as the battle calls it, until the tutorials are built. Its
// enabled flag tells whether the tutorial runs; the counts tell a test which steps were asked for.
#include "engine/core/GameObject.h"

namespace game {

class Tutorial_GamePlay : public engine::Behaviour {
 public:
  int step2Shown = 0;  ///< how often step 2 was asked for
  int step3Shown = 0;  ///< how often step 3 was asked for
  int step3Ended = 0;  ///< how often the end of step 3 was asked for
  void Show_Step2() { ++step2Shown; }
  void Show_Step3() { ++step3Shown; }
  void End_Show_Step1() {}
  void End_Show_Step3() { ++step3Ended; }
  void Show_Step4() {}
};

}  // namespace game
