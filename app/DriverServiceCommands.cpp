// Driver commands for the device and the service stand-ins:
//   clock YYYY-MM-DD HH:MM:SS    set the local date and time
//   clock +SECONDS | -SECONDS    move the local time forward or back
//   network on|off               network reachability
//   ads fill on|off              whether ad loads find an ad
//   ads watch on|off             whether rewarded videos are watched to the end
//   ads hold on|off              hold the ads' answers until released (off sends the held ones on)
//   ads release [all|NAME]       send the first held answer (named NAME: loaded, failed, opening,
//                                rewarded, closed, "interstitial loaded", ...) or all of them
//   dump events                  analytics events since the last dump, one JSON line each
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/sdk/Services.h"

namespace app {

namespace {

bool OnOff(const std::vector<std::string>& a, size_t i, const char* usage) {
  if (a.size() != i + 1 || (a[i] != "on" && a[i] != "off")) throw ScriptError(std::string("usage: ") + usage);
  return a[i] == "on";
}

// The clock the driver sets: the installed manual clock, or one installed now at the current time.
engine::ManualClock& DriverClock() {
  engine::Clock& current = engine::Clock::Current();
  if (auto* manual = dynamic_cast<engine::ManualClock*>(&current)) return *manual;
  static engine::ManualClock clock;
  clock.SetTicks(current.Now().ticks);
  clock.AdvanceRealtime(current.RealtimeSeconds());  // real time keeps going forward from here
  engine::Clock::Install(&clock);
  return clock;
}

int Field(const std::string& text, size_t pos, size_t len) {
  int v = 0;
  const char* begin = text.data() + pos;
  auto [p, ec] = std::from_chars(begin, begin + len, v);
  if (ec != std::errc() || p != begin + len) throw ScriptError("clock: bad date or time '" + text + "'");
  return v;
}

void SetClock(const std::string& date, const std::string& time) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-' || time.size() != 8 || time[2] != ':' ||
      time[5] != ':')
    throw ScriptError("usage: clock YYYY-MM-DD HH:MM:SS");
  engine::DateTime t;
  try {
    t = engine::DateTime::FromFields(Field(date, 0, 4), Field(date, 5, 2), Field(date, 8, 2),
                                     Field(time, 0, 2), Field(time, 3, 2), Field(time, 6, 2));
  } catch (const std::invalid_argument& e) {
    throw ScriptError(e.what());
  }
  DriverClock().SetTicks(t.ticks);
}

void MoveClock(const std::string& text) {
  double seconds = 0;
  const char* begin = text.data() + 1;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(begin, end, seconds);
  if (text.size() < 2 || ec != std::errc() || p != end || !std::isfinite(seconds) || begin[0] == '-' ||
      begin[0] == '+')
    throw ScriptError("usage: clock +SECONDS or clock -SECONDS, not '" + text + "'");
  if (text[0] == '-') seconds = -seconds;
  try {
    DriverClock().Advance(seconds);
  } catch (const std::out_of_range& e) {
    throw ScriptError(e.what());
  }
}

}  // namespace

// Registered at load time (app is linked whole); tests read it to pull these commands in.
extern const bool serviceCommandsRegistered;
const bool serviceCommandsRegistered = [] {
  RegisterCommand("clock", [](DriverContext&, const std::vector<std::string>& a) {
    if (a.size() == 2) return SetClock(a[0], a[1]);
    if (a.size() == 1 && !a[0].empty() && (a[0][0] == '+' || a[0][0] == '-')) return MoveClock(a[0]);
    throw ScriptError("usage: clock YYYY-MM-DD HH:MM:SS | clock +SECONDS | clock -SECONDS");
  });
  RegisterCommand("network", [](DriverContext&, const std::vector<std::string>& a) {
    engine::Device::Global().SetNetworkReachable(OnOff(a, 0, "network on|off"));
  });
  RegisterCommand("ads", [](DriverContext& c, const std::vector<std::string>& a) {
    const char* usage = "usage: ads fill|watch|hold on|off, ads release [all|NAME]";
    if (a.empty()) throw ScriptError(usage);
    engine::Ads& ads = c.world.Get<engine::Services>().ads();
    if (a[0] == "fill") {
      ads.SetFill(OnOff(a, 1, "ads fill on|off"));
    } else if (a[0] == "watch") {
      ads.SetWatchToEnd(OnOff(a, 1, "ads watch on|off"));
    } else if (a[0] == "hold") {
      ads.SetHold(OnOff(a, 1, "ads hold on|off"));
    } else if (a[0] == "release") {
      if (!ads.held()) throw ScriptError("ads release: the ads are not held (ads hold on)");
      std::string name;
      for (size_t i = 1; i < a.size(); ++i) name += (i > 1 ? " " : "") + a[i];
      if (name == "all") {
        while (ads.Release()) {
        }
      } else if (!ads.Release(name)) {
        throw ScriptError("ads release: no held answer" + (name.empty() ? std::string() : " named '" + name + "'"));
      }
    } else {
      throw ScriptError(usage);
    }
  });
  RegisterCommand("dump events", [](DriverContext& c, const std::vector<std::string>& a) {
    if (!a.empty()) throw ScriptError("usage: dump events");
    for (const engine::AnalyticsEvent& e : c.world.Get<engine::Services>().analytics().TakeUndumped())
      c.out << e.ToJson() << "\n";
  });
  return true;
}();

}  // namespace app
