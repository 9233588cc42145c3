#pragma once
// Diagnostic log. Game logging can be switched off (the analytics facade does so at start-up);
// errors of the platform itself are always printed.
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

namespace Log {
inline bool& Enabled() {
  static bool enabled = true;
  return enabled;
}
void Info(std::string_view message);
void Warning(std::string_view message);
/// Always printed, whatever the switch.
void Error(std::string_view message);
}  // namespace Log

}  // namespace engine
