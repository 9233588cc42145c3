#pragma once
// Stand-in for the remote-settings service: values by key from the "remote" section of the settings
// file. An absent key, or one of another type, reads false, "" or 0.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Services;

class RemoteSettings {
 public:
  explicit RemoteSettings(Services& services) : services_(services) {}
  bool GetBool(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  int32_t GetInt(std::string_view key) const;

 private:
  Services& services_;
};

}  // namespace engine
