// The main road headless, as fast as it runs: the road scripts of the tests (tests/scripts/road_*.txt:
// a fresh start, level 1 won and back to the map, on to level 2, a loss and a retry), each from a
// fresh start, driven only through input and the UI. Reported:
//   frames_per_s      frames of the road per second of wall time
//   x_real_time       game seconds per wall second (frames at 1/60 s)
//   startup_ms        a fresh launch of the game (a process of its own, a fresh data folder) until
//                     its menu is interactive: the menu's first frame has run (median; startup_min_ms
//                     the fastest); quit_ms the quit that follows, to the process's end
//   road_frames       frames of one pass over the road
//   peak_rss_mb       peak resident memory of a run of the road (getrusage of the child that ran it)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
const char* const kRoadScripts[] = {"road_fresh_start", "road_campaign_win", "road_next_level",
                                    "road_lose_retry"};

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

/// Starts the game as a fresh process on a fresh data folder, headless, with its script on a pipe:
/// the time from the launch until the menu's first frame has run and the driver has answered is
/// the start-up; the quit that follows (quit notices, the store written) and the exit are reported
/// apart.
void BM_StartupFreshProcess(benchmark::State& state) {
  std::vector<double> startup, quit;
  for (auto _ : state) {
    auto dir = std::filesystem::temp_directory_path() / ("brawler-bench-start-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      execl(BRAWLER_EXE, BRAWLER_EXE, "--headless", "--data-dir", dir.c_str(), "--script", "-", nullptr);
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    const char script[] = "frames 1\necho ready\n";
    bool ok = write(in[1], script, sizeof script - 1) == static_cast<ssize_t>(sizeof script - 1);
    std::string seen;
    char buffer[256];
    while (ok && seen.find("ready\n") == std::string::npos) {
      ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0)
        ok = false;
      else
        seen.append(buffer, static_cast<size_t>(n));
    }
    auto ready = std::chrono::steady_clock::now();
    ok = ok && write(in[1], "quit\n", 5) == 5;
    close(in[1]);
    while (read(out[0], buffer, sizeof buffer) > 0) {
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    std::filesystem::remove_all(dir);
    if (!ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not start and quit cleanly");
      return;
    }
    startup.push_back(std::chrono::duration<double, std::milli>(ready - start).count());
    quit.push_back(std::chrono::duration<double, std::milli>(end - ready).count());
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  };
  state.counters["startup_ms"] = median(startup);
  state.counters["startup_min_ms"] = startup.empty() ? 0 : *std::min_element(startup.begin(), startup.end());
  state.counters["quit_ms"] = median(quit);
}
BENCHMARK(BM_StartupFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace
