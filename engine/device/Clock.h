#pragma once

#include <cstdint>

namespace engine {

// A local date and time with 100-ns precision. `ticks` counts 100-ns intervals since
// 0001-01-01 00:00:00 in the proleptic Gregorian calendar (as stored by the chest timers).
struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // Ticks of 9999-12-31 23:59:59.9999999, the last representable instant.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  int year = 1;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  int millisecond = 0;
  int day_of_week = 1;  // 0 = Sunday .. 6 = Saturday
  int64_t ticks = 0;

  // Throws std::out_of_range outside 0..kMaxTicks.
  static DateTime FromTicks(int64_t ticks);
  // Throws std::invalid_argument for a date or time that does not exist (year outside 1..9999).
  static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  bool operator==(const DateTime&) const = default;
};

// The clock the game reads: local date and time, and a monotonic real time for real-time waits.
// Game code never reads the system clock directly; tests install a ManualClock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  // Seconds on a clock that never goes back; only differences are meaningful.
  virtual double RealtimeSeconds() const = 0;

  // The installed clock, or the system clock when none is.
  static Clock& Current();
  // Installs `clock` (not owned; nullptr restores the system clock) and returns the previous one.
  static Clock* Install(Clock* clock);
};

// The system's local time zone and a monotonic clock.
class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  double RealtimeSeconds() const override;
};

// A clock that moves only when told. Starts at 2024-01-01 00:00:00 with real time 0.
class ManualClock : public Clock {
 public:
  ManualClock();
  DateTime Now() const override { return DateTime::FromTicks(ticks_); }
  double RealtimeSeconds() const override { return realtime_; }

  void Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  void SetTicks(int64_t ticks);
  // Moves the local time by `seconds` (negative goes back, as when the player sets the device clock
  // back). Positive steps also advance the real time, since that much time passed; negative ones
  // leave it alone.
  void Advance(double seconds);
  // Moves only the real time; a negative step throws std::invalid_argument.
  void AdvanceRealtime(double seconds);

 private:
  int64_t ticks_;
  double realtime_ = 0.0;
};

// Installs a clock for the lifetime of the object and restores the previous one.
class ScopedClock {
 public:
  explicit ScopedClock(Clock* clock) : previous_(Clock::Install(clock)) {}
  ~ScopedClock() { Clock::Install(previous_); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

}  // namespace engine
