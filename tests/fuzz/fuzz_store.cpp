// The store loader: any file in the store's place loads (or is moved aside) without an exception,
// every declared key it keeps is of its type and within its range, and the loaded store writes and
// reads back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/Prefs.h"

namespace {
namespace fs = std::filesystem;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir = fs::temp_directory_path() / ("brawler-fuzz-store-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "prefs.json").string();
  std::ofstream(path, std::ios::binary) << std::string_view(reinterpret_cast<const char*>(data), size);

  const engine::PrefRegistry& registry = engine::PrefRegistry::Global();
  engine::Prefs prefs(path, &registry);
  for (const engine::Prefs::Entry& e : prefs.Entries()) {
    if (!registry.Find(e.key)) continue;
    // A kept declared key reads with its declared type.
    switch (registry.Find(e.key)->type) {
      case engine::PrefType::kInt:
        if (!registry.Check(e.key, prefs.GetInt(e.key)).empty()) std::abort();
        break;
      case engine::PrefType::kFloat:
        if (!registry.Check(e.key, prefs.GetFloat(e.key)).empty()) std::abort();
        break;
      case engine::PrefType::kString:
        (void)prefs.GetString(e.key);
        break;
    }
  }
  const std::string text = prefs.Serialize();
  (void)prefs.Dump();
  if (prefs.SaveNow()) {
    engine::Prefs back(path, &registry);
    if (back.Serialize() != text) std::abort();
  }
  return 0;
}
