#pragma once
// The time-out pair that the approach movers carry (no enemy arms it today): SetTime arms it for
// `timer` seconds, and each Clock call counts one frame of game time until it runs out.
namespace game {

struct MoverTimeOut {
  float timerCount = 0;
  float timerDekay = 0;
  bool isTimeOut = false;

  /// Arms the time-out for `timer` seconds.
  void SetTime(float timer) {
    timerDekay = timer;
    isTimeOut = true;
  }
  /// Adds this frame's game time; past the delay the count starts again and the time-out is off.
  void Clock();
};

}  // namespace game
