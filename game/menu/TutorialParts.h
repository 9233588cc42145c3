#pragma once
// What the tutorials share: the line of a tutorial record in the player's language, the typewriter
// that types a line character by character (code point by code point), and the controls a tutorial
// lifts above its dim and puts back where they were.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Text.h"
#include "game/data/MenuData.h"

namespace game {

/// Line `i` of `lines` in the current language: Vietnamese on a Vietnamese device, English for any
/// other language; empty when the record lacks it.
const std::string& TutorialLine(const DTutorial& lines, int i);

/// Types `line` into `box`, one character every `charSeconds`: in real time when `realTime` (the
/// dialogues of a frozen fight), else in game time (the menu's tutorials). The box is cleared first.
engine::Sequence TypeWriter(engine::Ref<engine::Text> box, std::string line, float charSeconds, bool realTime);

/// Controls lifted above a tutorial's dim: moved under a layer keeping their place on the screen,
/// and put back under their parent at their place among its children.
class RaisedControls {
 public:
  void Raise(engine::GameObject* obj, engine::GameObject* layer);
  /// Back home; under `home` instead when given.
  void Lower(engine::GameObject* obj, engine::GameObject* home = nullptr);
  bool IsRaised(const engine::GameObject* obj) const;

 private:
  struct Home {
    engine::Ref<engine::GameObject> obj, parent;
    int sibling = 0;
  };
  std::vector<Home> homes_;
};

}  // namespace game
