#pragma once
// Stand-in for the analytics service: events with string or integer parameters and the standard
// app-open event. Each event is kept in memory (tests, the driver's "dump events") and appended as one
// JSON line to "analytics.log" in the data folder. The dependency check answers later with the status
// of the setting "analytics.dependencyStatus".
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/sdk/Callback.h"

namespace engine {

class Services;

struct AnalyticsParameter {
  AnalyticsParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  AnalyticsParameter(std::string name, const char* value)
      : name(std::move(name)), value(std::string(value)) {}
  AnalyticsParameter(std::string name, int64_t value) : name(std::move(name)), value(value) {}
  AnalyticsParameter(std::string name, int value) : name(std::move(name)), value(int64_t{value}) {}

  std::string name;
  std::variant<std::string, int64_t> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
  /// The local time it was logged, "YYYY-MM-DD HH:MM:SS".
  std::string time;

  /// {"event":NAME,"params":[{"name":N,"value":V},...]}; with `withTime`, "time" comes first.
  std::string ToJson(bool withTime = false) const;
};

class Analytics {
 public:
  /// The standard app-open event.
  static constexpr const char* kAppOpen = "app_open";
  static constexpr const char* kLogFile = "analytics.log";

  explicit Analytics(Services& services) : services_(services) {}

  /// Checks the service's dependencies; answers the status later ("Available" when usable).
  void CheckAndFixDependencies(Callback<const std::string&> onDone);
  /// Logs an event; parameters keep their order (a name may come more than once).
  void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});
  void LogAppOpen() { LogEvent(kAppOpen); }

  /// The newest events kept: a long run keeps between this many and twice as many.
  static constexpr size_t kKeptEvents = 4096;
  /// Every event logged by these services (the newest ones of a long run), in order.
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  /// The events logged since the last call (the driver's "dump events").
  std::vector<AnalyticsEvent> TakeUndumped();
  /// Forgets the kept events (not the log file).
  void Clear();

 private:
  void Append(const AnalyticsEvent& event);

  Services& services_;
  std::vector<AnalyticsEvent> events_;
  size_t dumped_ = 0;
  bool writeFailed_ = false;
};

}  // namespace engine
