// Frame cost of the heaviest campaign fight: six enemies alive at once (the most a shipped level
// sends), the hero fighting with its combo, and a kill every 40 frames, with the coins, stones and
// store saves that kills and pickups bring. Each benchmark iteration is one 60 Hz frame (logic,
// physics, animation; nothing drawn), timed on the thread's own CPU clock. Reported:
//   mean_us, p99_us, worst_us     every measured frame
//   steady_mean_us                frames with no kill and no store write
//   event_frames, event_mean_us,  frames in which an enemy died or the store was saved (kills,
//   event_worst_us                stone and coin pickups); the store's writer thread writes the
//                                 file, the frame only takes its snapshot
//   event_*_store_write_aside     the same; kept for comparison with runs where the frame wrote the
//                                 file itself (then the write was timed aside)
//   allocs_per_steady_frame       heap allocations of the main thread per steady frame
//   allocs_event_frame_max        the most in one event frame
//   enemies_alive                 the mean number of enemies alive
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <vector>

#include "bench/support/CountingNew.h"
#include "bench/support/Fight.h"

namespace {

constexpr int kKillEvery = 40;

double ThreadCpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Frames {
  std::vector<double> us;
  double Mean() const {
    double s = 0;
    for (double v : us) s += v;
    return us.empty() ? 0 : s / static_cast<double>(us.size());
  }
  double Quantile(double q) const {
    if (us.empty()) return 0;
    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size())))];
  }
  double Worst() const { return us.empty() ? 0 : *std::max_element(us.begin(), us.end()); }
};

void BM_SixEnemyFight(benchmark::State& state) {
  fight::Fight f;
  if (!f.error().empty()) {
    state.SkipWithError(f.error().c_str());
    return;
  }
  // As the game runs: the frame snapshots the store, the writer thread writes it.
  engine::Prefs::Global().StartWriter();
  // Ten seconds of the same fight first, so that the pools and caches have grown.
  for (int i = 0; i < 600; ++i) {
    if (i % kKillEvery == 0 && f.KillDone()) f.MarkKill();
    f.Frame();
  }
  Frames all, steady, events, eventsWithoutWrite;
  all.us.reserve(static_cast<size_t>(state.max_iterations));
  int64_t steadyAllocs = 0, eventAllocsMax = 0;
  long alive = 0, frame = 0;
  for (auto _ : state) {
    if (frame++ % kKillEvery == 0 && f.KillDone()) f.MarkKill();
    f.Steer();
    int kills = f.Kills();
    int snapshots = engine::Prefs::Global().snapshot_count();
    double start = ThreadCpuMicroseconds();
    int64_t allocs = 0;
    {
      alloccount::AllocationCount count;
      f.Tick();
      allocs = count.count();
    }
    double us = ThreadCpuMicroseconds() - start;
    f.KeepAlive();
    all.us.push_back(us);
    bool saved = engine::Prefs::Global().snapshot_count() != snapshots;
    bool event = f.Kills() != kills || saved;
    if (event) {
      events.us.push_back(us);
      eventAllocsMax = std::max(eventAllocsMax, allocs);
      eventsWithoutWrite.us.push_back(us);
    } else {
      steady.us.push_back(us);
      steadyAllocs += allocs;
    }
    alive += f.Alive();
  }
  state.counters["mean_us"] = all.Mean();
  state.counters["p99_us"] = all.Quantile(0.99);
  state.counters["worst_us"] = all.Worst();
  state.counters["steady_mean_us"] = steady.Mean();
  state.counters["event_frames"] = static_cast<double>(events.us.size());
  state.counters["event_mean_us"] = events.Mean();
  state.counters["event_worst_us"] = events.Worst();
  state.counters["event_mean_us_store_write_aside"] = eventsWithoutWrite.Mean();
  state.counters["event_worst_us_store_write_aside"] = eventsWithoutWrite.Worst();
  state.counters["allocs_per_steady_frame"] =
      steady.us.empty() ? 0 : static_cast<double>(steadyAllocs) / static_cast<double>(steady.us.size());
  state.counters["allocs_event_frame_max"] = static_cast<double>(eventAllocsMax);
  engine::Prefs::Global().StopWriter();
  state.counters["enemies_alive"] = frame ? static_cast<double>(alive) / static_cast<double>(frame) : 0;
}
BENCHMARK(BM_SixEnemyFight)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace
