#pragma once
// A boost countdown widget: the seconds left of the coin boost "X2Coin", the experience boost "X2Exp"
// or the free-revive boost "Mang_VoCung", counted down while the widget is shown (one second per
// 1.1 s of game time) and written back to the stored key at each tick. It stops at zero: the key
// never goes below 0 and the widget hides itself.
#include <string>

#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class TimeX2 : public engine::Behaviour {
 public:
  int type = 0;         ///< 1 "X2Coin", 2 "X2Exp", 3 "Mang_VoCung"; any other changes no key
  bool isShow = false;  ///< the widget shows its clock
  int timeAmountSec = 0;
  float timeCount = 0;
  float timeDelay = 1.1f;  ///< game seconds per counted second
  TextRef textClockSec, textClockMinus;
  int amountSec = 0, amountMinus = 0;
  int sum_Sec = 0;  ///< not read

  /// Starts the count at `amount` seconds for boost `type`.
  void Set_Begine(int amount, int type);
  /// The shown time in seconds.
  int SecGame() const { return amountSec + 60 * amountMinus; }
  void OnUpdate() override;

  /// The stored key of a boost type, or nullptr.
  static const char* KeyOf(int type);
  /// Two digits at least: "05", "59", "100".
  static std::string TwoDigits(int value);

 private:
  void ShowTime();
};

}  // namespace game
