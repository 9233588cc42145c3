#pragma once
// A boss or mini-boss dialogue: one component per dialogue panel of the battle canvas. While its
// panel shows, the fight is frozen (a time-scale hold); the lines type out one character (code
// point) every 0.02 s of real time, so they advance at time scale 0. The skip button completes a
// typing line at once, and advances a complete one; after the last line the dialogue records its
// key, sets the time scale back to 1 and hides itself and the dialogue layer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "game/battle/BattleRefs.h"
#include "game/data/MenuData.h"

namespace game {

class Tutorial_MiniBoss : public engine::Behaviour {
 public:
  /// The name of the time-scale hold a shown dialogue keeps open.
  static constexpr const char* kHold = "dialogue";
  /// Seconds of real time per character, and the pause after a line is complete.
  static constexpr float kCharSeconds = 0.02f;
  static constexpr float kLinePause = 0.3f;

  int index_Step = 0;         ///< the line shown
  int stepMax = 2;            ///< the last line
  bool isEnoughText = false;  ///< the line is shown whole
  bool lock_Skip = false;     ///< the next skip press advances instead of completing the line
  TextRef box_Text;           ///< where the line is typed
  ObjRef tutorial_Panel;      ///< the dialogue layer, hidden at the end with this panel
  ButtonRef btn;              ///< the skip button
  DTutorial dTutorial;        ///< the lines, in both languages
  std::string str_Save;       ///< the stored key that records the dialogue as seen

  /// The skip button: completes the typing line, or advances once it is complete.
  void Skip();
  /// Advances to the next line when the current one is complete; ends after the last.
  void Check_Next_Tutorial();
  /// Line `i` in the current language (empty when the record lacks it).
  const std::string& Line(int i) const;
  /// Whether the dialogue is showing (and holding the fight).
  bool Showing() const { return gameObject().activeInHierarchy(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(int i);
  engine::Sequence TypeLine(int i);
  void End();
  engine::SequenceHandle typing_;
  bool holding_ = false;
};

}  // namespace game
