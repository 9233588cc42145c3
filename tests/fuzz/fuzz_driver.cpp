// The driver script: any script runs to its end or stops with a message and exit code 2; nothing
// escapes and nothing aborts. One game runs for the whole session (a fresh data folder), and each
// input may run at most a few seconds of frames, so that the fuzzer stays fast.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Driver.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerInput = 300;

struct Game {
  Game() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir = fs::temp_directory_path() / ("brawler-fuzz-driver-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::DataFolder::Global().SetRoot(dir.string());
    engine::DataFolder::Global().Ensure();
    engine::Prefs::Global().Load(engine::DataFolder::Global().PathOf("prefs.json"));
    engine::Settings::Global().Load(engine::DataFolder::Global());
    engine::Device::Global().Configure(engine::Settings::Global());
    engine::Device::Global().SetHeadless(true);
    world = std::make_unique<engine::World>(1);
    app::StartGame(*world);
  }
  fs::path dir;
  std::unique_ptr<engine::World> world;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Counts of a billion frames would only take long; by-name calls reach any method of the game,
  // beyond what the driver checks.
  int digits = 0;
  for (char c : text) {
    digits = c >= '0' && c <= '9' ? digits + 1 : 0;
    if (digits > 6) return 0;
  }
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.find("call") != std::string::npos) return 0;
  static Game game;
  int budget = kFramesPerInput;
  std::ostringstream out;
  app::DriverContext ctx{*game.world, out, 1.f / 60, [&](int n) {
                           for (int i = 0; i < n && budget > 0; ++i, --budget) game.world->Tick(1.f / 60);
                         }};
  std::istringstream script(text);
  int rc = app::RunScript(ctx, script, "fuzz");
  if (rc != 0 && rc != 2) std::abort();
  return 0;
}
