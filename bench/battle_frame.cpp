// Frame cost of a campaign battle: level 1 of "Mode" 1 is launched, the hero walks into the first
// area until its enemies have arrived, then every benchmark iteration is one 60 Hz frame of the
// fight (logic, physics, animation; nothing drawn): the time per iteration is the frame cost.
// Reports the enemies alive while measured.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerWave.h"
#include "game/menu/ManagerMenu.h"

namespace {

int AliveEnemies() {
  auto* wave = game::ManagerWave::Instance.get();
  if (!wave || !wave->spawn) return 0;
  int n = 0;
  for (auto& c : wave->spawn->children()) n += c->activeInHierarchy();
  return n;
}

void BM_CampaignBattleFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / ("brawler-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  engine::DataFolder::Global().SetRoot(dir.string());
  engine::Prefs::Global().DeleteAll();
  engine::World world(1);
  app::StartGame(world, "Menu");
  for (int i = 0; i < 5; ++i) world.Tick(1.f / 60);
  engine::Prefs::Global().SetInt("Mode", 1);
  engine::Prefs::Global().SetInt("LevelChoose", 1);
  game::ManagerMenu::typeMode = 0;
  world.LoadSceneNow("GamePlay");
  engine::Input::Inject(engine::KeyCode::RightArrow, true);
  int alive = 0;
  for (int i = 0; i < 60 * 20 && alive < 2; ++i) {
    world.Tick(1.f / 60);
    alive = std::max(alive, AliveEnemies());
  }
  engine::Input::Inject(engine::KeyCode::RightArrow, false);
  long frames = 0, aliveSum = 0;
  for (auto _ : state) {
    world.Tick(1.f / 60);
    aliveSum += AliveEnemies();
    ++frames;
  }
  state.counters["enemies_alive"] = frames ? static_cast<double>(aliveSum) / frames : 0;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CampaignBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
