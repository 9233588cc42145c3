// Enemy_e3 on its real template and skeleton data: the run-in and the rolling opening across the
// view, the walking opening, the fight's strikes and rolls, hits while rolling, the settling of a
// body that died in the air, and a second life after a death in mid-roll.
#include "Map3Fixture.h"
#include "game/enemies/map3/Enemy_e3.h"

namespace enemytest {
namespace {

class Enemy_e3Test : public Map3Test {
 protected:
  game::Enemy_e3* Spawn(float x, int typeAppear) {
    GameObject* obj = pool->GetPooledObject("EnemyE3");
    e3 = obj->GetComponent<game::Enemy_e3>();
    e3->SetData(0);
    e3->typeAppear = typeAppear;
    // The template's arcs stand on the battle scene's ground; this fixture's floor is at 0.
    e3->point0.y = e3->point2.y = e3->yGround = 0;
    e3->point1.y = 3;
    obj->transform().SetPosition({x, 0, 0});
    obj->SetActive(true);
    return e3;
  }
  bool Rolling() const { return Clip(*e3) == "ball_loop"; }
  game::Enemy_e3* e3 = nullptr;
};

TEST_F(Enemy_e3Test, RunsInAndRollsAcrossTheViewInArcsThenFightsAndDies) {
  Spawn(13, 1);
  FramesUntil([&] { return Rolling(); });
  EXPECT_NEAR(X(*e3), 6.5f, 0.05f);
  EXPECT_TRUE(Live(e3->boxAt_ball));
  EXPECT_FALSE(e3->obj_Box_LockPlayer->activeSelf());
  // Arcs of 4 units a second up to 1.5 high, until one would start beyond the far edge (x -6).
  float loss = HeroLoss(), top = 0, health = e3->heathEnemy->heathCurent;
  bool touched = false;
  int frames = FramesUntil([&] {
    top = std::max(top, e3->transform().position().y);
    if (!touched && X(*e3) < 1) {
      touched = true;
      float x = X(*e3);
      Touch(*e3);  // a blow in mid-roll: health, but no flinch and no push
      Hit(*e3);
      EXPECT_FLOAT_EQ(X(*e3), x);
      EXPECT_EQ(Clip(*e3, 1), "");
    }
    return !Rolling();
  });
  EXPECT_NEAR(frames, 4 * 61, 6);  // an arc takes a second and its start a frame
  EXPECT_NEAR(X(*e3), 6.5f - 16, 0.1f);
  EXPECT_NEAR(top, 1.5f, 0.05f);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);  // the roll hurt the hero once on its way
  EXPECT_FLOAT_EQ(e3->heathEnemy->heathCurent, health - 30);
  EXPECT_EQ(e3->typeAppear, 0);
  EXPECT_EQ(e3->begin, 1);
  EXPECT_EQ(Clip(*e3), "idle");
  EXPECT_TRUE(e3->obj_Box_LockPlayer->activeSelf());
  // Then it walks up and fights.
  FramesUntil([&] { return e3->stopRight; });
  loss = HeroLoss();
  Frames(60 * 8);
  EXPECT_GT(HeroLoss(), loss);
  int slots = wave->controlAmountEne;
  Kill(*e3);
  EXPECT_EQ(wave->controlAmountEne, slots + 1);
  FramesUntil([&] { return !e3->gameObject().activeSelf(); });
}

TEST_F(Enemy_e3Test, ARollStartedAtTheFarEdgeEndsAfterOneArc) {
  PlaceHero(-9);
  Spawn(-7.5f, 1);
  FramesUntil([&] { return Rolling(); });
  int frames = FramesUntil([&] { return !Rolling(); });
  EXPECT_NEAR(frames, 60, 2);
  EXPECT_NEAR(X(*e3), -11.5f, 0.1f);
}

TEST_F(Enemy_e3Test, AWalkingOpeningStrikesOnTheRunAndKeepsThatPose) {
  Spawn(5, 0);
  FramesUntil([&] { return e3->finishAnim; });
  float loss = HeroLoss();
  FramesUntil([&] { return e3->begin == 1; });
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
  EXPECT_EQ(Clip(*e3), "at_run");
  EXPECT_FALSE(Live(e3->boxAt_run));
}

TEST_F(Enemy_e3Test, ABodyThatDiedInTheAirSettlesOnTheGround) {
  Spawn(13, 1);
  FramesUntil([&] { return Rolling() && e3->transform().position().y > 1; });
  Kill(*e3);
  Frames(10);
  EXPECT_NEAR(e3->transform().position().y, 0, 0.01f);
}

TEST_F(Enemy_e3Test, ADeathInMidRollDoesNotCarryTheRollIntoTheNextLife) {
  Spawn(13, 1);
  FramesUntil([&] { return Rolling() && e3->Count() > 0.4f; });
  Kill(*e3);
  FramesUntil([&] { return !e3->gameObject().activeSelf(); });
  Spawn(5, 0);
  EXPECT_FLOAT_EQ(e3->Count(), 0);
  EXPECT_EQ(e3->begin, 0);
  EXPECT_FALSE(e3->finishAnim);
  // It fights as a fresh one: the walking opening.
  FramesUntil([&] { return e3->begin == 1; });
  EXPECT_EQ(Clip(*e3), "at_run");
}

}  // namespace
}  // namespace enemytest
