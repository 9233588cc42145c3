#pragma once
// The battle scene with its result screens, the ads and analytics facades, and short levels of
// test enemies on every difficulty, so that a level can be played to its result.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Services.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempDir.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/results/ClockTimeGamePlay.h"
#include "game/battle/results/RevivalPanel.h"
#include "game/menu/SavedKeys.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace resultstest {

using battletest::kFrame;

class BattleResultsTest : public battletest::BattleTest {
 protected:
  TempDir dir;
  std::string oldRoot = engine::DataFolder::Global().root();
  game::AdmobScript* ads = nullptr;
  game::TrackingManager* tracking = nullptr;

  void SetUp() override {
    engine::DataFolder::Global().SetRoot(dir.path());
    BattleTest::SetUp();
    data = content::BattleGameData();
    // Every level: one area of three test enemies, two at a time.
    for (auto* levels : {&data.DLevel_Easy, &data.DLevel_Normal, &data.DLevel_Hard})
      for (auto& level : *levels) level = battletest::MakeLevel({{{{1, 3}}}}, 2);
    for (auto* rows :
         {&data.dCoinMission.Easy_Level, &data.dCoinMission.Normal_Level, &data.dCoinMission.Hard_Level})
      for (auto& row : *rows) {
        row = {};
        row.coin = 90;
        row.coinEnemy = 30;
        row.coinStar1 = 10, row.coinStar2 = 20, row.coinStar3 = 30;
        row.dolaStar1 = 1, row.dolaStar2 = 2, row.dolaStar3 = 3;
        row.expStar1 = 5, row.expStar2 = 6, row.expStar3 = 7;
      }
    for (auto* rows : {&data.dItemDrop.Easy_Level, &data.dItemDrop.Normal_Level, &data.dItemDrop.Hard_Level})
      for (auto& row : *rows) row = {0, 0};
    // The ads stand-in's behaviour is a setting, shared by every test: back to a filled, watched video.
    services().ads().SetFill(true);
    services().ads().SetWatchToEnd(true);
    world.Build([&] {
      tracking = world.CreateObject("TrackingManager")->AddComponent<game::TrackingManager>();
      ads = world.CreateObject("AdmobScript")->AddComponent<game::AdmobScript>();
    });
    Store().SetInt("Stamina", 50);
  }
  void TearDown() override {
    engine::Time::ReleaseAll();
    engine::Time::SetTimeScale(1);
    engine::Prefs::Global().DeleteAll();
    engine::DataFolder::Global().SetRoot(oldRoot);
  }

  engine::Prefs& Store() { return game::PlayerPrefs(); }
  engine::Services& services() { return world.Get<engine::Services>(); }
  game::Player& hero() { return *game::Player::Instance; }

  /// Plays the level until the win state has started (each enemy dies half a second after it shows).
  bool PlayToWin(float limit = 30) {
    int frames = static_cast<int>(limit / kFrame);
    for (int i = 0; i < frames && !canvas().isWin; ++i) {
      world.Tick(kFrame);
      LeadCamera();
      for (battletest::TestEnemy* e : Alive())
        if (e->shownFor >= 0.5f) e->Kill();
    }
    return canvas().isWin;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  /// Runs until `done` holds, at most `limit` seconds; whether it did.
  bool RunUntil(const std::function<bool()>& done, float limit) {
    int frames = static_cast<int>(limit / kFrame);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      world.Tick(kFrame);
    }
    return done();
  }
  /// Plays and waits for the payout and the reveal.
  void WinAndPay() {
    ASSERT_TRUE(PlayToWin());
    ASSERT_TRUE(RunUntil([&] { return canvas().oneExp; }, 10));
    Run(1.2f);
  }

  /// The string values of the events named `name`, one "param=value" entry per parameter.
  std::vector<std::string> Events(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : services().analytics().events()) {
      if (e.name != name) continue;
      for (const auto& p : e.parameters)
        out.push_back(p.name + "=" +
                      (std::holds_alternative<std::string>(p.value)
                           ? std::get<std::string>(p.value)
                           : std::to_string(std::get<int64_t>(p.value))));
    }
    return out;
  }
  /// The names of the rows shown in a reward list, in order.
  static std::vector<std::string> Rows(const game::ObjRef& list) {
    std::vector<std::string> out;
    for (auto& child : list->children()) out.push_back(child->name);
    return out;
  }
};

}  // namespace resultstest
