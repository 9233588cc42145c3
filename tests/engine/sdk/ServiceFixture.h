#pragma once
// A fresh data folder, settings and device for each test, and a world with its Services.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../storage/TempDir.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"
#include "engine/storage/DataFolder.h"

namespace engine {

inline void PrintTo(const LeaderboardEntry& e, std::ostream* os) {
  *os << "{" << e.displayName << ", " << e.position << ", " << e.value << "}";
}
inline void PrintTo(const StatisticValue& s, std::ostream* os) { *os << s.name << "=" << s.value; }

/// A component that service answers can be bound to.
class Listener : public Behaviour {};

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = DataFolder::Global().root();
    DataFolder::Global().SetRoot(tmp_.path());
    Settings::Global() = Settings();
    Settings::Global().Load(DataFolder::Global());
    Device::Global().SetNetworkReachable(true);
    Device::Global().OverrideLanguage(std::nullopt);
    world_ = std::make_unique<World>();
    listener_ = world_->CreateObject("Listener")->AddComponent<Listener>();
  }
  void TearDown() override {
    world_.reset();
    Settings::Global() = Settings();
    Device::Global().SetNetworkReachable(true);
    DataFolder::Global().SetRoot(previousRoot_);
  }

  Services& services() { return world_->Get<Services>(); }
  Settings& settings() { return Settings::Global(); }
  /// A new world over the same data folder, as after a restart.
  void Restart() {
    world_.reset();
    world_ = std::make_unique<World>();
    listener_ = world_->CreateObject("Listener")->AddComponent<Listener>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_->Tick(0.02f);
  }
  /// Exact latency for tests that count frames.
  void FixedLatency(int frames) {
    settings().Set("services.latencyFrames", frames);
    settings().Set("services.latencyJitterFrames", 0);
  }

  TempDir tmp_;
  std::string previousRoot_;
  std::unique_ptr<World> world_;
  Listener* listener_ = nullptr;
};

}  // namespace engine
