/*
 * Stamps each event with the clock's time, appends it to the log file and then keeps it in a
 * bounded list in memory. dumped_ counts the events at the front of that list already handed out
 * by TakeUndumped. It must not exceed the list's size, so whatever shortens the list adjusts it
 * too.
 */
#include "engine/sdk/Analytics.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"

namespace engine {

namespace {

std::string FormatTime(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

}  // namespace

// Parameters go out as an array of name and value pairs, not as one object, so a repeated name
// survives. The dump has no indent and JSON escapes line breaks inside texts, which keeps an event
// on one line of the log.
std::string AnalyticsEvent::ToJson(bool withTime) const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  if (withTime) j["time"] = time;
  j["event"] = name;
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  for (const AnalyticsParameter& p : parameters) {
    nlohmann::ordered_json one = nlohmann::ordered_json::object();
    one["name"] = p.name;
    if (const auto* s = std::get_if<std::string>(&p.value))
      one["value"] = *s;
    else
      one["value"] = std::get<int64_t>(p.value);
    params.push_back(std::move(one));
  }
  j["params"] = std::move(params);
  // Texts the game sends may be cut anywhere; never let a bad byte stop the log.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Analytics::CheckAndFixDependencies(Callback<const std::string&> onDone) {
  services_.Answer(onDone, services_.settings().GetString("analytics.dependencyStatus"));
}

void Analytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
  if (name.empty()) {
    Log::Warning("analytics: an event without a name is not logged");
    return;
  }
  AnalyticsEvent event{std::string(name), std::move(parameters), FormatTime(Clock::Current().Now())};
  Append(event);
  // A long run keeps only the newest events (the log file has them all): the oldest half goes when
  // the list is full.
  if (events_.size() >= 2 * kKeptEvents) {
    events_.erase(events_.begin(), events_.begin() + static_cast<long>(kKeptEvents));
    // With 8192 events and 5000 dumped, 4096 go and 904 of the rest count as dumped. With 3000
    // dumped the count becomes 0, and the 1096 undumped events among those removed are no longer
    // handed out.
    dumped_ = dumped_ > kKeptEvents ? dumped_ - kKeptEvents : 0;
  }
  events_.push_back(std::move(event));
}

void Analytics::Append(const AnalyticsEvent& event) {
  const DataFolder& folder = services_.dataFolder();
  std::string error;
  std::ofstream out;
  if (folder.Ensure(&error)) {
    out.open(folder.PathOf(kLogFile), std::ios::app | std::ios::binary);
    if (out) out << event.ToJson(true) << '\n';
    out.flush();
  }
  if (!out) {
    if (!writeFailed_)
      Log::Error("analytics: cannot append to " + folder.PathOf(kLogFile) +
                 (error.empty() ? "" : " (" + error + ")") + "; events are kept in memory only");
    writeFailed_ = true;
  } else {
    writeFailed_ = false;
  }
}

std::vector<AnalyticsEvent> Analytics::TakeUndumped() {
  std::vector<AnalyticsEvent> out(events_.begin() + static_cast<long>(dumped_), events_.end());
  dumped_ = events_.size();
  return out;
}

void Analytics::Clear() {
  events_.clear();
  dumped_ = 0;
}

}  // namespace engine
