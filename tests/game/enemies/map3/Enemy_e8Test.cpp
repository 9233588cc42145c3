// Enemy_e8 on its real template and skeleton data: the run-up from 6.5 to 8 units (none at the
// bounds, one without sight of the hero), the run at twice its speed into the charge strike, the two
// swings in reach each hurting once, a run begun without sight that stays in place, and a second
// life without an entry.
#include "Map3Fixture.h"
#include "engine/core/Random.h"
#include "game/enemies/map3/Enemy_e8.h"

namespace enemytest {
namespace {

class Enemy_e8Test : public Map3Test {
 protected:
  game::Enemy_e8* Enter(float x, float speed) {
    Vec3 h = hero->transform().position();
    e8 = Map3Test::Spawn<game::Enemy_e8>("EnemyE8", h.x + x);
    e8->transform().SetPosition({h.x + x, h.y, 0});
    e8->EnemyAppear();
    e8->speedMove = speed;
    return e8;
  }
  game::Enemy_e8* e8 = nullptr;
};

TEST_F(Enemy_e8Test, RunsUpOnlyStrictlyBetweenSixAndAHalfAndEightUnitsEvenUnseen) {
  struct Case {
    float x;
    bool seen;
    bool runUp;
  };
  for (const Case& c : {Case{6.5f, true, false}, Case{8, true, false}, Case{-7, false, true}}) {
    SCOPED_TRACE(c.x);
    player->box2D->SetEnabled(c.seen);
    Enter(c.x, 0);
    Frames(56);  // the loop decides from 0.6 to 0.9 s; the run-up lasts 0.6 s
    EXPECT_EQ(Clip(*e8), c.runUp ? "startRun" : "walk");
    e8->gameObject().SetActive(false);
    Frames(1);
  }
  player->box2D->SetEnabled(true);
}

TEST_F(Enemy_e8Test, ARunBegunWithoutSightOfTheHeroStaysInPlace) {
  player->box2D->SetEnabled(false);
  Enter(7, 2.5f);
  FramesUntil([&] { return Clip(*e8) == "run"; }, 120);
  player->box2D->SetEnabled(true);  // the sight line is not cast again while it runs
  float x = X(*e8);
  Frames(120);
  EXPECT_EQ(Clip(*e8), "run");
  EXPECT_FLOAT_EQ(X(*e8), x);
}

TEST_F(Enemy_e8Test, ItRunsAtTwiceItsSpeedAndStrikesOnArrivalWithTheFirstBox) {
  Enter(7.6f, 1);  // 6.7 to 7 units away when the loop decides
  FramesUntil([&] { return Clip(*e8) == "run"; }, 120);
  float x = X(*e8);
  Frames(6);
  EXPECT_NEAR(x - X(*e8), 2 * 1 * 6 * kFrame, 1e-4f);
  FramesUntil([&] { return Clip(*e8) == "at_normal2"; }, 300);
  ASSERT_EQ(Clip(*e8), "at_normal2");
  float loss = HeroLoss();
  int first = 0, second = 0, frames = 0;
  FramesUntil([&] {
    ++frames;
    first += Live(e8->damageAt_normal1);
    second += Live(e8->damageAt_normal2);
    return Clip(*e8) != "at_normal2";
  });
  float clip = e8->Length("at_normal2");
  EXPECT_NEAR(frames, clip * 60, 2);
  EXPECT_NEAR(first, clip * 30, 1);  // the second half
  EXPECT_EQ(second, 0);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
  EXPECT_EQ(Clip(*e8), "idle");
}

TEST_F(Enemy_e8Test, InReachItSwingsEitherBlowEachHurtingOnceThenASecondLifeWithoutAnEntryWalksAgain) {
  struct Swing {
    bool second;
    const char* clip;
  };
  for (const Swing& s : {Swing{false, "at_normal1"}, Swing{true, "at_normal2"}}) {
    SCOPED_TRACE(s.clip);
    Enter(1.2f, 2.5f);
    FramesUntil([&] { return Clip(*e8) == s.clip; }, 1200);  // either swing, at even odds
    ASSERT_EQ(Clip(*e8), s.clip);
    float loss = HeroLoss();
    int live1 = 0, live2 = 0;
    FramesUntil([&] {
      live1 += Live(e8->damageAt_normal1);
      live2 += Live(e8->damageAt_normal2);
      return Clip(*e8) != s.clip;
    });
    EXPECT_EQ(live1 > 0, !s.second);
    EXPECT_EQ(live2 > 0, s.second);
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
    EXPECT_FALSE(Live(e8->damageAt_normal1) || Live(e8->damageAt_normal2));
    int slots = wave->controlAmountEne;
    Kill(*e8);
    EXPECT_FALSE(e8->obj_Box_LockPlayer->activeSelf());
    EXPECT_EQ(wave->controlAmountEne, slots + 1);
    FramesUntil([&] { return !e8->gameObject().activeSelf(); });
    wave->controlAmountEne = slots;
  }
  // The survival entry: shown, no EnemyAppear; it stands, blocks and walks as in its first life.
  auto* again = Map3Test::Spawn<game::Enemy_e8>("EnemyE8", 5);
  ASSERT_EQ(again, e8);
  EXPECT_TRUE(e8->obj_Box_LockPlayer->activeSelf());
  EXPECT_TRUE(e8->boxEnemy->enabled());
  Frames(10);
  EXPECT_EQ(Clip(*e8), "walk");
  EXPECT_LT(X(*e8), 5);
}

TEST_F(Enemy_e8Test, AHitWhileRunningOnlyPushesItAndAHitWhileWalkingStopsIt) {
  Enter(7.6f, 1);  // 6.7 to 7 units away when the loop decides
  FramesUntil([&] { return Clip(*e8) == "run"; }, 120);
  Touch(*e8);
  EXPECT_EQ(Clip(*e8), "run");
  e8->gameObject().SetActive(false);
  Enter(5, 2.5f);
  FramesUntil([&] { return Clip(*e8) == "walk"; });
  float x = X(*e8);
  Touch(*e8);
  EXPECT_EQ(Clip(*e8), "hit");
  Frames(10);
  EXPECT_NEAR(X(*e8), x + 20 * kFrame, 1e-4f);
}

}  // namespace
}  // namespace enemytest
