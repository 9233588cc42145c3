// EnemyC2 on its real template and controller: the flash through the hero at every showing and then
// every 10 s (also after many reuses), the glide, the run wind-up and the running attacks, the
// deaths and a second life.
#include <set>

#include "Map2Fixture.h"
#include "game/enemies/map2/BodyC2.h"
#include "game/enemies/map2/EnemyC2.h"

namespace enemytest {
namespace {

class EnemyC2Test : public Map2Test {
 protected:
  game::EnemyC2* Spawn(float x, int row = 0) {
    c2 = SpawnAs<game::EnemyC2>("EnemyC2", x, row);
    return c2;
  }
  float LeftAnchor() const { return player->transAttackLerp->transform().position().x; }
  float RightAnchor() const { return player->transAttackRight->transform().position().x; }
  game::EnemyC2* c2 = nullptr;
};

TEST_F(EnemyC2Test, FlashesThroughTheHeroThenFightsAndDiesBackToThePool) {
  Spawn(6);
  GameObject& root = c2->gameObject();
  Frames(5);  // the first flash comes 0.1 s after the showing
  EXPECT_FALSE(c2->isFlash);
  Frames(2);
  ASSERT_TRUE(c2->isFlash);
  EXPECT_FALSE(c2->obj_Box_LockPlayer->activeSelf());  // it passes through the hero
  EXPECT_FLOAT_EQ(c2->pointTarget_Flash.x, LeftAnchor() - 1);
  EXPECT_EQ(c2->bodyRotate->transform().localScale().x, -1);
  EXPECT_EQ(State(*c2), "flash");
  int frames = FramesUntil([&] { return !c2->isFlash; }, 300);
  EXPECT_LT(frames, 90);
  EXPECT_NEAR(X(*c2), LeftAnchor() - 1, 0.1f);
  EXPECT_TRUE(c2->obj_Box_LockPlayer->activeSelf());
  EXPECT_EQ(c2->bodyRotate->transform().localScale().x, 1);  // the hero is now on its right
  EXPECT_EQ(c2->indexState, 1);
  // Idle, a short walk to the anchor, and a standing attack that hurts the hero.
  FramesUntil([&] { return c2->InAttackState(); }, 400);
  ASSERT_TRUE(c2->InAttackState());
  const std::string attack = State(*c2);
  EXPECT_TRUE(attack == "atk1" || attack == "atk2" || attack == "atk3") << attack;
  float loss = HeroLoss();
  FramesUntil([&] { return !c2->InAttackState(); }, 120);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
  EXPECT_EQ(Index(*c2), 7);
  // The kill: one of the two deaths, the object back in the pool.
  Sounds();
  Kill(*c2);
  Frames(1);
  EXPECT_TRUE(State(*c2) == "die1" || State(*c2) == "die2") << State(*c2);
  FramesUntil([&] { return !root.activeSelf(); }, 300);
  ASSERT_FALSE(root.activeSelf());
  EXPECT_FALSE(c2->IsInvoking("Flash"));

  // The second life flashes again first, from its own side.
  EXPECT_EQ(Spawn(-6, 1), c2);
  EXPECT_FALSE(c2->isDie);
  EXPECT_FLOAT_EQ(c2->heathEnemy->heathCurent, 200);
  Frames(7);
  ASSERT_TRUE(c2->isFlash);
  EXPECT_FLOAT_EQ(c2->pointTarget_Flash.x, RightAnchor() + 1);
}

TEST_F(EnemyC2Test, AReusedObjectFlashesExactlyOnceEveryTenSeconds) {
  for (int life = 0; life < 10; ++life) {
    Spawn(6);
    Frames(30 + 7 * life);
    c2->gameObject().SetActive(false);
  }
  Spawn(6);
  bool was = c2->isFlash;
  std::vector<int> starts;
  for (int f = 0; f < 60 * 25; ++f) {
    world.Tick(kFrame);
    if (c2->isFlash && !was) starts.push_back(f);
    was = c2->isFlash;
  }
  ASSERT_EQ(starts.size(), 3u);  // at 0.1 s, 10.1 s and 20.1 s
  EXPECT_NEAR(starts[1] - starts[0], 600, 1);
  EXPECT_NEAR(starts[2] - starts[1], 600, 1);
}

TEST_F(EnemyC2Test, TheFlashTargetDependsOnlyOnTheSideOfTheHero) {
  struct Case {
    float x;
    bool toRight;
  };
  // Exactly at the hero's x it goes to the left side.
  for (Case c : {Case{4, false}, Case{-4, true}, Case{0, false}}) {
    SCOPED_TRACE(c.x);
    Spawn(c.x);
    c2->CancelInvoke("Flash");
    c2->Flash();
    EXPECT_FLOAT_EQ(c2->pointTarget_Flash.x, c.toRight ? RightAnchor() + 1 : LeftAnchor() - 1);
    EXPECT_FLOAT_EQ(c2->pointTarget_Flash.y, 0);
    EXPECT_EQ(c2->bodyRotate->transform().localScale().x, c.toRight ? 1 : -1);
    EXPECT_FALSE(c2->moveTargetPlayer_Map2->enabled());
    c2->gameObject().SetActive(false);
  }
}

TEST_F(EnemyC2Test, AFlasherKilledOnTheWayGlidesOnWithoutArriving) {
  Spawn(8);
  Frames(8);
  ASSERT_TRUE(c2->isFlash);
  Kill(*c2);
  float x = X(*c2);
  Frames(40);
  EXPECT_LT(X(*c2), x);  // still gliding
  EXPECT_TRUE(c2->isFlash);
  EXPECT_FALSE(c2->obj_Box_LockPlayer->activeSelf());
  EXPECT_TRUE(State(*c2) == "die1" || State(*c2) == "die2") << State(*c2);
  FramesUntil([&] { return !c2->gameObject().activeSelf(); }, 300);
  EXPECT_FALSE(c2->gameObject().activeSelf());
}

TEST_F(EnemyC2Test, ARunStartsWithAWindUpAndLeadsToARunningAttack) {
  Spawn(8);
  Frames(8);  // past the first flash's start
  FramesUntil([&] { return !c2->isFlash; }, 300);
  // The mover's run: the wind-up holds the mover until the clip's end.
  c2->moveTargetPlayer_Map2->SetEnabled(true);
  c2->SetAnimRun(1);
  EXPECT_FALSE(c2->moveTargetPlayer_Map2->enabled());
  EXPECT_TRUE(c2->isRun);
  EXPECT_EQ(c2->N2->transform().position(), c2->Run_N2->transform().position());
  Frames(1);
  EXPECT_EQ(State(*c2), "run_start");
  int frames = FramesUntil([&] { return State(*c2) == "run"; }, 100);
  EXPECT_NEAR(frames, 24, 2);  // the 0.4 s wind-up
  EXPECT_TRUE(c2->moveTargetPlayer_Map2->enabled());
  // A stagger and a walk in between do not clear it: the next attack is a running one.
  c2->anim->Play("idle", 0);
  c2->HitAttack(1);
  FramesUntil([&] { return !c2->isHit; });
  c2->SetAnimRun(2);
  EXPECT_TRUE(c2->isRun);
  std::set<int> running, standing;
  for (int k = 0; k < 12; ++k) {
    c2->isAttacking = false;
    c2->isRun = true;
    c2->SetAnimAttack();
    running.insert(Index(*c2));
    EXPECT_FALSE(c2->isRun);
    c2->isAttacking = false;
    c2->SetAnimAttack();
    standing.insert(Index(*c2));
  }
  EXPECT_EQ(running, (std::set<int>{4, 5}));
  EXPECT_EQ(standing, (std::set<int>{1, 2, 3}));
}

TEST_F(EnemyC2Test, WhileTheHeroRevivesItGlidesBackToItsLastFlashPointAndWaits) {
  Spawn(6);
  FramesUntil([&] { return c2->InAttackState() || c2->moveTargetPlayer_Map2->isMove; }, 400);
  engine::Vec2 last = c2->pointTarget_Flash;
  c2->transform().SetPosition({last.x - 2, 0, 0});
  player->checkHeroRevival = true;
  FramesUntil([&] { return std::fabs(X(*c2) - last.x) < 0.1f; }, 200);
  EXPECT_NEAR(X(*c2), last.x, 0.1f);
  Frames(30);
  EXPECT_EQ(Index(*c2), 7);  // resting there
  EXPECT_EQ(c2->indexState, 1);
  EXPECT_FALSE(c2->isState);  // the cycle waits for the hero
  player->checkHeroRevival = false;
  Frames(1);
  EXPECT_TRUE(c2->isState);
}

}  // namespace
}  // namespace enemytest
