// Cost of the frame loop: one frame with N components that each do a trivial per-frame and
// physics-step handler, reported per component per frame.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

struct Busy : engine::Behaviour {
  int n = 0;
  void OnUpdate() override { ++n; }
  void OnFixedUpdate() override { ++n; }
  void OnLateUpdate() override { ++n; }
};

void BM_FrameWithComponents(benchmark::State& state) {
  engine::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* parent = world.CreateObject("o" + std::to_string(i / 10));
    parent->AddComponent<Busy>();
  }
  for (auto _ : state) world.Tick(0.02f);
  state.counters["ns_per_component"] = benchmark::Counter(
      static_cast<double>(count) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithComponents)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
