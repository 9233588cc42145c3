#pragma once
// Shared set-up of the menu and services tests: a fresh store, a manual clock, the network up, the
// data folder in a temporary folder, and the menu statics at their launch values.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/sdk/Services.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Localization.h"
#include "game/data/GameData.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/TrackingManager.h"

namespace menutest {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brawler-menu-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// Mission records for every kind: kind k has k % 3 + 1 variants (kind 12 none: it is never drawn).
inline std::vector<game::DMission> MissionList() {
  std::vector<game::DMission> list(game::kMissionKindCount);
  for (int k = 0; k < game::kMissionKindCount; ++k)
    if (k != 12) list[k].Loai1.resize(k % 3 + 1, game::DMission::Info{10, "text"});
  return list;
}

/// A level table whose level index k begins at 100 * k * k experience.
inline game::DPlayer LevelTable() {
  game::DPlayer p;
  for (int k = 0; k < 50; ++k) p.LevelPlayer.push_back({100, 10, 5, 1, 3, 1, 100.f * k * k});
  return p;
}

/// Resets everything a menu test depends on; make the World after constructing this.
class Environment {
 public:
  Environment() : clock_(&manual), oldRoot_(engine::DataFolder::Global().root()) {
    engine::DataFolder::Global().SetRoot(dir.path());
    engine::Prefs::Global().DeleteAll();
    engine::Device::Global().SetNetworkReachable(true);
    engine::Localization::SetLanguage("en");
    manual.Set(2026, 8, 31, 12);
    game::ManagerMenu::typeMode = 0;
    game::ManagerMenu::itemDef = game::ManagerMenu::itemHp = game::ManagerMenu::itemAtk = 0;
    game::ManagerMenu::openfirst = false;
    game::TrackingManager::nameWeapon.clear();
    engine::Log::Enabled() = true;
  }
  ~Environment() {
    engine::Prefs::Global().DeleteAll();
    engine::DataFolder::Global().SetRoot(oldRoot_);
    engine::Localization::UseSystemLanguage();
    engine::Device::Global().SetNetworkReachable(true);
  }

  TempDir dir;
  engine::ManualClock manual;

 private:
  engine::ScopedClock clock_;
  std::string oldRoot_;
};

/// The events the analytics stand-in kept, by name.
inline std::vector<engine::AnalyticsEvent> Events(engine::World& world, const std::string& name = "") {
  std::vector<engine::AnalyticsEvent> out;
  for (const auto& e : world.Get<engine::Services>().analytics().events())
    if (name.empty() || e.name == name) out.push_back(e);
  return out;
}

}  // namespace menutest
