// EnemyC10 on its real template and controller: the phase-1 cycle with its edge flash and the small
// waves' variants, the phase-2 cycle with the big wave and the jumps every 15 s, a jump that ends a
// glide, a wave that hurts once and flies on, the death, and a second life from the pool that starts
// in phase 1 without the last life's jumps.
#include "BossFixture.h"
#include "engine/storage/Prefs.h"
#include "game/enemies/map2/BodyC10.h"
#include "game/enemies/map2/EnemyC10.h"

namespace enemytest {
namespace {

class EnemyC10Test : public BossTest {
 protected:
  game::EnemyC10* SpawnC10(float x, int row = 0) {
    enemy = Spawn("EnemyC10", x, row);
    c10 = enemy->GetComponent<game::EnemyC10>();
    heath = enemy->GetComponent<game::HeathEnemy>();
    return c10;
  }
  std::string State() const { return c10->anim->GetCurrentStateName(); }
  float X() const { return enemy->transform().position().x; }
  /// The variant each shown wave shows, in the ring's order.
  std::vector<int> Variants() const {
    std::vector<int> v;
    for (auto& wave : maths->Ex_Sword_C10.objects)
      for (int k = 1; k <= 4; ++k)
        if (wave->children()[k + 1]->activeSelf()) v.push_back(k);
    return v;
  }
  static std::vector<std::string> WithoutIdle(std::vector<std::string> seen) {
    std::erase(seen, std::string("idle"));
    return seen;
  }

