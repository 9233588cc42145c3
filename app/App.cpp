/*
 * Turns the command line into one run of the game and its exit code. Main reads the options, works
 * out which mode they ask for, prepares the data folder, the store, the settings and the device in
 * that order, then hands over to a soak, an endurance run, a window or a headless script.
 * StartGame and QuitGame frame a session: the first creates the world's systems and opens a scene,
 * the second sends the quit notice and writes the store.
 */
#include "app/App.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <type_traits>

#include "app/Driver.h"
#include "app/Endurance.h"
#include "app/Soak.h"
#include "app/Window.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreFlush.h"

namespace app {

namespace {

// An empty string, or a zero in endurance, width and height, means the option was not given. The
// accepted ranges leave zero out for those three, so the two cases cannot be confused.
struct Options {
  bool headless = false;
  std::string dataDir;
  std::string script;
  std::string contentDir;
  std::string settings;
  std::string screenshot;
  std::string scene = "Menu";
  std::string soak;     ///< --soak LEVELS
  std::string soakOne;  ///< --soak-one LEVEL (the child of a soak)
  int endurance = 0;    ///< --endurance N
  uint64_t seed = 1;
  float frameTime = 1.f / 60;
  bool debugView = false;
  int width = 0, height = 0;
};

// Returns the exit code for a bad command line, so a caller can report and leave in one statement.
int Usage(const char* message) {
  std::fprintf(stderr,
               "%s\nusage: brawler [--data-dir DIR] [--settings FILE] [--content-dir DIR] [--scene NAME]\n"
               "       brawler [--script FILE [--frame-time S] [--seed N]] [--screenshot FILE]\n"
               "               [--debug-view] [--window WIDTHxHEIGHT]\n"
               "       brawler --headless [--data-dir DIR] [--seed N] [--frame-time S] --script FILE|-\n"
               "       brawler --headless --soak all|DIFFICULTY:N[-M],... [--seed N]\n"
               "       brawler --headless --endurance N [--seed N] [--data-dir DIR]\n",
               message);
  return 2;
}

}  // namespace

// The results of the Get calls are dropped: they are made so that the systems exist. Throws on an
// unknown scene, which the headless path in Main reports as a failed start.
void StartGame(engine::World& world, const std::string& scene) {
  world.Get<engine::StoreFlush>();
  // The systems every scene uses exist before any hook runs.
  world.Get<engine::InputSystem>();
  world.Get<engine::UI>();
  world.Get<engine::Audio>();
  world.Get<engine::RenderSystem>();
  content::RegisterAll(world);
  if (!world.HasScene(scene)) throw std::runtime_error("no scene named '" + scene + "'");
  world.LoadSceneNow(scene);
}

// The notice goes out first, so that what its receivers put in the store is still part of the last
// save.
bool QuitGame(engine::World& world) {
  world.NotifyQuit();
  engine::Prefs& prefs = engine::Prefs::Global();
  // With the writer thread stopped, the last save is made here and its result can become the
  // return value.
  prefs.StopWriter();
  if (prefs.SaveNow()) return true;
  std::fprintf(stderr,
               "brawler: the progress of this session could not be saved (%s); the store file %s keeps "
               "what was saved before\n",
               prefs.write_error().c_str(), prefs.path().c_str());
  return false;
}

namespace {

// A number of the command line: the whole text parsed, finite, within [lo, hi].
template <class T>
T NumberArg(const std::string& name, const std::string& text, T lo, T hi) {
  // from_chars skips no blanks and stops at the first character that does not fit: "12x" parses as
  // 12 but leaves p on the x, so it is refused.
  T v{};
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  bool ok = ec == std::errc() && p == text.data() + text.size() && !text.empty();
  // from_chars accepts "nan" for a float, and a NaN would pass both range comparisons below, since
  // each is false for it.
  if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(v);
  if (!ok || v < lo || v > hi) {
    auto shown = [](T x) {
      if constexpr (std::is_floating_point_v<T>) return engine::FormatGeneral(x);
      else return std::to_string(x);
    };
    throw std::runtime_error(name + " takes a number from " + shown(lo) + " to " + shown(hi) + ", not '" + text + "'");
  }
  return v;
}

}  // namespace

int Main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i on, so the loop does not read the value as an option. The next word is taken
    // whatever it looks like, which lets "-" through for --script.
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(std::string(name) + " needs a value");
      return argv[++i];
    };
    try {
      if (a == "--headless") o.headless = true;
      else if (a == "--data-dir") {
        o.dataDir = value("--data-dir");
        // Further down an empty name means "no folder given", so an empty value would quietly
        // select the default folder.
        if (o.dataDir.empty()) return Usage("--data-dir needs a folder name, not an empty one");
      }
      else if (a == "--content-dir") o.contentDir = value("--content-dir");
      else if (a == "--settings") o.settings = value("--settings");
      else if (a == "--script") o.script = value("--script");
      else if (a == "--seed") o.seed = NumberArg<uint64_t>("--seed", value("--seed"), 0, UINT64_MAX);
      else if (a == "--frame-time") o.frameTime = NumberArg<float>("--frame-time", value("--frame-time"), 1e-4f, 1.f);
      else if (a == "--screenshot") o.screenshot = value("--screenshot");
      else if (a == "--scene") o.scene = value("--scene");
      else if (a == "--debug-view") o.debugView = true;
      else if (a == "--window") {
        std::string size = value("--window");
        // The first x divides the text: "800x600" gives "800" and "600", while "800x600x2" leaves
        // "600x2", which NumberArg refuses.
        size_t x = size.find('x');
        if (x == std::string::npos) return Usage("--window takes WIDTHxHEIGHT, e.g. 800x600");
        o.width = NumberArg<int>("--window width", size.substr(0, x), 320, 16384);
        o.height = NumberArg<int>("--window height", size.substr(x + 1), 180, 16384);
        if (o.width < 320 || o.height < 180) return Usage("--window needs at least 320x180");
      }
      else if (a == "--soak") o.soak = value("--soak");
      else if (a == "--soak-one") o.soakOne = value("--soak-one");
      else if (a == "--endurance") o.endurance = NumberArg<int>("--endurance", value("--endurance"), 1, 1000000);
      else return Usage(("unknown option " + a).c_str());
    } catch (const std::exception& e) {
      return Usage(e.what());
    }
  }
  // A missing script is reported before the store is loaded or a window opened. The error_code
  // overload matters because no try block surrounds this check.
  if (!o.script.empty() && o.script != "-") {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.script, ec) || !std::ifstream(o.script))
      return Usage(("--script " + o.script + " is not a readable file").c_str());
  }
  // The parent of a soak returns from this block, before the data folder and the store are
  // touched.
  if (!o.soak.empty()) {
    // Every level runs in a child of its own, with a data folder of its own.
    if (!o.script.empty() || !o.soakOne.empty() || !o.dataDir.empty())
      return Usage("--soak takes only --seed (each level gets a fresh data folder)");
    std::error_code ec;
    // The link names the running binary itself, however it was started; argv[0] serves only when
    // the link cannot be read.
    std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    return RunSoak(ec ? std::string(argv[0]) : self, o.soak, o.seed);
  }
  // Set only when the folder is made here. The removal after the run depends on it, so a folder
  // named with --data-dir is kept.
  std::string enduranceDir;
  if (o.endurance) {
    if (!o.headless || !o.script.empty() || !o.soakOne.empty())
      return Usage("--endurance runs headless, without --script");
    if (o.dataDir.empty()) {
      // A data folder of its own, never the player's.
      std::string pattern = (std::filesystem::temp_directory_path() / "brawler-endurance-XXXXXX").string();
      // mkdtemp replaces the X's in place, so it needs the string's own buffer, and pattern then
      // holds the real name.
      if (!mkdtemp(pattern.data())) return Usage("--endurance: cannot make a temporary data folder");
      o.dataDir = enduranceDir = pattern;
    }
  }
  if (!o.soakOne.empty() && (o.dataDir.empty() || !o.script.empty()))
    return Usage("--soak-one needs --data-dir and no --script");
  // The root has to be set before Ensure creates the folder and PathOf builds the store's path
  // from it.
  if (!o.dataDir.empty()) engine::DataFolder::Global().SetRoot(o.dataDir);
  if (!o.contentDir.empty()) content::SetContentDir(o.contentDir);
  if (!engine::DataFolder::Global().Ensure()) {
    std::fprintf(stderr, "brawler: cannot create the data folder %s\n", engine::DataFolder::Global().root().c_str());
    return 1;
  }
  engine::Prefs::Global().Load(engine::DataFolder::Global().PathOf("prefs.json"));
  // The writer thread takes the store's file writes out of the frames.
  engine::Prefs::Global().StartWriter();
  // Settings come before any service: the stand-ins read them when they are first used.
  if (o.settings.empty()) {
    engine::Settings::Global().Load(engine::DataFolder::Global());
  } else {
    engine::Settings::Global().Load(o.settings);
  }
  engine::Device::Global().Configure(engine::Settings::Global());
  engine::Device::Global().SetHeadless(o.headless);

  if (!o.soakOne.empty()) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // --soak-one does not require --headless, so the device is switched to headless here whatever
    // the option said.
    engine::Device::Global().SetHeadless(true);
    return RunSoakOne(o.soakOne, o.seed, o.frameTime);
  }
  if (o.endurance) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    int rc = RunEndurance(o.endurance, o.seed, o.frameTime);
    if (!enduranceDir.empty()) {
      // The error_code keeps a failed removal from throwing and so from replacing the run's own
      // result.
      std::error_code ec;
      std::filesystem::remove_all(enduranceDir, ec);
    }
    return rc;
  }
  if (!o.headless)
    return RunWindow(
        WindowOptions{o.script, o.frameTime, o.seed, o.screenshot, o.scene, o.debugView, o.width, o.height});
  // From here on the run is headless and driven by a script.
  if (!o.screenshot.empty()) return Usage("--screenshot needs a window (leave out --headless)");
  if (o.script.empty()) return Usage("--headless needs --script FILE (or - for standard input)");

  // SDL reads this variable when its audio starts, so it must be set before StartGame creates the
  // Audio system. The 1 overwrites a value from the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::World world(o.seed);
  // Declared out here because in may point to it until RunScript returns.
  std::ifstream file;
  std::istream* in = &std::cin;
  if (o.script != "-") {
    file.open(o.script);
    if (!file) {
      std::fprintf(stderr, "brawler: cannot open script %s\n", o.script.c_str());
      return 2;
    }
    in = &file;
  }
  try {
    StartGame(world, o.scene);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brawler: start-up failed: %s\n", e.what());
    return 1;
  }
  DriverContext ctx{world, std::cout, o.frameTime, nullptr};
  // The test player is made with this seed on first use, so it must be set before the script runs.
  ctx.seed = o.seed;
  // Each frame is one Tick of the fixed frame time: at the default 1/60, 60 frames pass 1 second.
  // The lambda holds world and o by reference; both outlive ctx.
  ctx.frames = [&](int n) {
    for (int i = 0; i < n; ++i) world.Tick(o.frameTime);
  };
  int rc = RunScript(ctx, *in, o.script == "-" ? "stdin" : o.script);
  std::cout.flush();
  // A failed script keeps its own code and skips QuitGame, so neither the quit notice nor the
  // final save happens then.
  if (rc == 0 && !QuitGame(world)) rc = 1;
  return rc;
}

}  // namespace app
