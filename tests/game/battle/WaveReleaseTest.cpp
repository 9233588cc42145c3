// The release of enemies placed in a scene: dormant without a binding; with a scene that places
// three enemies and binds the release, their split between the two spawn points, the release one at
// a time with its pacing and its limit, the sub-wave timer, and the win when the last one goes; the
// sub-wave camera moves and the spawn points by sub-wave.
#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerMaths.h"
#include "tests/game/battle/BattleFixture.h"

namespace battletest {
namespace {

/// The scene's binding of the release pacing: one step a frame.
class ReleaseBinding : public engine::Behaviour {
 public:
  void OnUpdate() override {
    if (game::ManagerWave::Instance) game::ManagerWave::Instance->EnbEnemyFollowTime();
  }
};

class WaveReleaseTest : public BattleTest {
 protected:
  engine::GameObject* placed = nullptr;

  void SetUp() override {
    BattleTest::SetUp();
    game::DLevel level = MakeLevel({{{{1, 3}}, {{1, 3}}}}, 2);  // two sub-waves
    level.timerDelayWave = 1;
    data.DLevel_Easy = {level};
  }
  void TearDown() override {
    engine::Time::ReleaseAll();
    engine::Time::SetTimeScale(1);
  }
  /// The battle with three enemies placed in it, hidden until released.
  void StartWithPlacedEnemies() {
    Start(1, 1, [&] {
      placed = world.CreateObject("PlacedEnemies");
      for (int i = 0; i < 3; ++i) world.CreateObject("Placed" + std::to_string(i), placed)->SetActive(false);
      world.CreateObject("ReleaseBinding")->AddComponent<ReleaseBinding>();
    });
  }
  std::vector<engine::GameObject*> Shown() {
    std::vector<engine::GameObject*> out;
    for (auto& child : placed->children())
      if (child->activeSelf()) out.push_back(child.get());
    return out;
  }
};

TEST_F(WaveReleaseTest, WithoutABindingAWholeBattleLeavesItDormant) {
  Start(1, 1);
  Run(3);
  EXPECT_FALSE(wave().is_Start);
  EXPECT_EQ(wave().amount_Coin_Default, -1);
  EXPECT_EQ(wave().indexWaveCurent, 1);
  EXPECT_EQ(wave().indexWave, 1);
}

TEST_F(WaveReleaseTest, PlacedEnemiesAreReleasedOneAtATimeAndTheLastOneWins) {
  StartWithPlacedEnemies();
  game::ManagerWave& w = wave();
  w.SetList(placed);
  ASSERT_EQ(w.objEnemy.size(), 3u);
  for (auto& child : placed->children())
    EXPECT_EQ(std::count(w.objEnemy.begin(), w.objEnemy.end(), game::ObjRef(child.get())), 1);
  // The split: with indexRandom 1 the first goes left, the other two right, each shifted by the next
  // stop distance.
  game::ManagerMaths::Instance->indexStt = 0;  // the cycle starts 0.2, 0.8, 0.3
  engine::Random::Current().Script({0.5});
  w.Set_Start();
  EXPECT_TRUE(w.is_Start);
  EXPECT_EQ(w.indexRandom, 1);
  const engine::Vec3 left = w.point_Spawn_Enemy_Camera_Lerp->transform().position();
  const engine::Vec3 right = w.point_Spawn_Enemy_Camera_Right->transform().position();
  const float expectedX[] = {left.x + 0.2f, right.x + 0.8f, right.x + 0.3f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(w.objEnemy[i]->transform().position().x, expectedX[i], 1e-4f) << i;
    EXPECT_NEAR(w.objEnemy[i]->transform().position().y, i == 0 ? left.y : right.y, 1e-4f) << i;
  }
  ASSERT_EQ(w.ObjEnbEnemy.size(), 3u);

  // The pacing: the first after 0.5 s, the second after one of the five delays; the third waits for
  // a free place (two at a time).
  const std::vector<game::ObjRef> order = w.ObjEnbEnemy;
  std::vector<float> shownAt;
  float t = 0;
  auto step = [&] {
    world.Tick(kFrame);
    t += kFrame;
    for (size_t i = shownAt.size(); i < order.size() && order[i]->activeSelf(); ++i) shownAt.push_back(t);
  };
  while (shownAt.size() < 2 && t < 3) step();
  ASSERT_EQ(shownAt.size(), 2u);
  EXPECT_NEAR(shownAt[0], 0.5f, 2 * kFrame);
  const float gap = shownAt[1] - shownAt[0];
  const float delays[] = {0.2f, 0.45f, 0.3f, 0.35f, 0.4f};
  EXPECT_TRUE(std::any_of(std::begin(delays), std::end(delays), [&](float d) {
    return std::abs(gap - d) <= 2 * kFrame;
  })) << gap;
  for (int i = 0; i < 60; ++i) step();
  EXPECT_EQ(Shown().size(), 2u) << "two released enemies in play at most";
  EXPECT_FALSE(order[2]->activeSelf());

  // The first one's death frees its place.
  order[0]->SetActive(false);
  w.CheckDeleteEnemy(order[0].get());
  EXPECT_EQ(w.amount_Coin_Default, 0);
  while (!order[2]->activeSelf() && t < 10) step();
  ASSERT_TRUE(order[2]->activeSelf());
  // The queue is out; once a place is free again the sub-wave timer starts, and after the level's
  // 1 s the next sub-wave begins.
  order[1]->SetActive(false);
  w.CheckDeleteEnemy(order[1].get());
  EXPECT_FALSE(canvas().isWin) << "one placed enemy is left";
  float timerFrom = -1;
  for (int i = 0; i < 240 && w.indexWaveCurent == 1; ++i) {
    step();
    if (timerFrom < 0 && w.isCheckTimeWave) timerFrom = t;
  }
  ASSERT_EQ(w.indexWaveCurent, 2);
  EXPECT_NEAR(t - timerFrom, 1, 2 * kFrame);
  EXPECT_EQ(w.indexWave, 2);
  EXPECT_FALSE(canvas().isWin);

  // The last one goes in the last sub-wave: the level is won, in slow motion.
  order[2]->SetActive(false);
  w.CheckDeleteEnemy(order[2].get());
  EXPECT_EQ(w.amount_Coin_Default, 2);
  EXPECT_TRUE(w.objEnemy.empty());
  EXPECT_TRUE(canvas().isWin);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
}

TEST_F(WaveReleaseTest, SubWavesFiveNineAndThirteenHandTheCameraOnOnce) {
  Start(1, 1);
  game::ManagerWave& w = wave();
  w.is_Start = true;
  // At sub-wave 5 with placed enemies still queued, the move waits; without any it is made once.
  w.objEnemy.push_back(world.CreateObject("Queued"));
  w.indexWave = 4;
  w.SetCheckTimeWave();
  Run(1.1f);
  EXPECT_EQ(w.indexWave, 5);
  EXPECT_TRUE(w.isCheckPointing);
  EXPECT_FALSE(w.isOne5);
  w.objEnemy.clear();
  w.isCheckPointing = false;
  w.indexWave = 4;
  w.SetCheckTimeWave();
  Run(1.1f);
  EXPECT_TRUE(w.isOne5);
  EXPECT_EQ(w.indexWaveCurent, 1) << "the sub-wave counts once the camera has arrived";
  Run(0.6f);
  EXPECT_TRUE(camera().enabled()) << "the camera travels on";
  // Arrived (the camera reports it), the next expiry moves on to the next sub-wave.
  w.CheckPointed();
  w.SetCheckTimeWave();
  Run(1.1f);
  EXPECT_EQ(w.indexWaveCurent, 2);
  EXPECT_FALSE(w.isCheckPointed);
}

TEST_F(WaveReleaseTest, TheSpawnPointFollowsTheSubWavesArea) {
  Start(1, 1);
  game::ManagerWave& w = wave();
  game::ObjRef* lerp[] = {&w.pointSpawnLerp1, &w.pointSpawnLerp2, &w.pointSpawnLerp3, &w.pointSpawnLerp4};
  game::ObjRef* right[] = {&w.pointSpawnRight1, &w.pointSpawnRight2, &w.pointSpawnRight3,
                           &w.pointSpawnRight4};
  for (int a = 0; a < 4; ++a) {
    *lerp[a] = world.CreateObject("L" + std::to_string(a));
    *right[a] = world.CreateObject("R" + std::to_string(a));
  }
  for (int sub = 1; sub <= 16; ++sub) {
    EXPECT_EQ(w.GetPoSpawn(sub, true), lerp[(sub - 1) / 4]->get()) << sub;
    EXPECT_EQ(w.GetPoSpawn(sub, false), right[(sub - 1) / 4]->get()) << sub;
  }
  EXPECT_EQ(w.GetPoSpawn(17, true), right[3]->get()) << "beyond 16 the last answer stays";
}

}  // namespace
}  // namespace battletest
