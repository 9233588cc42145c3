// Enemy_e10 on its real template and skeleton data: no attack while the hero is out of reach, the
// swing's three pulses, the teleport to either screen edge (the same at every window size) with its
// three balls or its pool, the summoning in campaign only with its cooldown, minions that neither
// count nor end the stage, the dialogue on its first entry, and its death with the boss-kill count.
#include "Map3Fixture.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "game/enemies/map3/BulletEnemyE10.h"
#include "game/enemies/map3/Enemy_e10.h"
#include "game/enemies/map3/Enemy_e11.h"
#include "game/enemies/map3/ToxicbeachEne10.h"

namespace enemytest {
namespace {

class Enemy_e10Test : public Map3Test {
 protected:
  game::Enemy_e10* Enter(float x, std::initializer_list<double> draws = {}) {
    Prewarm("EnemyE10");
    if (draws.size()) Draws(draws);
    Vec3 h = hero->transform().position();
    e10 = Map3Test::Spawn<game::Enemy_e10>("EnemyE10", h.x + x);
    e10->transform().SetPosition({h.x + x, h.y, 0});
    e10->EnemyAppear();
    e10->isTutorial = true;     // its dialogue has been seen
    e10->timeDellayRecall = 0;  // a cooldown carries over from the last life
    return e10;
  }
  static double R(int r) { return (r + 0.5) / 100; }
  game::Enemy_e10* e10 = nullptr;
};

TEST_F(Enemy_e10Test, AHeroOutOfReachIsNeverAttacked) {
  player->box2D->SetEnabled(false);  // unseen and never in reach: the boss stays where it is
  Enter(5);
  Frames(60 * 10);
  EXPECT_EQ(Made("BulletEneE10") + Made("ToxicbeachEne10") + static_cast<int>(Shown("EnemyE11").size()), 0);
  EXPECT_TRUE(Clip(*e10) == "idle" || Clip(*e10) == "run");
  player->box2D->SetEnabled(true);
}

TEST_F(Enemy_e10Test, ItsSwingPulsesThreeTimes) {
  Enter(1.5f, {0.0, R(20)});
  FramesUntil([&] { return Clip(*e10) == "attack_normal"; }, 60);
  ASSERT_EQ(Clip(*e10), "attack_normal");
  float t = e10->Length("attack_normal") * 60;
  std::vector<int> on;  // the frames the box comes on
  float loss = HeroLoss();
  bool was = false;
  for (int f = 1; f <= static_cast<int>(t * 7 / 6) + 2; ++f) {
    Frames(1);
    bool live = Live(e10->damageAt_normal);
    if (live && !was) on.push_back(f);
    was = live;
  }
  ASSERT_EQ(on.size(), 3u);
  EXPECT_NEAR(on[0], t / 6, 1.5f);
  EXPECT_NEAR(on[1], t * 5 / 12, 1.5f);
  EXPECT_NEAR(on[2], t * 2 / 3, 1.5f);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 3 * 10);
  EXPECT_EQ(Clip(*e10), "idle");
}

TEST_F(Enemy_e10Test, ItTeleportsToEitherScreenEdgeAtEveryWindowSizeThenFiresThreeBallsOrLaysAPool) {
  struct Case {
    int width;
    double p, a;  // the side (0: the left edge, facing right) and the attack (0: balls)
  };
  for (const Case& c : {Case{1280, 0.0, 0.0}, Case{2400, 0.99, 0.99}, Case{800, 0.99, 0.0}}) {
    SCOPED_TRACE(c.width);
    engine::Device::Global().SetScreenSize(c.width, c.width * 9 / 16);
    Prewarm("BulletEneE10");
    Prewarm("ToxicbeachEne10");
    Enter(1.5f, {0.0, R(60), c.p, c.a});
    FramesUntil([&] { return Clip(*e10) == "appear"; }, 120);
    ASSERT_EQ(Clip(*e10), "appear");
    bool left = c.p == 0.0;
    EXPECT_NEAR(X(*e10), left ? -12.8f : 12.8f, 1e-4f);
    EXPECT_EQ(e10->FacesRight(), left);
    std::vector<float> reaches;
    int pools = 0;
    FramesUntil(
        [&] {
          for (GameObject* o : Shown("BulletEneE10")) {
            auto* ball = o->GetComponent<game::BulletEnemyE10>();
            if (std::find(reaches.begin(), reaches.end(), ball->distanceBullet) == reaches.end()) {
              reaches.push_back(ball->distanceBullet);
              EXPECT_EQ(ball->flip, left);
              EXPECT_FLOAT_EQ(ball->damage, 30);
            }
          }
          for (GameObject* o : Shown("ToxicbeachEne10")) {
            pools = 1;
            EXPECT_FLOAT_EQ(o->GetComponent<game::ToxicbeachEne10>()->damage, 20);
          }
          return Clip(*e10) == "idle";
        },
        300);
    if (c.a == 0.0) {
      EXPECT_EQ(reaches, (std::vector<float>{12, 16, 26}));
      EXPECT_EQ(pools, 0);
    } else {
      EXPECT_TRUE(reaches.empty());
      EXPECT_EQ(pools, 1);
    }
    e10->gameObject().SetActive(false);
    for (const char* tag : {"BulletEneE10", "ToxicbeachEne10"})
      for (GameObject* o : Shown(tag)) o->SetActive(false);
    engine::Random::Current().ClearScript();
    Frames(1);
  }
  engine::Device::Global().SetScreenSize(1280, 720);
}

TEST_F(Enemy_e10Test, InCampaignItSummonsFourMinionsAtMostEveryTenSecondsAndNeverInSurvival) {
  engine::Prefs::Global().SetInt("Mode", 1);
  Prewarm("EnemyE11");
  Enter(1.5f, {0.0, R(90)});
  FramesUntil([&] { return Clip(*e10) == "at_recall"; }, 60);
  ASSERT_EQ(Clip(*e10), "at_recall");
  EXPECT_NEAR(e10->timeDellayRecall, 10, 0.05f);
  FramesUntil([&] { return Clip(*e10) != "at_recall"; }, 200);
  std::vector<GameObject*> minions = Shown("EnemyE11");
  ASSERT_EQ(minions.size(), 4u);
  for (GameObject* m : minions) {
    EXPECT_TRUE(m->GetComponent<game::DieEnemy>()->checkSlowDie);
    EXPECT_FLOAT_EQ(m->GetComponent<game::HeathEnemy>()->heathCurent, 300);  // row "Mode" + 1
  }
  // Within the cooldown a draw for the summoning does nothing.
  Draws({0.0, R(90)});
  e10->timeDellayRecall = 5;
  int frames = FramesUntil([&] { return Clip(*e10) == "at_recall"; }, 60 * 4);
  EXPECT_EQ(frames, 60 * 4);
  e10->gameObject().SetActive(false);
  for (GameObject* m : Shown("EnemyE11")) m->SetActive(false);
  // In survival neither.
  game::ManagerMenu::typeMode = 1;
  Enter(1.5f, {0.0, R(90), 0.0, R(99)});
  Frames(60 * 2);
  EXPECT_TRUE(Shown("EnemyE11").empty());
  EXPECT_EQ(Made("EnemyE11"), 4);
}

TEST_F(Enemy_e10Test, KillingItEndsTheStageWhileMinionsLiveAndKillingMinionsNeverDoes) {
  Prewarm("EnemyE11");
  Enter(1.5f, {0.0, R(90)});
  FramesUntil([&] { return Shown("EnemyE11").size() == 4; }, 200);
  ASSERT_EQ(Shown("EnemyE11").size(), 4u);
  wave->amount_Enemy = 1;  // the boss is the last enemy that counts
  int slots = wave->controlAmountEne;
  auto* minion = Shown("EnemyE11")[0]->GetComponent<game::Enemy_e11>();
  Kill(*minion);
  Frames(2);
  EXPECT_EQ(wave->amount_Enemy, 1);
  EXPECT_EQ(wave->controlAmountEne, slots);
  int kills = engine::Prefs::Global().GetInt("M_SL10");
  Kill(*e10);
  Frames(2);
  EXPECT_EQ(wave->amount_Enemy, 0);
  EXPECT_EQ(wave->controlAmountEne, slots + 1);
  EXPECT_EQ(engine::Prefs::Global().GetInt("M_SL10"), kills + 1);
  int living = 0;
  for (GameObject* m : Shown("EnemyE11")) living += !m->GetComponent<game::Enemy_e11>()->checkDie;
  EXPECT_EQ(living, 3);  // the minions live on
}

TEST_F(Enemy_e10Test, ItsFirstEntryIntoTheArenaOpensTheDialogueUnlessSeenAndItsSecondLifeIsFresh) {
  maths->pointBoundary_Right_A8->transform().SetPosition({10, 0, 0});
  for (int seen : {0, 1}) {
    SCOPED_TRACE(seen);
    engine::Prefs::Global().SetInt("Tutorial_Boss3", seen);
    Enter(16);
    e10->isTutorial = false;
    FramesUntil([&] { return e10->isTutorial; }, 60 * 5);
    ASSERT_TRUE(e10->isTutorial);
    EXPECT_EQ(engine::Time::timeScale(), seen ? 1.f : 0.f);
    engine::Time::SetTimeScale(1);
    Kill(*e10);
    FramesUntil([&] { return !e10->gameObject().activeSelf(); });
    ASSERT_FALSE(e10->gameObject().activeSelf());
  }
  auto* again = Enter(3);
  EXPECT_FALSE(again->checkDie || again->finishAnim);
  EXPECT_TRUE(again->boxEnemy->enabled());
  EXPECT_FLOAT_EQ(again->heathEnemy->heathCurent, 1000);
}

}  // namespace
}  // namespace enemytest
