#pragma once
// The day counter of the daily resets. GetDay is gated: its first call of each launch refills the three
// daily video allowances and answers 0, and it answers 0 while the network is unreachable. The day
// number of a date is its day of the year, 1 to 366.
#include "engine/core/GameObject.h"

namespace engine {
struct DateTime;
}

namespace game {

class TimeGoogle : public engine::Behaviour {
 public:
  /// 0, or the day of the year of the local date.
  int GetDay();
  /// GetDay with the year: 0, or the whole-date number of the local date (see DateNumber). The daily
  /// resets compare these, so the same calendar day of another year is a new day.
  int GetDate();

  /// Day of the year of a Gregorian date: 1 to 366.
  static int CalculateDay(int day, int month, int year);
  /// year * 1000 + day of the year: equal for the same date only.
  static int DateNumber(int day, int month, int year);
  static int DateNumber(const engine::DateTime& date);

  void OnStart() override;
};

}  // namespace game
