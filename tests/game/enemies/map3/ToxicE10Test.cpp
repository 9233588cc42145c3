// The map-3 boss's toxic pool and toxic ball on their real templates: the pool's hurts at its own 1 s
// lockout at 60 and at 20 frames a second, each pool on its own, and its return after one play of
// its clip; the ball's fixed step per frame (none while the game is frozen), its slope, its burst on
// the ground that spares a hero who keeps out of it, and a double burst that returns it once.
#include "Map3Fixture.h"
#include "engine/core/Time.h"
#include "game/enemies/map3/BulletEnemyE10.h"
#include "game/enemies/map3/ToxicbeachEne10.h"

namespace enemytest {
namespace {

class ToxicE10Test : public Map3Test {
 protected:
  game::ToxicbeachEne10* LayPool(float x, float dmg) {
    GameObject* obj = pool->GetPooledObject("ToxicbeachEne10");
    auto* toxic = obj->GetComponent<game::ToxicbeachEne10>();
    obj->transform().SetPosition({x, 0.05f, 0});
    toxic->damage = dmg;
    obj->SetActive(true);
    toxic->Appear();
    return toxic;
  }
  game::BulletEnemyE10* Fire(Vec3 at, bool right, float distance, float dmg = 9) {
    GameObject* obj = pool->GetPooledObject("BulletEneE10");
    auto* ball = obj->GetComponent<game::BulletEnemyE10>();
    obj->transform().SetPosition(at);
    ball->flip = right;
    ball->distanceBullet = distance;
    ball->damage = dmg;
    obj->SetActive(true);
    return ball;
  }
  void Seconds(float s, float frame) {
    for (int i = 0, n = static_cast<int>(std::lround(s / frame)); i < n; ++i) world.Tick(frame);
  }
};

TEST_F(ToxicE10Test, AHeroInAPoolIsHurtOnEntryAndAfterEachSecondOfItsLockoutAtAnyFrameRate) {
  struct Case {
    float frame;
    int pools;
  };
  for (const Case& c : {Case{1.f / 60, 1}, Case{1.f / 20, 1}, Case{1.f / 60, 2}, Case{1.f / 20, 2}}) {
    SCOPED_TRACE(std::to_string(c.pools) + " pools at " + std::to_string(1 / c.frame));
    float loss = HeroLoss();
    std::vector<game::ToxicbeachEne10*> laid;
    for (int p = 0; p < c.pools; ++p) laid.push_back(LayPool(0.3f * p, 7));
    Seconds(2.5f, c.frame);
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 3 * 7 * c.pools);  // each pool on its own lockout
    // One play of its clip (4 s), then back to the pool at the parking point.
    Seconds(1.6f, c.frame);
    for (auto* toxic : laid) {
      EXPECT_FALSE(toxic->gameObject().activeSelf());
      EXPECT_FLOAT_EQ(X(*toxic), park->transform().position().x);
    }
  }
}

TEST_F(ToxicE10Test, ABallStepsAFixedDistanceEachFrameDownItsSlopeAndNotWhileFrozen) {
  for (float frame : {1.f / 60, 1.f / 20}) {
    SCOPED_TRACE(frame);
    auto* ball = Fire({-8, 30, 0}, true, 12);
    Vec3 from = ball->transform().position();
    for (int i = 0; i < 5; ++i) world.Tick(frame);
    Vec3 at = ball->transform().position();
    EXPECT_NEAR(at.x - from.x, 5 * 0.6f, 1e-3f);
    EXPECT_NEAR(from.y - at.y, 5 * 0.4f, 1e-3f);
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i) world.Tick(frame);
    engine::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(ball->transform().position().x, at.x);
    ball->gameObject().SetActive(false);
  }
  // The three balls of a volley land farther and farther: 8 down for every `distance` across.
  PlaceHero(-30);
  std::vector<float> landed;
  for (float distance : {12.f, 16.f, 26.f}) {
    auto* ball = Fire({0, 2.4f, 0}, false, distance);
    FramesUntil([&] { return ball->checkMove; }, 60);
    ASSERT_TRUE(ball->checkMove);
    landed.push_back(-X(*ball));
    EXPECT_NEAR(-X(*ball) / (2.4f - ball->transform().position().y), distance / 8,
                0.05f * distance / 8 + 0.05f);
    FramesUntil([&] { return !ball->gameObject().activeSelf(); });
  }
  EXPECT_LT(landed[0], landed[1]);
  EXPECT_LT(landed[1], landed[2]);
}

TEST_F(ToxicE10Test, ABallThatBurstsOnTheGroundHurtsOnlyAHeroWhoWalksIntoItAndGoesBackOnce) {
  float loss = HeroLoss();
  auto* ball = Fire({1.3f, 1, 0}, true, 12);  // lands about 1.5 further on, beside the hero
  FramesUntil([&] { return ball->checkMove; }, 60);
  ASSERT_TRUE(ball->checkMove);
  Frames(3);
  EXPECT_FLOAT_EQ(HeroLoss(), loss);
  EXPECT_TRUE(ball->allAnimBox->gameObject().activeSelf());
  EXPECT_FALSE(ball->allAnimBall->gameObject().activeSelf());
  float burst = ball->allAnimBox->GetCurrent(0)->duration();
  // The hero walks into the burst: hurt, and a second burst begins.
  PlaceHero(X(*ball));
  Frames(2);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 9);
  PlaceHero(-6);
  // The first end of a burst returns it; fired again at once, the other end does not take it back.
  FramesUntil([&] { return !ball->gameObject().activeSelf(); }, 120);
  ASSERT_FALSE(ball->gameObject().activeSelf());
  EXPECT_FALSE(ball->checkMove);
  EXPECT_FLOAT_EQ(X(*ball), park->transform().position().x);
  auto* again = Fire({-3, 40, 0}, true, 2);
  ASSERT_EQ(again, ball);
  Frames(static_cast<int>(burst * 60) + 10);
  EXPECT_TRUE(ball->gameObject().activeSelf());
  EXPECT_FALSE(ball->checkMove);
}

}  // namespace
}  // namespace enemytest
