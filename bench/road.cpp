// The main road headless, as fast as it runs: the road scripts of the tests (tests/scripts/road_*.txt:
// a fresh start, level 1 won and back to the map, on to level 2, a loss and a retry), each from a
// fresh start, driven only through input and the UI. Reported:
//   frames_per_s      frames of the road per second of wall time
//   x_real_time       game seconds per wall second (frames at 1/60 s)
//   startup_ms        from an empty world to the interactive menu (content registered, the menu
//                     scene built and its first frame run)
//   road_frames       frames of one pass over the road
//   peak_rss_mb       peak resident memory of a run of the road (getrusage of the child that ran it)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/Driver.h"
#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr float kFrame = 1.f / 60;

/// The road scripts of the tests, read from the source tree beside the content folder.
const char* const kRoadScripts[] = {"road_fresh_start", "road_campaign_win", "road_next_level", "road_lose_retry"};

std::string ReadScript(const std::string& name) {
  std::filesystem::path path =
      std::filesystem::path(content::ContentDir()).parent_path() / "tests" / "scripts" / (name + ".txt");
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A fresh data folder and store, as on a first start.
struct FreshStart {
  FreshStart() {
    dir = std::filesystem::temp_directory_path() / ("brawler-bench-road-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::DataFolder::Global().SetRoot(dir.string());
    engine::DataFolder::Global().Ensure();
    engine::Prefs::Global().DeleteAll();
    engine::Prefs::Global().Load(engine::DataFolder::Global().PathOf("prefs.json"));
    engine::Settings::Global().Load(engine::DataFolder::Global());
    engine::Device::Global().Configure(engine::Settings::Global());
    engine::Device::Global().SetHeadless(true);
  }
  ~FreshStart() {
    engine::Prefs::Global().DeleteAll();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  engine::ManualClock clock;
  engine::ScopedClock installed{&clock};
};

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes on Linux
}

/// What one road script run reports back from its own process.
struct RunResult {
  int rc = 1;
  double frames = 0;
  double seconds = 0;
};

/// Runs one script in a child process, as a launch of the game: statics and the menu's once-per-launch
/// state start fresh, as they do for a person starting the game again.
RunResult RunInChild(const std::string& name, const std::string& script) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    RunResult r;
    {
      FreshStart fresh;
      engine::World world(1);
      app::StartGame(world);
      std::ostringstream out;
      app::DriverContext ctx{world, out, kFrame, nullptr};
      ctx.frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.Tick(kFrame);
        r.frames += n;
      };
      std::istringstream in(script);
      auto start = std::chrono::steady_clock::now();
      r.rc = app::RunScript(ctx, in, name);
      r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ssize_t written = write(fds[1], &r, sizeof r);
    _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
  }
  close(fds[1]);
  RunResult r;
  if (pid < 0 || read(fds[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) r = {};
  close(fds[0]);
  if (pid > 0) waitpid(pid, nullptr, 0);
  return r;
}

void BM_MainRoad(benchmark::State& state) {
  std::vector<std::pair<std::string, std::string>> scripts;
  for (const char* name : kRoadScripts) {
    scripts.emplace_back(name, ReadScript(name));
    if (scripts.back().second.empty()) {
      state.SkipWithError((std::string("cannot read the road script ") + name).c_str());
      return;
    }
  }
  double frames = 0, wall = 0;
  for (auto _ : state) {
    for (const auto& [name, script] : scripts) {
      RunResult r = RunInChild(name, script);
      if (r.rc != 0) {
        state.SkipWithError(("the road script " + name + " failed").c_str());
        return;
      }
      frames += r.frames;
      wall += r.seconds;
    }
  }
  if (wall > 0) {
    state.counters["frames_per_s"] = frames / wall;
    state.counters["x_real_time"] = frames * kFrame / wall;
  }
  state.counters["road_frames"] = frames / static_cast<double>(state.iterations());
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  state.counters["peak_rss_mb"] = static_cast<double>(children.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_MainRoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartupToMenu(benchmark::State& state) {
  double total = 0;
  for (auto _ : state) {
    FreshStart fresh;
    auto start = std::chrono::steady_clock::now();
    {
      engine::World world(1);
      app::StartGame(world);
      world.Tick(kFrame);  // the menu's first start: defaults written, panels open, buttons live
      total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["startup_ms"] = total * 1000 / static_cast<double>(state.iterations());
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_StartupToMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
