#pragma once
// A battle scene for the tests: the real "GamePlay" scene built from test data, with test enemies in
// the pool (they record the row they are given and die when told), a fixed frame time and a seeded
// random generator.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "game/battle/CameraController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace battletest {

constexpr float kFrame = 1.f / 60;

/// An enemy that takes its row by name and dies when the test says so, with the kill bookkeeping
/// the battle relies on, in the order of a hero's blow.
class TestEnemy : public engine::Behaviour {
 public:
  struct Send {
    std::string tag;
    int row;
    int wave;  ///< the director's wave when it was sent
  };
  static std::vector<Send>& Sends() {
    static std::vector<Send> sends;
    return sends;
  }
  int row = -1;
  float shownFor = 0;
  bool lastKill = false;   ///< what Check_Enemy_Win answered for this enemy's death
  bool coinKill = false;   ///< what Check_Coin answered
  void SetData(int r) {
    row = r;
    Sends().push_back({gameObject().tag, r, game::ManagerWave::Instance ? game::ManagerWave::Instance->wave : -1});
  }
  void OnEnable() override { shownFor = 0; }
  void OnUpdate() override { shownFor += engine::Time::deltaTime(); }
  void Kill() {
    game::ManagerWave* wave = game::ManagerWave::Instance.get();
    lastKill = wave->Check_Enemy_Win();
    wave->controlAmountEne += 1;  // the death frees the slot first
    coinKill = wave->Check_Coin();
    game::ManagerCanvas::Instance->Spawn_Stone(transform().position());
    wave->amount_Enemy -= 1;
    gameObject().SetActive(false);
  }
  ENGINE_METHODS(TestEnemy, Behaviour, ENGINE_METHOD(SetData), ENGINE_METHOD(Kill))
};

/// One run of enemies of a level.
struct EnemyRun {
  int type;
  int amount;
  int minLevel = 1;
  int maxLevel = 1;
};
using Group = std::vector<EnemyRun>;
using Area = std::vector<Group>;

/// A level record with the given areas; `slots` enemies of an area may be alive at once.
inline game::DLevel MakeLevel(const std::vector<Area>& areas, int slots) {
  game::DLevel level;
  std::vector<game::DLevel::InfoWave>* lists[] = {&level.wave1, &level.wave2, &level.wave3, &level.wave4};
  for (size_t a = 0; a < areas.size() && a < 4; ++a) {
    for (const Group& g : areas[a]) {
      game::DLevel::InfoWave wave;
      wave.controlAmount = slots;
      for (const EnemyRun& r : g) wave.AmountEnemy.push_back({r.type, r.amount, r.minLevel, r.maxLevel});
      lists[a]->push_back(wave);
    }
  }
  return level;
}

class BattleTest : public ::testing::Test {
 protected:
  engine::World world{7};
  game::GameData data;
  /// Registers templates over the test enemies, before the scene is built.
  std::function<void(engine::World&)> extraTemplates;

  void SetUp() override {
    engine::Prefs::Global().DeleteAll();
    engine::Prefs::Global().SetInt("Tutorial2", 1);  // the first-fight tutorial is done
    game::ManagerMenu::typeMode = 0;
    TestEnemy::Sends().clear();
    content::RegisterAll(world);
    world.RegisterScene("TestBattle", [this](engine::World& w) {
      RegisterEnemies(w);
      if (extraTemplates) extraTemplates(w);
      content::BuildGamePlay(w, data);
    });
    data.dPlayer.LevelPlayer.resize(100);
    for (int i = 0; i < 100; ++i) data.dPlayer.LevelPlayer[i].exp = 100.f * static_cast<float>(i);
  }

  /// Test enemies under every enemy tag of the pool.
  void RegisterEnemies(engine::World& w) {
    for (int map = 1; map <= 3; ++map)
      for (int type = 1; type <= 10; ++type) {
        std::string tag(game::ManagerWave::TagFor(map, type));
        std::string name = content::PoolTemplate(tag);
        w.RegisterTemplate(name, [tag](engine::GameObject& root) {
          root.tag = tag;
          root.AddComponent<TestEnemy>();
          root.AddComponent<game::ManagerStateEnemy>();
        });
      }
  }

  /// Loads the battle for difficulty `mode`, level `levelChoose` (1-based), campaign mode.
  /// `beforeStart` runs on the built scene before its first frame.
  void Start(int mode, int levelChoose, const std::function<void()>& beforeStart = {}) {
    auto& prefs = engine::Prefs::Global();
    prefs.SetInt("Mode", mode);
    prefs.SetInt("LevelChoose", levelChoose);
    world.LoadSceneNow("TestBattle");
    if (beforeStart) beforeStart();
    world.Tick(kFrame);
  }

  /// Runs frames for `seconds` of real time, calling `each` after every frame.
  void Run(float seconds, const std::function<void()>& each = {}) {
    int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
      world.Tick(kFrame);
      if (each) each();
    }
  }

  game::ManagerWave& wave() { return *game::ManagerWave::Instance; }
  game::ManagerCanvas& canvas() { return *game::ManagerCanvas::Instance; }
  game::CameraController& camera() { return *game::CameraController::Instance; }
  engine::GameObject& hero() { return game::Player::Instance->gameObject(); }

  /// The hero steps ahead of the camera whenever the camera is travelling, so that it follows.
  void LeadCamera() {
    if (!camera().enabled()) return;
    engine::Vec3 c = camera().transform().position();
    engine::Vec3 h = hero().transform().position();
    hero().transform().SetPosition({c.x + 3, h.y, h.z});
  }

  /// The shown test enemies under the spawn holder.
  std::vector<TestEnemy*> Alive() {
    std::vector<TestEnemy*> out;
    for (auto& child : wave().spawn->children())
      if (child->activeInHierarchy())
        if (auto* e = child->GetComponent<TestEnemy>()) out.push_back(e);
    return out;
  }
};

}  // namespace battletest
