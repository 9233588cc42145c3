/*
 * Reads typed values from the settings under a common prefix, so the key "x" is looked up as
 * "remote.x". Each call asks the settings again, and no copy is kept here.
 */
#include "engine/sdk/RemoteSettings.h"

#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"

namespace engine {

namespace {
std::string RemoteKey(std::string_view key) { return "remote." + std::string(key); }
}  // namespace

bool RemoteSettings::GetBool(std::string_view key) const {
  return services_.settings().FindBool(RemoteKey(key)).value_or(false);
}

std::string RemoteSettings::GetString(std::string_view key) const {
  return services_.settings().FindString(RemoteKey(key)).value_or("");
}

int32_t RemoteSettings::GetInt(std::string_view key) const {
  return services_.settings().FindInt(RemoteKey(key)).value_or(0);
}

}  // namespace engine
