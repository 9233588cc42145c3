// Cost of the preference store's writes: a full atomic save of 1,000 keys, and the first start's
// 600 set-and-save calls (which only mark the store dirty) followed by the one end-of-frame flush.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/Prefs.h"

namespace {

std::string TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brawler-bench-XXXXXX").string();
  return mkdtemp(pattern.data());
}

void FillStore(engine::Prefs& prefs, int keys) {
  for (int i = 0; i < keys; ++i) {
    switch (i % 3) {
      case 0:
        prefs.SetInt("int_key_" + std::to_string(i), i * 37);
        break;
      case 1:
        prefs.SetFloat("float_key_" + std::to_string(i), i * 0.37f);
        break;
      default:
        prefs.SetString("string_key_" + std::to_string(i), "638396640000000000");
        break;
    }
  }
}

void BM_SaveNow1000Keys(benchmark::State& state) {
  const std::string dir = TempFolder();
  engine::Prefs prefs(dir + "/prefs.json");
  FillStore(prefs, 1000);
  for (auto _ : state) {
    if (!prefs.SaveNow()) state.SkipWithError("save failed");
  }
  state.counters["file_bytes"] = static_cast<double>(prefs.Serialize().size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveNow1000Keys)->Unit(benchmark::kMillisecond);

void BM_Serialize1000Keys(benchmark::State& state) {
  engine::Prefs prefs;
  FillStore(prefs, 1000);
  for (auto _ : state) benchmark::DoNotOptimize(prefs.Serialize());
}
BENCHMARK(BM_Serialize1000Keys)->Unit(benchmark::kMicrosecond);

// 600 writes each followed by Save(), as on a fresh first start: only the dirty flag is set.
void BM_FirstStart600SetAndSave(benchmark::State& state) {
  std::string keys[600];
  for (int i = 0; i < 600; ++i) keys[i] = "first_start_key_" + std::to_string(i);
  for (auto _ : state) {
    engine::Prefs prefs;
    for (int i = 0; i < 600; ++i) {
      prefs.SetInt(keys[i], i);
      prefs.Save();
    }
    benchmark::DoNotOptimize(prefs.dirty());
  }
}
BENCHMARK(BM_FirstStart600SetAndSave)->Unit(benchmark::kMicrosecond);

// The same 600 set-and-save calls, then the one flush at the end of the frame.
void BM_FirstStart600SetAndSaveThenFlush(benchmark::State& state) {
  const std::string dir = TempFolder();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(dir + "/prefs.json");
    engine::Prefs prefs(dir + "/prefs.json");
    state.ResumeTiming();
    for (int i = 0; i < 600; ++i) {
      prefs.SetInt("first_start_key_" + std::to_string(i), i);
      prefs.Save();
    }
    if (!prefs.FlushIfDirty()) state.SkipWithError("flush failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FirstStart600SetAndSaveThenFlush)->Unit(benchmark::kMillisecond);

}  // namespace
