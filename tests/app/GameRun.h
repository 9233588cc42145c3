#pragma once
// A launch of the game inside the test process, as the executable makes it: a fresh data folder and
// store, a manual clock, every scene registered, the menu loaded, and a driver context whose frames
// run the world (with a hook a test uses to change the battle before each frame).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Autoplay.h"
#include "app/Driver.h"
#include "app/Soak.h"
#include "app/TestPlayer.h"
#include "content/ExpectedHero.h"
#include "content/scenes/GamePlay.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/menu/ManagerMenu.h"

namespace apptest {

class GameRun {
 public:
  explicit GameRun(uint64_t seed) : clock_(&manual_) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brawler-app-test-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    engine::DataFolder::Global().SetRoot(dir_);
    engine::DataFolder::Global().Ensure();
    engine::Prefs::Global().DeleteAll();
    engine::Prefs::Global().Load(engine::DataFolder::Global().PathOf("prefs.json"));
    engine::Settings::Global().Load(engine::DataFolder::Global());
    engine::Device::Global().Configure(engine::Settings::Global());
    engine::Device::Global().SetHeadless(true);
    game::ManagerMenu::typeMode = 0;
    game::ManagerMenu::openfirst = false;
    world = std::make_unique<engine::World>(seed);
    app::StartGame(*world);
    ctx = std::make_unique<app::DriverContext>(*world, out, 1.f / 60, [this](int n) {
      for (int i = 0; i < n; ++i) {
        if (beforeTick) beforeTick();
        world->Tick(1.f / 60);
      }
    });
    ctx->seed = seed;
  }
  ~GameRun() {
    world.reset();
    engine::Prefs::Global().DeleteAll();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  /// Runs driver commands; a script fault fails the test.
  void Script(const std::string& text) {
    std::istringstream in(text);
    ASSERT_EQ(app::RunScript(*ctx, in, "test"), 0) << out.str();
  }

  /// Launches a campaign level as the soak does, with its soak hero; the test player is on.
  void Launch(int difficulty, int level) {
    content::ExpectedHero hero = content::SoakHero(difficulty, level, content::BattleGameData());
    Script(app::SoakLaunchScript({difficulty, level}, hero));
  }

  app::TestPlayer& player() { return app::TestPlayerOf(*ctx); }

  std::unique_ptr<engine::World> world;
  std::ostringstream out;
  std::unique_ptr<app::DriverContext> ctx;
  /// Runs before every frame: a test's change to the battle.
  std::function<void()> beforeTick;

 private:
  engine::ManualClock manual_;
  engine::ScopedClock clock_;
  std::string dir_;
};

}  // namespace apptest