  GameObject* enemy = nullptr;
  game::EnemyC10* c10 = nullptr;
  game::HeathEnemy* heath = nullptr;
};

TEST_F(EnemyC10Test, PhaseOneStrikesGlidesToTheNearerBoundAndSendsThreeSmallWaves) {
  SpawnC10(6);
  auto seen = StatesDuring(*c10->anim, 40 * 60, EndsWith({"swing3", "idle"}));
  seen = WithoutIdle(seen);
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[0], "walk");
  EXPECT_EQ(seen[1], "strike1");
  EXPECT_TRUE(seen[2] == "strike2" || seen[2] == "strike2b") << seen[2];
  EXPECT_EQ(std::vector<std::string>(seen.begin() + 3, seen.end()),
            (std::vector<std::string>{"strike3", "flash", "swing1", "swing2", "swing3"}));
  // It stood left of the right bound minus 1 at the hero: the glide took it to 1 unit inside it.
  EXPECT_NEAR(X(), 19, 0.1f);
  EXPECT_TRUE(c10->obj_Box_LockPlayer->activeSelf());
  EXPECT_EQ(Variants(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(c10->indexStep, 1);
  EXPECT_FALSE(c10->IsInvoking("Step3"));  // never jumps in phase 1
  // The next cycle's first small wave is variant 1 again.
  StatesDuring(*c10->anim, 40 * 60, EndsWith({"swing1"}));
  Frames(15);
  EXPECT_EQ(Variants()[3], 1);
}

TEST_F(EnemyC10Test, TheEdgeFlashGoesToTheNearerBoundHalfwayToTheRight) {
  // Halfway between the left bound (-20) and 1 unit inside the right one (19) is -0.5.
  const struct { float x, target; } cases[] = {{-12, -19}, {12, 19}, {-0.6f, -19}, {-0.5f, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    SpawnC10(c.x);
    Frames(1);
    c10->Flash();
    EXPECT_FLOAT_EQ(c10->pointTarget_Flash.x, c.target);
    EXPECT_FALSE(c10->obj_Box_LockPlayer->activeSelf());
    // The glide covers a share of what is left each frame: slower as it nears.
    Frames(1);
    float first = std::fabs(X() - c.x);
    Frames(1);
    EXPECT_LT(std::fabs(X() - c.x) - first, first);
    FramesUntil([&] { return !c10->isFlash; }, 300);
    EXPECT_NEAR(X(), c.target, 0.1f);
    enemy->SetActive(false);
  }
}

TEST_F(EnemyC10Test, BelowSeventyPercentItSendsTheBigWaveAndJumpsEveryFifteenSeconds) {
  SpawnC10(6, 1);  // 2000 health
  Frames(2);
  heath->heathCurent = 1420;  // the blow leaves 1390, below 70 %
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_EQ(c10->indexStep, 2);
  // The first state end in phase 2 starts the jumps: 15 s later, then every 15 s.
  FramesUntil([&] { return c10->is_Set_First_Step3; }, 600);
  std::vector<int> jumps;
  int frame = 0;
  bool bigWave = false;
  while (frame < 47 * 60) {
    bool was = c10->isStep3;
    world.Tick(kFrame);
    ++frame;
    if (!was && c10->isStep3) jumps.push_back(frame);
    bigWave = bigWave || State() == "bigswing";
    EXPECT_NE(State(), "swing2");
  }
  ASSERT_EQ(jumps.size(), 3u);
  EXPECT_NEAR(jumps[0], 15 * 60, 2);
  EXPECT_NEAR(jumps[1] - jumps[0], 15 * 60, 2);
  EXPECT_NEAR(jumps[2] - jumps[1], 15 * 60, 2);
  EXPECT_TRUE(bigWave);
  EXPECT_NE(std::find(Variants().begin(), Variants().end(), 4), Variants().end());
}

TEST_F(EnemyC10Test, AJumpDuringTheEdgeFlashEndsItAndTheCycleRestartsAtIdle) {
  SpawnC10(-3);
  Frames(1);
  c10->indexStep = 2;
  c10->Flash();
  Frames(3);
  c10->Step3();
  FramesUntil([&] { return !c10->isStep3; }, 400);
  EXPECT_FALSE(c10->isFlash);
  EXPECT_EQ(c10->indexState, 1);
  EXPECT_NEAR(X(), 0, 0.4f);  // landed on the hero
  EXPECT_TRUE(c10->obj_Box_LockPlayer->activeSelf());
  Frames(2);
  EXPECT_TRUE(c10->idleEnemy->enabled());
}

TEST_F(EnemyC10Test, AWaveHurtsTheHeroOnceAndFliesOn) {
  SpawnC10(8);
  c10->isState = true;  // the cycle holds
  c10->CheckRotate();
  c10->dmg_Sword = 25;
  c10->Set_Sword_Atk1();
  GameObject* wave = maths->Ex_Sword_C10.objects.at(0).get();
  FramesUntil([&] { return wave->transform().position().x < -3; }, 300);
  EXPECT_FLOAT_EQ(HeroLoss(), 25);
  EXPECT_TRUE(wave->activeSelf());
}

TEST_F(EnemyC10Test, DiesCountingTheBossAndASecondLifeStartsInPhaseOne) {
  engine::Prefs::Global().SetInt("M_SL10", 2);
  SpawnC10(6);
  GameObject* first = enemy;
  c10->indexStep = 2;
  c10->CompleteState();
  EXPECT_TRUE(c10->IsInvoking("Step3"));
  heath->heathCurent = 1;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  Frames(2);
  EXPECT_EQ(State(), "die");
  EXPECT_EQ(engine::Prefs::Global().GetInt("M_SL10"), 3);
  FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  EXPECT_FALSE(c10->IsInvoking("Step3"));

  SpawnC10(6);
  ASSERT_EQ(enemy, first);
  EXPECT_EQ(c10->indexStep, 1);
  EXPECT_FALSE(c10->is_Set_First_Step3);
  EXPECT_FALSE(c10->isDie);
  auto seen = WithoutIdle(StatesDuring(*c10->anim, 40 * 60, EndsWith({"swing3", "idle"})));
  EXPECT_EQ(seen.back(), "swing3");
  heath->heathCurent = 0.6f * heath->heathDefault;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  seen = WithoutIdle(StatesDuring(*c10->anim, 40 * 60, EndsWith({"land", "idle"})));
  EXPECT_NE(std::find(seen.begin(), seen.end(), "bigswing"), seen.end());
}

}  // namespace
}  // namespace enemytest
