#pragma once
// The menu scene with its economy screens (shop, wheel, survival panel, video ladder) and the real
// ads facade over the scripted ads stand-in, pressed through the UI routing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"
#include "engine/ui/UI.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerShop.h"
#include "game/menu/ManagerWheel.h"
#include "game/menu/SurivalPanel.h"
#include "game/services/AdmobScript.h"
#include "game/services/PanelVideo.h"
#include "tests/game/menu/MenuTestSupport.h"

namespace econtest {

class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ads stand-in's behaviour is a setting shared by every test: a filled, watched video.
    engine::Settings::Global().Set("ads.fill", true);
    engine::Settings::Global().Set("ads.watchToEnd", true);
    content::RegisterAll(world);
    LoadMenu();
    // The modes' unlock notices of high hero levels are not what these tests press.
    prefs().SetInt("unlock_survival", 1);
    prefs().SetInt("unlock_pvp", 1);
    ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 1)) << "the facade's first video";
  }
  void TearDown() override {
    engine::Settings::Global().Set("ads.fill", true);
    engine::Settings::Global().Set("ads.watchToEnd", true);
    engine::Time::ReleaseAll();
    engine::Time::SetTimeScale(1);
  }
  /// Loads the menu scene and runs its first frame (the menu start): a restart of the game.
  void LoadMenu() {
    world.LoadSceneNow("Menu");
    world.Tick(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) world.Tick(kFrame);
    return done();
  }
  /// Runs until the video showing has closed and the payment due after it has had its turn.
  void VideoEnds() {
    ASSERT_TRUE(RunUntil([&] { return !ads().rewardedVideo().showing(); }, 2));
    Frames(6);
  }

  engine::Prefs& prefs() { return engine::Prefs::Global(); }
  int Int(const std::string& key) { return prefs().GetInt(key); }
  void Set(const std::string& key, int v) { prefs().SetInt(key, v); }
  game::ManagerMenu& menu() { return *game::ManagerMenu::Instance; }
  game::ManagerShop& shop() { return *game::ManagerShop::Instance; }
  game::ManagerWheel& wheel() { return *menu().managerWheel; }
  game::SurivalPanel& survival() { return *game::SurivalPanel::Instance; }
  game::PanelVideo& ladder() { return *menu().panelVideo; }
  game::AdmobScript& facade() { return *game::AdmobScript::Instance; }
  engine::Ads& ads() { return world.Get<engine::Services>().ads(); }

  void Press(const std::string& name) {
    engine::PressResult r = engine::UI::Press(world, name);
    ASSERT_TRUE(r.fired) << name << ": " << r.message;
  }
  /// The press must not reach the button (covered, hidden, not interactable ...).
  void Refused(const std::string& name) {
    engine::PressResult r = engine::UI::Press(world, name);
    EXPECT_FALSE(r.fired) << name << " fired";
  }
  static bool Shown(const game::ObjRef& o) { return o && o->activeInHierarchy(); }

  /// The next random integer draws of the given inclusive ranges land on these values.
  struct Draw {
    int value, low, high;
  };
  void Script(std::initializer_list<Draw> draws) {
    for (const Draw& d : draws) world.random().Script({(d.value - d.low + 0.5) / (d.high - d.low + 1)});
  }

  /// The store as a restart reads it back from its file.
  std::unique_ptr<engine::Prefs> Reloaded() {
    std::string path = env.dir.path() + "/reloaded.json";
    {
      std::ofstream out(path);
      out << prefs().Serialize();
    }
    return std::make_unique<engine::Prefs>(path);
  }
  /// Every stored integer, to compare a store before and after.
  std::map<std::string, int> Ints() {
    std::map<std::string, int> out;
    for (const engine::Prefs::Entry& e : prefs().Entries())
      if (e.type == engine::PrefType::kInt) out[e.key] = std::stoi(e.value);
    return out;
  }
  /// The keys whose integer changed, with their change.
  static std::map<std::string, int> Changed(const std::map<std::string, int>& before,
                                            const std::map<std::string, int>& after) {
    std::map<std::string, int> out;
    for (const auto& [key, v] : after) {
      auto it = before.find(key);
      int old = it == before.end() ? 0 : it->second;
      if (v != old) out[key] = v - old;
    }
    return out;
  }

  static constexpr float kFrame = 1.f / 60;
  menutest::Environment env;
  engine::World world;
};

}  // namespace econtest
