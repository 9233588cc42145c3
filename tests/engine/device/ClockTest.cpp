/*
 * Checks the conversion between calendar fields and tick counts in both directions, then the
 * clocks built on it. The ManualClock test follows two quantities side by side: calendar time,
 * which may be set back, and real time, which may not. ScopedClock swaps the clock that
 * Clock::Current() returns and relies on nested scopes ending in reverse order. SystemClock reads
 * the machine's time, so its test compares readings with each other instead of with fixed values.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/device/Clock.h"

namespace engine {
namespace {

TEST(DateTime, TicksCountFromYearOne) {
  struct Case {
    int y, mo, d, h, mi, s;
    int64_t ticks;
    // Counts from Sunday as 0: 1 January 2024 was a Monday, hence 1 in its row.
    int day_of_week;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 1},
      {1970, 1, 1, 0, 0, 0, 621355968000000000, 4},
      {2000, 1, 1, 0, 0, 0, 630822816000000000, 6},
      {2000, 2, 29, 12, 34, 56, 630874244960000000, 2},
      {2024, 1, 1, 0, 0, 0, 638396640000000000, 1},
      {9999, 12, 31, 23, 59, 59, 3155378975990000000, 5},
  };
  for (const Case& c : cases) {
    DateTime t = DateTime::FromFields(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.ticks, c.ticks) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(t.day_of_week, c.day_of_week) << c.y << "-" << c.mo << "-" << c.d;
    // At 10,000 ticks a millisecond, the fraction .4567 is cut off rather than rounded, and no
    // larger field may change. Even the last row stays below kMaxTicks, since it only reaches
    // 23:59:59.1234567.
    DateTime back = DateTime::FromTicks(c.ticks + 1234567);  // 123.4567 ms later
    EXPECT_EQ(back.year, c.y);
    EXPECT_EQ(back.month, c.mo);
    EXPECT_EQ(back.day, c.d);
    EXPECT_EQ(back.hour, c.h);
    EXPECT_EQ(back.minute, c.mi);
    EXPECT_EQ(back.second, c.s);
    EXPECT_EQ(back.millisecond, 123);
  }
  EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks).millisecond, 999);
}

TEST(DateTime, EveryDayFollowsTheLastOne) {
  // Four centuries around the present, through every leap-year rule.
  DateTime prev = DateTime::FromFields(1799, 12, 31);
  // Runs from 1 January 1800 to 31 December 2200, so it meets 1800, 1900, 2100 and 2200, which
  // have no leap day, and 2000, which has one.
  for (int64_t ticks = prev.ticks + DateTime::kTicksPerDay; ticks < DateTime::FromFields(2201, 1, 1).ticks;
       ticks += DateTime::kTicksPerDay) {
    DateTime t = DateTime::FromTicks(ticks);
    bool next_day = t.year == prev.year && t.month == prev.month && t.day == prev.day + 1;
    bool next_month = t.year == prev.year && t.month == prev.month + 1 && t.day == 1;
    bool next_year =
        t.year == prev.year + 1 && t.month == 1 && t.day == 1 && prev.month == 12 && prev.day == 31;
    // Stops at the first bad day, because every later day is judged against prev.
    ASSERT_TRUE(next_day || next_month || next_year) << t.year << "-" << t.month << "-" << t.day;
    ASSERT_EQ(t.day_of_week, (prev.day_of_week + 1) % 7);
    ASSERT_EQ(DateTime::FromFields(t.year, t.month, t.day).ticks, ticks);
    prev = t;
  }
  // One day before 1 March is the last day of February, which pins its length: 1900 divides by 100
  // but not by 400, while 2000 divides by 400.
  EXPECT_EQ(DateTime::FromTicks(DateTime::FromFields(1900, 3, 1).ticks - DateTime::kTicksPerDay).day, 28);
  EXPECT_EQ(DateTime::FromTicks(DateTime::FromFields(2000, 3, 1).ticks - DateTime::kTicksPerDay).day, 29);
}

TEST(DateTime, RefusesDatesThatDoNotExist) {
  EXPECT_THROW(DateTime::FromFields(2023, 2, 29), std::invalid_argument);
  EXPECT_THROW(DateTime::FromFields(1900, 2, 29), std::invalid_argument);
  EXPECT_THROW(DateTime::FromFields(2024, 13, 1), std::invalid_argument);
  EXPECT_THROW(DateTime::FromFields(2024, 4, 31), std::invalid_argument);
  EXPECT_THROW(DateTime::FromFields(0, 1, 1), std::invalid_argument);
  EXPECT_THROW(DateTime::FromFields(10000, 1, 1), std::invalid_argument);
  // Hour 24 and minute 60 are refused, not carried into the next day or hour.
  EXPECT_THROW(DateTime::FromFields(2024, 1, 1, 24, 0, 0), std::invalid_argument);
  EXPECT_THROW(DateTime::FromFields(2024, 1, 1, 0, 60, 0), std::invalid_argument);
  EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
  EXPECT_THROW(DateTime::FromTicks(DateTime::kMaxTicks + 1), std::out_of_range);
}

TEST(ManualClock, SetGoForwardAndBack) {
  ManualClock clock;
  clock.Set(2024, 2, 28, 23, 59, 30);
  clock.Advance(45);  // over midnight into the leap day
  DateTime t = clock.Now();
  EXPECT_EQ(t.month, 2);
  EXPECT_EQ(t.day, 29);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.second, 15);
  // Set moved the calendar without adding to real time, so only the 45 advanced seconds count.
  EXPECT_EQ(clock.RealtimeSeconds(), 45.0);

  const int64_t before = clock.Now().ticks;
  clock.Advance(-3 * 86400);  // the player sets the clock back three days
  EXPECT_EQ(clock.Now().ticks, before - 3 * DateTime::kTicksPerDay);
  EXPECT_EQ(clock.Now().day, 26);
  EXPECT_EQ(clock.RealtimeSeconds(), 45.0);  // real time never goes back

  clock.Advance(0.25);
  EXPECT_EQ(clock.Now().millisecond, 250);
  clock.AdvanceRealtime(2.0);
  // 45 + 0.25 + 2 = 47.25. These values are exact in binary, so comparing doubles for equality
  // works here.
  EXPECT_EQ(clock.RealtimeSeconds(), 47.25);
  EXPECT_EQ(clock.Now().millisecond, 250);
  EXPECT_THROW(clock.AdvanceRealtime(-1), std::invalid_argument);

  clock.SetTicks(638396640000000000);
  EXPECT_EQ(clock.Now().year, 2024);
  clock.Set(1, 1, 1);
  // One second before tick 0 cannot be represented. The failed call must leave the clock as it
  // was, so the range has to be checked before the new time is kept.
  EXPECT_THROW(clock.Advance(-1), std::out_of_range);
  EXPECT_EQ(clock.Now().ticks, 0);
}

TEST(Clock, TheInstalledClockIsTheCurrentOne) {
  Clock& system = Clock::Current();
  ManualClock manual;
  manual.Set(2030, 6, 15, 8, 0, 0);
  {
    ScopedClock scoped(&manual);
    EXPECT_EQ(&Clock::Current(), &manual);
    EXPECT_EQ(Clock::Current().Now().year, 2030);
    ManualClock inner;
    {
      ScopedClock nested(&inner);
      EXPECT_EQ(&Clock::Current(), &inner);
    }
    // Ending a scope brings back the clock that was current when it began, here manual, not the
    // system clock.
    EXPECT_EQ(&Clock::Current(), &manual);
  }
  EXPECT_EQ(&Clock::Current(), &system);
}

TEST(SystemClock, FieldsAgreeWithTicksAndRealTimeNeverGoesBack) {
  SystemClock clock;
  DateTime now = clock.Now();
  // Converts the same reading again; a second Now() could fall in the next second and fail by
  // chance.
  DateTime again = DateTime::FromTicks(now.ticks);
  EXPECT_EQ(now.year, again.year);
  EXPECT_EQ(now.day, again.day);
  EXPECT_EQ(now.second, again.second);
  double a = clock.RealtimeSeconds();
  double b = clock.RealtimeSeconds();
  // Two quick readings may be equal, so the check is not strict.
  EXPECT_LE(a, b);
}

}  // namespace
}  // namespace engine
