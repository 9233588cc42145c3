// The settings loader: any settings file loads (or is reported damaged) without an exception, and
// every built-in setting then reads with its type.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/device/Settings.h"

namespace {
namespace fs = std::filesystem;

// Every built-in setting read with its type, by dotted name.
void ReadAll(const engine::Settings& settings, const engine::Settings::Json& node, const std::string& prefix) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
    if (it->is_object()) {
      ReadAll(settings, *it, key);
    } else if (it->is_string()) {
      (void)settings.GetString(key);
    } else if (it->is_boolean()) {
      (void)settings.GetBool(key);
    } else if (it->is_number_integer()) {
      (void)settings.GetInt(key);
      (void)settings.GetIntInRange(key, 0, 3600);
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir = fs::temp_directory_path() / ("brawler-fuzz-settings-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "settings.json").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      << std::string_view(reinterpret_cast<const char*>(data), size);
  engine::Settings settings;
  settings.Load(path);
  ReadAll(settings, engine::Settings::Defaults(), "");
  (void)settings.FindInt("remote.Coin1");
  (void)settings.FindString("remote.Code1");
  (void)settings.FindBool("remote.Enable1");
  return 0;
}
