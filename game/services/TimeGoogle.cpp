/*
 * Turns the local date into comparable numbers. GetDay strips the year from GetDate, which answers
 * 0 on the call that sets the stored first-call flag and whenever the network is unreachable, and
 * otherwise builds its number through DateNumber and CalculateDay.
 */
#include "game/services/TimeGoogle.h"

#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "game/menu/SavedKeys.h"

namespace game {

int TimeGoogle::GetDay() {
  int date = GetDate();
  return date == 0 ? 0 : date % 1000;
}

int TimeGoogle::GetDate() {
  engine::Prefs& prefs = PlayerPrefs();
  if (prefs.GetInt("Get_Day_First") == 0) {
    for (const char* key : {"AmountVideoWheel", "AmountVideoStamina", "AmountVideoCoin"}) {
      prefs.SetInt(key, 5);
      prefs.Save();
    }
    prefs.SetInt("Get_Day_First", 1);
    prefs.Save();
    return 0;
  }
  if (!engine::Device::Global().IsNetworkReachable()) return 0;
  return DateNumber(engine::Clock::Current().Now());
}

int TimeGoogle::CalculateDay(int day, int month, int year) {
  static constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int m = month < 1 ? 1 : month > 12 ? 12 : month;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // 1 March 2024 gives 1 + 59 + 1 = 61, so DateNumber makes 2024061.
  return day + kBefore[m - 1] + (m >= 3 && leap ? 1 : 0);
}

int TimeGoogle::DateNumber(int day, int month, int year) {
  return year * 1000 + CalculateDay(day, month, year);
}

int TimeGoogle::DateNumber(const engine::DateTime& date) {
  return DateNumber(date.day, date.month, date.year);
}

// The result is dropped; the call counts for the refill in GetDate.
void TimeGoogle::OnStart() { GetDay(); }

}  // namespace game
