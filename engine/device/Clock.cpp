/*
 * Converts between 100-ns tick counts and calendar fields, and supplies the system-backed and
 * hand-driven sources of that time. FromFields checks its input, turns the date into a day count
 * and hands the ticks to FromTicks, which derives the fields and the weekday, so both routes agree
 * for the same instant. Callers reach a clock through one process-wide pointer that Current reads
 * on each call, so a newly installed clock takes effect at the next call.
 */
#include "engine/device/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March here, so the leap day falls at the end of a year and January and
  // February belong to the year before. 2024-01-01 becomes year 2023 with doy 306, and the result
  // is 19723.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March counts as month 0. (153 * month + 2) / 5 gives the days before that month: 0 for March,
  // 31 for April, 61 for May.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

constexpr int64_t kDaysYear1To1970 = 719162;
constexpr int64_t kUnixEpochTicks = kDaysYear1To1970 * DateTime::kTicksPerDay;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

Clock* g_installed = nullptr;

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks)
    throw std::out_of_range("clock: ticks " + std::to_string(ticks) + " out of range");
  DateTime t;
  t.ticks = ticks;
  const int64_t days = ticks / kTicksPerDay;
  int64_t rest = ticks % kTicksPerDay;
  t.day_of_week = static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday

  // Civil date from days since 1970-01-01.
  const int64_t z = days - kDaysYear1To1970 + 719468;
  // Day 0 gives z = 306, because 0001-01-01 lies 306 days after 0000-03-01, where the first
  // 400-year era of 146097 days starts.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365. The last term matters only on the final day of
  // an era: doe 146096 gives year 399 with it and 400 without it.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  t.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);

  t.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
  rest %= 3600 * kTicksPerSecond;
  t.minute = static_cast<int>(rest / (60 * kTicksPerSecond));
  rest %= 60 * kTicksPerSecond;
  t.second = static_cast<int>(rest / kTicksPerSecond);
  t.millisecond = static_cast<int>(rest % kTicksPerSecond / 10'000);
  return t;
}

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
  // The month test must come before DaysInMonth, which indexes its table with month - 1.
  // 2024-02-29 passes and 2023-02-29 throws.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "clock: %04d-%02d-%02d %02d:%02d:%02d is not a valid date and time", year,
                  month, day, hour, minute, second);
    throw std::invalid_argument(buf);
  }
  const int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysYear1To1970;
  return FromTicks(days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond);
}

Clock& Clock::Current() {
  static SystemClock system;
  return g_installed ? *g_installed : system;
}

Clock* Clock::Install(Clock* clock) {
  Clock* previous = g_installed;
  g_installed = clock;
  return previous;
}

DateTime SystemClock::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  // The zone offset in force at this moment is added to the UTC seconds, so local ticks jump when
  // that offset changes.
  const int64_t local_seconds = static_cast<int64_t>(ts.tv_sec) + local.tm_gmtoff;
  return DateTime::FromTicks(kUnixEpochTicks + local_seconds * DateTime::kTicksPerSecond + ts.tv_nsec / 100);
}

double SystemClock::RealtimeSeconds() const {
  static const auto origin = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}

ManualClock::ManualClock() : ticks_(DateTime::FromFields(2024, 1, 1).ticks) {}

void ManualClock::Set(int year, int month, int day, int hour, int minute, int second) {
  ticks_ = DateTime::FromFields(year, month, day, hour, minute, second).ticks;
}

void ManualClock::SetTicks(int64_t ticks) { ticks_ = DateTime::FromTicks(ticks).ticks; }

void ManualClock::Advance(double seconds) {
  // The range test runs in double so that a huge step is caught before it is turned into an
  // integer. Written as a negation, it also rejects NaN.
  const double moved = static_cast<double>(ticks_) + std::round(seconds * DateTime::kTicksPerSecond);
  if (!(moved >= 0 && moved <= static_cast<double>(DateTime::kMaxTicks))) {
    throw std::out_of_range("clock: advancing by " + std::to_string(seconds) + " s leaves the calendar");
  }
  // The sum itself stays in integers: ticks for 2024 are about 6.4e17, more than a double holds
  // exactly. Advance(1.5) adds 15,000,000.
  ticks_ += static_cast<int64_t>(std::llround(seconds * DateTime::kTicksPerSecond));
  if (seconds > 0) realtime_ += seconds;
}

void ManualClock::AdvanceRealtime(double seconds) {
  if (seconds < 0) throw std::invalid_argument("clock: real time never goes back");
  realtime_ += seconds;
}

}  // namespace engine
