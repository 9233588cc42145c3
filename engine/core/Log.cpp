/*
 * Prints messages to stderr by explicit length, since a string_view need not end in a zero byte;
 * only Error ignores the Enabled() switch.
 */
#include "engine/core/Log.h"

namespace engine::Log {

void Info(std::string_view message) {
  if (Enabled()) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}
void Warning(std::string_view message) {
  if (Enabled()) std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(message.size()), message.data());
}
void Error(std::string_view message) {
  std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace engine::Log
