// EnemyC3 on its real template and controller: the block of 40 % of the blows on the seeded
// generator, the walk that turns into a run, the running and standing attacks, the deaths and a
// second life.
#include <set>

#include "Map2Fixture.h"
#include "engine/core/Random.h"
#include "game/enemies/map2/EnemyC3.h"

namespace enemytest {
namespace {

class EnemyC3Test : public Map2Test {
 protected:
  game::EnemyC3* Spawn(float x, int row = 0) {
    c3 = SpawnAs<game::EnemyC3>("EnemyC3", x, row);
    return c3;
  }
  game::EnemyC3* c3 = nullptr;
};

TEST_F(EnemyC3Test, ANewObjectRunsInWithTheRunningAttackThenDiesBackToThePool) {
  Spawn(9);
  GameObject& root = c3->gameObject();
  // Idle for row 0's second, then a run (the hero is far) and the running attack that hurts.
  FramesUntil([&] { return State(*c3) == "run"; }, 200);
  EXPECT_EQ(c3->N2->transform().position(), c3->Run_N2->transform().position());
  FramesUntil([&] { return c3->InAttackState(); }, 400);
  EXPECT_EQ(State(*c3), "atk_run");
  EXPECT_FALSE(c3->is_Run);
  float loss = HeroLoss();
  FramesUntil([&] { return !c3->InAttackState(); }, 120);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
  EXPECT_EQ(Index(*c3), 5);
  EXPECT_FALSE(c3->moveTargetPlayer_Map2->enabled());
  // The next attack, after an approach that ends at once beside the hero, is a standing one.
  FramesUntil([&] { return c3->InAttackState(); }, 400);
  EXPECT_TRUE(State(*c3) == "atk1" || State(*c3) == "atk2" || State(*c3) == "atk3") << State(*c3);
  // The kill, and the second life.
  c3->heathEnemy->doDon = false;
  Sounds();
  Kill(*c3);
  EXPECT_EQ(Sounds().back(), "A1_die");
  FramesUntil([&] { return !root.activeSelf(); }, 300);
  ASSERT_FALSE(root.activeSelf());
  c3->heathEnemy->doDon = true;
  EXPECT_EQ(Spawn(-9, 1), c3);
  EXPECT_FALSE(c3->isDie);
  EXPECT_EQ(c3->indexState, 1);
  EXPECT_EQ(State(*c3), "idle");
  EXPECT_FLOAT_EQ(c3->heathEnemy->heathCurent, 200);
  FramesUntil([&] { return c3->InAttackState(); }, 600);
  EXPECT_TRUE(c3->InAttackState());
}

TEST_F(EnemyC3Test, BlocksFortyPercentOfTheBlowsOnTheSeededGenerator) {
  Spawn(9, 3);
  Frames(2);
  c3->heathEnemy->heathCurent = 1e6f;
  engine::Random::Current().Seed(17);
  int blocked = 0;
  const int blows = 1000;
  for (int i = 0; i < blows; ++i) {
    float before = c3->heathEnemy->heathCurent;
    int count = c3->countAttack;
    c3->isHit = false;
    Hit(*c3);
    if (c3->heathEnemy->actionDoDon) {
      ++blocked;
      // Nothing else of a blocked blow happens.
      EXPECT_FLOAT_EQ(c3->heathEnemy->heathCurent, before);
      EXPECT_EQ(c3->countAttack, count);
      EXPECT_EQ(Index(*c3), 11);
    } else {
      EXPECT_LT(c3->heathEnemy->heathCurent, before);
    }
  }
  EXPECT_NEAR(blocked, 400, 40);
  // The reflection and the finisher's blow are tested too.
  engine::Random::Current().Script({0.1});
  float before = c3->heathEnemy->heathCurent;
  c3->heathEnemy->SetHeathEnemy(1, true, 50, 0, false);
  EXPECT_TRUE(c3->heathEnemy->actionDoDon);
  EXPECT_FLOAT_EQ(c3->heathEnemy->heathCurent, before);
}

TEST_F(EnemyC3Test, ABlockDuringTheApproachStopsItAndMovesOnToTheAttack) {
  Spawn(9);
  FramesUntil([&] { return c3->moveTargetPlayer_Map2->isMove && c3->indexState == 2; }, 200);
  engine::Random::Current().Script({0.1});  // below 40: blocked
  Hit(*c3);
  EXPECT_TRUE(c3->heathEnemy->actionDoDon);
  EXPECT_FALSE(c3->moveTargetPlayer_Map2->enabled());
  float x = X(*c3);
  Frames(1);
  EXPECT_EQ(State(*c3), "block");
  FramesUntil([&] { return State(*c3) != "block"; }, 100);
  EXPECT_FLOAT_EQ(X(*c3), x);
  // The block clip's end completed the approach: the attack step comes next.
  Frames(2);
  EXPECT_EQ(c3->indexState, 3);
  EXPECT_TRUE(c3->InAttackState()) << State(*c3);
}

TEST_F(EnemyC3Test, AWalkThatTurnsIntoARunShowsTheTurnWithTheMoverStopped) {
  Spawn(4.5f);  // within 5 of the hero: it walks
  FramesUntil([&] { return State(*c3) == "walk"; }, 200);
  EXPECT_TRUE(c3->isWalk);
  EXPECT_FALSE(c3->is_Run);
  // Held back, it is still walking after 2 s: the mover switches to running through the turn.
  c3->moveTargetPlayer_Map2->speed_Walk = 0.01f;
  FramesUntil([&] { return State(*c3) == "turn_run"; }, 200);
  EXPECT_FALSE(c3->moveTargetPlayer_Map2->enabled());
  EXPECT_TRUE(c3->is_Run);
  EXPECT_EQ(c3->N2->transform().position(), c3->Walk_N2->transform().position());
  float x = X(*c3);
  int frames = FramesUntil([&] { return State(*c3) == "run"; }, 100);
  EXPECT_NEAR(frames, 31, 2);  // 0.5 s
  EXPECT_FLOAT_EQ(X(*c3), x);
  EXPECT_TRUE(c3->moveTargetPlayer_Map2->enabled());
  FramesUntil([&] { return c3->InAttackState(); }, 200);
  EXPECT_EQ(State(*c3), "atk_run");

  // Killed during the turn, it stays dead.
  c3->gameObject().SetActive(false);
  Spawn(4.5f);
  FramesUntil([&] { return State(*c3) == "walk"; }, 200);
  c3->moveTargetPlayer_Map2->speed_Walk = 0.01f;
  FramesUntil([&] { return State(*c3) == "turn_run"; }, 200);
  c3->heathEnemy->doDon = false;
  Kill(*c3);
  Frames(40);
  EXPECT_FALSE(c3->moveTargetPlayer_Map2->enabled());
  EXPECT_NE(State(*c3), "run");
}

TEST_F(EnemyC3Test, AnApproachEndingWhileWalkingLeadsToAStandingAttack) {
  Spawn(3.5f);
  FramesUntil([&] { return State(*c3) == "walk"; }, 200);
  FramesUntil([&] { return c3->InAttackState(); }, 300);
  EXPECT_TRUE(State(*c3) == "atk1" || State(*c3) == "atk2" || State(*c3) == "atk3") << State(*c3);
}

}  // namespace
}  // namespace enemytest
