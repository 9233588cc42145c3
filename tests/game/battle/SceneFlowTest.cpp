// The hand-over between scenes: the loading screen's progress and activation, the start-up reset,
// the save flush on pause, focus loss and quit, the first-copy rule of the kept objects, the
// frame-rate display and the statics that cross a scene change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/battle/SceneFlow.h"
#include "game/menu/ManagerMenu.h"

using engine::GameObject;
using engine::World;

namespace {

constexpr float kFrame = 1.f / 60;
engine::Prefs& Store() { return engine::Prefs::Global(); }

class SceneFlowTest : public ::testing::Test {
 protected:
  World world{1};
  // The store is shared by the whole process, so keys left by one test would otherwise reach the
  // next.
  void SetUp() override { Store().DeleteAll(); }
};

TEST_F(SceneFlowTest, TheLoadingScreenFollowsTheLoadAndActivatesAtNineTenths) {
  // The reference becomes empty once the loading scene is gone, which is why the loop below tests
  // it before reading the fill.
  engine::Ref<engine::UIImage> bar;
  world.RegisterScene("Fade", [&](World& w) {
    GameObject* o = w.CreateObject("Loading");
    auto* loading = o->AddComponent<game::Loading>();
    bar = w.CreateObject("LoadingBar")->AddComponent<engine::UIImage>();
    // A start value other than 0 shows that the loading screen itself resets the bar.
    bar->SetFillAmount(0.7f);
    loading->LoadingBar = bar.get();
    loading->levelLoad = "Next";
  });
  world.RegisterScene("Next", [](World& w) { w.CreateObject("NextScene"); });
  world.LoadSceneNow("Fade");
  std::vector<float> fills;
  int frames = 0;
  // The limit of 20 frames makes a load that never activates fail the test instead of hanging it.
  while (world.activeScene() == "Fade" && frames < 20) {
    world.Tick(kFrame);
    ++frames;
    if (bar) fills.push_back(bar->fillAmount());
  }
  EXPECT_EQ(world.activeScene(), "Next");
  EXPECT_NE(world.Find("NextScene"), nullptr);
  // Frame 1 waits, frame 2 starts the held load, frame 3 shows its progress; in frame 4 the load
  // stands at 0.9, the bar shows it and the activation is allowed, so the next scene replaces the
  // loading screen at the end of that frame.
  EXPECT_EQ(frames, 4);
  // Three values for four frames: the bar is gone by the end of the fourth, so its 0.9 is never
  // recorded. The bar starts at 0 and stands at 0.45 while the load is still on its way.
  std::vector<float> expected = {0.f, 0.f, 0.45f};
  EXPECT_EQ(fills, expected);
}

TEST_F(SceneFlowTest, LoadSendsTheNextMenuStartToTheStartPanel) {
  for (bool present : {true, false}) {
    SCOPED_TRACE(present ? "keys present" : "keys missing");
    Store().DeleteAll();
    if (present) {
      Store().SetInt("SaveDir", 2);
      Store().SetInt("Get_Day_First", 1);
    }
    world.RegisterScene("Boot", [](World& w) { w.CreateObject("Load")->AddComponent<game::Load>(); });
    world.LoadSceneNow("Boot");
    // Right after the load the old value still stands, 2 or the default 0, so the reset belongs to
    // the first frame and not to the creation of the object.
    EXPECT_EQ(Store().GetInt("SaveDir"), present ? 2 : 0) << "it acts at its first start";
    world.Tick(kFrame);
    // A missing key also reads as 0, so the presence of the key has to be checked separately to
    // show that the zero was written.
    EXPECT_TRUE(Store().HasKey("SaveDir"));
    EXPECT_TRUE(Store().HasKey("Get_Day_First"));
    EXPECT_EQ(Store().GetInt("SaveDir"), 0);
    EXPECT_EQ(Store().GetInt("Get_Day_First"), 0);
    EXPECT_TRUE(Store().dirty());
  }
}

TEST_F(SceneFlowTest, SaveAllDataFlushesOnPauseFocusLossAndQuitOnly) {
  // The process id keeps test runs going on at the same time out of each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("brawler-battle-flow-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Store().Load((dir / "prefs.json").string());
  world.RegisterScene("Battle", [](World& w) { w.CreateObject("SaveAllData")->AddComponent<game::SaveAllData>(); });
  world.LoadSceneNow("Battle");
  world.Tick(kFrame);
  Store().SetInt("Coin", 5);
  // The baseline is taken after the value is set, so the later counts measure just the flushes.
  int writes = Store().write_count();
  world.NotifyPause(false);
  world.NotifyFocus(true);
  EXPECT_EQ(Store().write_count(), writes) << "resuming and regaining focus write nothing";
  world.NotifyPause(true);
  EXPECT_EQ(Store().write_count(), writes + 1);
  // Nothing has changed since the pause, and still a write is expected: each of the three events
  // saves without regard to whether there is something new.
  world.NotifyFocus(false);
  EXPECT_EQ(Store().write_count(), writes + 2);
  world.NotifyQuit();
  EXPECT_EQ(Store().write_count(), writes + 3);
  // A second store reads the file itself, which proves that the value reached the disk and not
  // just the memory of the global store.
  engine::Prefs reread((dir / "prefs.json").string());
  EXPECT_EQ(reread.GetInt("Coin"), 5);
  // Moves the global store off the file before its directory is deleted.
  Store().Load((dir / "unused.json").string());
  std::filesystem::remove_all(dir);
}

TEST_F(SceneFlowTest, KeptObjectsKeepTheirFirstCopyOnly) {
  world.RegisterScene("Battle", [](World& w) {
    GameObject* save = w.CreateObject("SaveAllData");
    save->AddComponent<game::SaveAllData>();
    w.CreateObject("Child", save);
    GameObject* keep = w.CreateObject("DontDestroy");
    keep->AddComponent<game::DontDestroy>();
    w.CreateObject("Kept", keep);
    w.CreateObject("SceneOnly");
  });
  world.RegisterScene("Other", [](World& w) { w.CreateObject("OtherScene"); });
  world.LoadSceneNow("Battle");
  // Kept to compare after the reload: the same pointer means that the first copy survived, not
  // that a new one took its place.
  game::SaveAllData* first = game::SaveAllData::sa.get();
  game::DontDestroy* firstKeep = game::DontDestroy::Instance.get();
  ASSERT_NE(first, nullptr);
  world.LoadSceneNow("Other");
  EXPECT_EQ(world.Find("SceneOnly"), nullptr);
  EXPECT_NE(world.Find("Kept"), nullptr) << "what sits under the kept object lives on";
  world.LoadSceneNow("Battle");  // a second copy of each: removed as it is created
  world.Tick(kFrame);
  EXPECT_EQ(game::SaveAllData::sa.get(), first);
  EXPECT_EQ(game::DontDestroy::Instance.get(), firstKeep);
  int saves = 0, keeps = 0, children = 0;
  for (auto& root : world.roots()) {
    // A removed duplicate may still be listed among the roots, so dead entries must not be
    // counted.
    if (!root->Alive()) continue;
    if (root->name == "SaveAllData") {
      ++saves;
      children += static_cast<int>(root->children().size());
    }
    if (root->name == "DontDestroy") ++keeps;
  }
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(keeps, 1);
  EXPECT_EQ(children, 1) << "only the first copy's children survive";
}

TEST_F(SceneFlowTest, TheHandOverStaticsLiveAcrossSceneLoads) {
  // One static is set while the scene is being built and the other after it has loaded; both have
  // to survive the next load.
  world.RegisterScene("Menu", [](World&) { game::ManagerMenu::typeMode = 2; });
  world.RegisterScene("GamePlayStub", [](World&) {});
  world.LoadSceneNow("Menu");
  game::ManagerMenu::betGem = 30;
  world.LoadSceneNow("GamePlayStub");
  EXPECT_EQ(game::ManagerMenu::typeMode, 2);
  EXPECT_EQ(game::ManagerMenu::betGem, 30);
  game::ManagerMenu::typeMode = 0;
  game::ManagerMenu::betGem = 0;
}

TEST_F(SceneFlowTest, TheFrameRateDisplaySettlesAndItsDebugPauseLastsUntilTheReload) {
  engine::Ref<engine::Text> label;
  int builds = 0;
  world.RegisterScene("Play", [&](World& w) {
    ++builds;
    GameObject* o = w.CreateObject("FPS");
    auto* fps = o->AddComponent<game::FPS>();
    // Runs again on the reload, so the label then refers to the new scene's text.
    label = o->AddComponent<engine::Text>();
    fps->SHOW = label.get();
  });
  world.LoadSceneNow("Play");
  // 200 frames of 1/30 s, about 6.7 seconds, give the displayed rate time to settle on 30.
  for (int i = 0; i < 200; ++i) world.Tick(1.f / 30);
  EXPECT_EQ(label->text(), "30");
  // The key is held for a single frame. It is released before the clock is read, so the pause has
  // to last without the key.
  world.Get<engine::InputSystem>().Inject(engine::KeyCode::P, true);
  world.Tick(1.f / 30);
  world.Get<engine::InputSystem>().Inject(engine::KeyCode::P, false);
  float frozen = engine::Time::time();
  // One second of real frames passes while the game time must not move at all.
  for (int i = 0; i < 30; ++i) world.Tick(1.f / 30);
  EXPECT_EQ(engine::Time::time(), frozen) << "the game clock stands";
  EXPECT_EQ(label->text(), "30") << "the display keeps showing the real rate";
  world.FindAny("FPS")->GetComponent<game::FPS>()->ReLoadPlay();
  // The reload takes effect during this tick. The second build proves that the scene was made
  // anew, and the time scale of 1 that the pause did not carry over into it.
  world.Tick(1.f / 30);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
