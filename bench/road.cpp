// The main road headless, as fast as it runs: a fresh start to the menu, campaign level 1 launched
// from the campaign map, a minute of fighting with the arrow keys and the attack button, and the
// loading screens on to the next level and back to the menu. Reported:
//   frames_per_s      frames of the road per second of wall time
//   x_real_time       game seconds per wall second (frames at 1/60 s)
//   startup_ms        from an empty world to the interactive menu (content registered, the menu
//                     scene built and its first frame run)
//   peak_rss_mb       the process's peak resident memory (getrusage)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Driver.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr float kFrame = 1.f / 60;

std::string RoadScript() {
  std::ostringstream s;
  s << "frames 10\n"
       "press btnCampain\n"
       "frames 3\n"
       "press BtnLevel1\n"
       "press btnStart\n"
       "frames 30\n"
       "key down right\n"
       "seconds 2\n"
       "key up right\n"
       "seconds 3\n";
  for (int i = 0; i < 30; ++i)
    s << "key down right\nframes 10\nkey up right\nhold Btn_Attack 40\n"
         "key down left\nframes 10\nkey up left\nhold Btn_Attack 40\n";
  s << "scene FadeGamePlay\n"
       "seconds 3\n"
       "set int SaveDir 1\n"
       "scene FadeMenu\n"
       "seconds 3\n";
  return s.str();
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
    clock.Set(2026, 12, 26, 9);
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

void BM_MainRoad(benchmark::State& state) {
  const std::string script = RoadScript();
  double frames = 0, wall = 0;
  for (auto _ : state) {
    FreshStart fresh;
    engine::World world(1);
    app::StartGame(world);
    std::ostringstream out;
    int count = 0;
    app::DriverContext ctx{world, out, kFrame, nullptr};
    ctx.frames = [&](int n) {
      for (int i = 0; i < n; ++i) world.Tick(kFrame);
      count += n;
    };
    std::istringstream in(script);
    auto start = std::chrono::steady_clock::now();
    int rc = app::RunScript(ctx, in, "road");
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (rc != 0) {
      state.SkipWithError("the road script failed");
      break;
    }
    frames += count;
    benchmark::DoNotOptimize(out.str().size());
  }
  if (wall > 0) {
    state.counters["frames_per_s"] = frames / wall;
    state.counters["x_real_time"] = frames * kFrame / wall;
  }
  state.counters["peak_rss_mb"] = PeakRssMb();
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
