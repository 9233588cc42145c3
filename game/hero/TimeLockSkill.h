#pragma once
// The cooldown overlay of a skill button. Shown by a skill request, it counts the cooldown down in
// scaled time: its radial fill empties, its label steps down one tenth of a second at a time (at most
// one step a frame) from "5" to "0", and in the frame that shows 0 it hides itself, which frees the
// skill slot.
#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class TimeLockSkill : public engine::Behaviour {
 public:
  TextRef textTime;
  ImageRef igBlur;          ///< the radial fill
  float valueMinus = 0;     ///< seconds of cooldown left
  float valueCompare = 0;   ///< the next tenth at which the label changes
  float valueCurrent = 0;   ///< the value shown
  float maxTime = 5;        ///< the cooldown, in seconds
  bool isTimeMove = false;  ///< counting

  void OnEnable() override { SetTime(); }
  void OnUpdate() override;
  /// Starts the countdown from `maxTime`.
  void SetTime();
};

}  // namespace game
