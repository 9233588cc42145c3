// EnemyC8 on its real template and controller: the charge towards the far camera boundary from
// either side, the charge that ends on the hero and knocks it down, the blows and the hero's revival
// during the charge, the cycle after it, the death, and a second life that charges again.
#include "Map2Fixture.h"
#include "game/enemies/map2/EnemyC8.h"

namespace enemytest {
namespace {

class EnemyC8Test : public Map2Test {
 protected:
  EnemyC8Test() {
    for (auto& row : canvas->dC8.Level) {
      row.dmg = 10;
      row.dmg_Knife = 120;
      row.speedMove = 3;
      row.timeDelayAttack = 1;
      row.timeDelayHit = 0.5f;
    }
  }
  game::EnemyC8* Spawn(float x, int row = 0) {
    c8 = SpawnAs<game::EnemyC8>("EnemyC8", x, row);
    return c8;
  }
  game::EnemyC8* c8 = nullptr;
};

TEST_F(EnemyC8Test, ChargesTowardsTheFarBoundaryFromEitherSideThenFights) {
  // At the hero's own x it charges to the left boundary.
  Spawn(0);
  EXPECT_FALSE(c8->isLerp);
  c8->gameObject().SetActive(false);
  const struct { float from, heroX, stop; } cases[] = {{-5, 30, 10.5f}, {5, -30, -10.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    hero->transform().SetPosition({c.heroX, 0.05f, 0});  // out of the charge's way
    Frames(2);
    Spawn(c.from);
    Frames(1);
    EXPECT_EQ(State(*c8), "hulk");
    EXPECT_FALSE(c8->obj_Box_LockPlayer->activeSelf());
    int frames = FramesUntil([&] { return !c8->isMoveHulk; }, 600);
    EXPECT_NEAR(X(*c8), c.stop, 6.f / 60);
    EXPECT_NEAR(frames, std::fabs(c.stop - c.from) / 6 * 60, 3);
    EXPECT_TRUE(c8->isHulk);  // held in the charge's end until its clip is over
    Frames(1);
    EXPECT_EQ(State(*c8), "hulk_end");
    frames = FramesUntil([&] { return !c8->isHulk; }, 120);
    EXPECT_NEAR(frames, 36, 2);
    EXPECT_FALSE(c8->obj_Box_Hulk->activeInHierarchy());
    EXPECT_TRUE(c8->obj_Box_LockPlayer->activeSelf());
    Frames(2);
    EXPECT_EQ(c8->indexState, 1);
    EXPECT_EQ(State(*c8), "idle");
    c8->gameObject().SetActive(false);
  }
}

TEST_F(EnemyC8Test, TheChargeEndsOnTheHeroTakesNoReactionAndWaitsForTheRevival) {
  Spawn(-9);
  Frames(10);
  float x = X(*c8);
  Hit(*c8);
  EXPECT_LT(c8->heathEnemy->heathCurent, c8->heathEnemy->heathDefault);
  EXPECT_FALSE(c8->isHit);
  EXPECT_FALSE(c8->isMoveHit);
  player->checkHeroRevival = true;
  Frames(10);
  EXPECT_FLOAT_EQ(X(*c8), x);
  player->checkHeroRevival = false;
  FramesUntil([&] { return !c8->isMoveHulk; }, 300);
  // Stopped by the hero: hurt once by the charge and knocked down.
  EXPECT_NEAR(X(*c8), -1.3f, 0.6f);
  EXPECT_FLOAT_EQ(HeroLoss(), 120);
  EXPECT_TRUE(player->isHulk);
  EXPECT_FALSE(c8->isHulk);
  Frames(2);
  EXPECT_EQ(State(*c8), "hulk_end");
  // After the charge blows cause the usual reactions.
  FramesUntil([&] { return State(*c8) == "idle"; }, 120);
  Hit(*c8);
  EXPECT_TRUE(c8->isHit || c8->isMoveHit);
}

TEST_F(EnemyC8Test, DiesAndASecondLifeChargesAgainThenFights) {
  hero->transform().SetPosition({30, 0.05f, 0});
  Frames(2);
  Spawn(-5);
  GameObject* first = &c8->gameObject();
  FramesUntil([&] { return !c8->isHulk; }, 600);
  Kill(*c8);
  Frames(2);
  EXPECT_TRUE(State(*c8) == "die1" || State(*c8) == "die2") << State(*c8);
  FramesUntil([&] { return !first->activeSelf(); }, 200);
  EXPECT_FALSE(first->activeSelf());

  Spawn(-5);
  ASSERT_EQ(&c8->gameObject(), first);
  EXPECT_TRUE(c8->isHulk);
  EXPECT_TRUE(c8->isMoveHulk);
  EXPECT_TRUE(c8->obj_Box_Hulk->activeInHierarchy());
  FramesUntil([&] { return !c8->isMoveHulk; }, 600);
  EXPECT_NEAR(X(*c8), 10.5f, 0.2f);
  FramesUntil([&] { return !c8->isHulk; }, 120);
  // Then its cycle: the hero comes near, and it walks up and attacks.
  hero->transform().SetPosition({6, 0.05f, 0});
  FramesUntil([&] { return c8->InAttackState(); }, 900);
  EXPECT_TRUE(c8->InAttackState()) << State(*c8);
}

}  // namespace
}  // namespace enemytest
