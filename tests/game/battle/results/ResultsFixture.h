#pragma once
// A bare world for the battle's small components: a fixed frame time, a seeded random generator and
// an empty store.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "game/menu/SavedKeys.h"

namespace resultstest {

constexpr float kFrame = 1.f / 60;

class ResultsTest : public ::testing::Test {
 protected:
  engine::World world{11};

  void SetUp() override {
    game::PlayerPrefs().DeleteAll();
    engine::Time::ReleaseAll();
    engine::Time::SetTimeScale(1);
  }
  engine::Prefs& Store() { return game::PlayerPrefs(); }

  /// Frames of `dt` each for `seconds` of real time (rounded to whole frames).
  void Run(float seconds, float dt = kFrame) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world.Tick(dt);
  }
  /// An object whose components are all created after `fill` has set their fields.
  engine::GameObject* Make(const std::string& name, const std::function<void(engine::GameObject&)>& fill,
                           engine::GameObject* parent = nullptr) {
    engine::GameObject* obj = nullptr;
    world.Build([&] {
      obj = world.CreateObject(name, parent);
      fill(*obj);
    });
    return obj;
  }
};

}  // namespace resultstest
