#pragma once
// The ten-second countdown that keeps a rewarded-video button covered after a video: the lucky
// wheel's and the shop's coin and stamina videos each have one. It counts whole seconds of game time
// (the part of a frame beyond the second is dropped), shows "10" down to "0", and at 0 hides the
// cover its flags name.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class TimeCountDown : public engine::Behaviour {
 public:
  /// Which cover the countdown releases: the wheel's video cooldown cover, the shop's coin or
  /// stamina countdown cover.
  bool isWheel = false;
  bool isCoinShop = false;
  bool isStaminaShop = false;
  engine::Ref<engine::Text> textTime;
  /// Seconds left.
  float maxTime = 10;
  /// The countdown runs.
  bool isTimeMove = false;
  /// Game time since the last tick, and the tick length.
  float timeCount = 0;
  float timeDelay = 1;

  /// Starts the countdown from 10 (again from 10 when it runs).
  void SetTime();
  void OnUpdate() override;

  ENGINE_METHODS(TimeCountDown, engine::Behaviour, ENGINE_METHOD(SetTime))

 private:
  void ShowTime();
  void Release();
};

}  // namespace game
