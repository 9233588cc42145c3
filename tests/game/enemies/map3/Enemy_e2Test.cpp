// Enemy_e2 on its real template and skeleton data: the run-in and its three shots, the summoned
// leap, the fight, the knock-back, the shot's flight and return to the pool, the pause, its death
// and a second life.
#include <algorithm>
#include <cmath>

#include "Map3Fixture.h"
#include "engine/core/Time.h"
#include "game/enemies/map3/BulletEnemy15.h"
#include "game/enemies/map3/Enemy_e2.h"

namespace enemytest {
namespace {

class Enemy_e2Test : public Map3Test {
 protected:
  game::Enemy_e2* Spawn(float x, int typeAppear, int row = 0) {
    GameObject* obj = pool->GetPooledObject("EnemyE2");
    e2 = obj->GetComponent<game::Enemy_e2>();
    e2->SetData(row);
    e2->typeAppear = typeAppear;
    obj->transform().SetPosition({x, 0, 0});
    obj->SetActive(true);
    return e2;
  }
  int ShotsFlying() const {
    int n = 0;
    for (auto& ref : pool->pooledObjects)
      if (ref && ref->tag == "BulletEne15" && ref->activeSelf()) ++n;
    return n;
  }
  game::Enemy_e2* e2 = nullptr;
};

TEST_F(Enemy_e2Test, RunsInShootsThreeTimesFightsAndDiesThenASecondLifeIsFresh) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    int slots = wave->controlAmountEne;
    Spawn(13, 1);
    Frames(15);
    EXPECT_EQ(Clip(*e2), "run");
    EXPECT_FLOAT_EQ(e2->allAnim->GetCurrent(0)->timeScale, 1.75f);
    EXPECT_FALSE(e2->FacesRight());
    // It stops 6 units from the camera's centre, on its own side, and shoots three times.
    FramesUntil([&] { return e2->finishAnim; });
    EXPECT_NEAR(X(*e2), 6, 0.05f);
    float loss = HeroLoss();
    int shots = 0, flying = 0;
    FramesUntil([&] {
      int now = ShotsFlying();
      shots += std::max(0, now - flying);
      flying = now;
      return e2->begin == 1;
    });
    FramesUntil([&] { return ShotsFlying() == 0; });
    EXPECT_EQ(shots, 3);
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 3 * 10);  // each shot hurts once, with the melee damage
    EXPECT_TRUE(e2->obj_Box_LockPlayer->activeSelf());
    // Then it runs up and fights.
    FramesUntil([&] { return e2->stopLeft; });
    EXPECT_NEAR(X(*e2), 1.9f, 0.15f);
    loss = HeroLoss();
    Frames(60 * 5);
    EXPECT_GT(HeroLoss(), loss);
    Kill(*e2);
    EXPECT_EQ(wave->controlAmountEne, slots + 1);
    EXPECT_EQ(Clip(*e2), "die");
    FramesUntil([&] { return !e2->gameObject().activeSelf(); });
    wave->controlAmountEne = slots;
  }
}

TEST_F(Enemy_e2Test, AnEntryThatFindsTheHeroInReachOpensWhereItStands) {
  Spawn(1.4f, 1);
  float loss = HeroLoss();
  int frames = FramesUntil([&] { return e2->begin == 1; });
  EXPECT_NEAR(frames, (0.1f + 3 * e2->Length("at3")) * 60, 3);
  EXPECT_FLOAT_EQ(X(*e2), 1.4f);
  Frames(30);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 3 * 10);
}

TEST_F(Enemy_e2Test, SummonedItWaitsThenLeapsOntoTheHero) {
  Spawn(6, 0);
  Frames(29);
  EXPECT_FLOAT_EQ(X(*e2), 6);
  EXPECT_EQ(Clip(*e2), "idle");
  Frames(2);
  ASSERT_EQ(Clip(*e2), "at2");
  EXPECT_FALSE(e2->obj_Box_LockPlayer->activeSelf());
  Frames(12);  // the 0.2 s before it moves
  float x = X(*e2);
  Frames(1);
  EXPECT_NEAR(x - X(*e2), 0.15f, 1e-4f);  // a fixed step a frame
  float loss = HeroLoss();
  FramesUntil([&] { return e2->begin == 1; });
  EXPECT_NEAR(X(*e2), 0, 0.01f);  // on the hero
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
  EXPECT_EQ(e2->typeAppear, 1);
  EXPECT_TRUE(e2->obj_Box_LockPlayer->activeSelf());
}

TEST_F(Enemy_e2Test, TheLeapHoldsStillWhileTheGameIsPausedOrFrozen) {
  for (int frozenBy : {0, 1}) {
    SCOPED_TRACE(frozenBy);
    Spawn(6, 0);
    FramesUntil([&] { return Clip(*e2) == "at2"; });
    Frames(15);
    GameObject* pause = world.CreateObject("objPause");
    if (frozenBy == 0) {
      canvas->objPause = pause;  // the pause panel is up (the scale left as it is)
    } else {
      pause->SetActive(false);
      engine::Time::SetTimeScale(0);
    }
    float x = X(*e2);
    Frames(30);
    EXPECT_FLOAT_EQ(X(*e2), x);
    canvas->objPause = nullptr;
    engine::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_LT(X(*e2), x);
    e2->gameObject().SetActive(false);
  }
}

TEST_F(Enemy_e2Test, AHitPushesItBackForATenthOfASecondNotLonger) {
  Spawn(1.5f, 1);
  FramesUntil([&] { return e2->begin == 1; });
  float x = X(*e2);
  Touch(*e2);
  Frames(3);
  Touch(*e2);  // during the knock-back: it does not start again
  Frames(10);
  EXPECT_NEAR(X(*e2) - x, 5 * 0.1f, 5 * kFrame + 1e-3f);  // backwards: it faces the hero on its left
  EXPECT_EQ(Clip(*e2, 1), "");  // no flinch
}

TEST_F(Enemy_e2Test, TheShotFliesTheWayItsShooterFacedAndComesBackFromOutOfView) {
  PlaceHero(30);  // out of the shots' way and out of the view
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    Spawn(0, 0);  // summoned: it shoots nothing by itself
    e2->Face(right);
    e2->InssBullet();
    GameObject* shot = nullptr;
    for (auto& ref : pool->pooledObjects)
      if (ref && ref->tag == "BulletEne15" && ref->activeSelf()) shot = ref.get();
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->GetComponent<game::BulletEnemy15>()->damage, 10);
    Frames(6);
    EXPECT_NEAR(shot->transform().position().x, (right ? 1 : -1) * 10 * 6 * kFrame, 1e-3f);
    engine::Time::SetTimeScale(0);
    float x = shot->transform().position().x;
    Frames(30);
    EXPECT_FLOAT_EQ(shot->transform().position().x, x);
    engine::Time::SetTimeScale(1);
    FramesUntil([&] { return !shot->activeSelf(); }, 200);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_GT(std::abs(shot->transform().position().x), 12);  // it left the view
    EXPECT_TRUE(shot->GetComponent<game::BulletEnemy15>()->imgBullet->enabled());
    e2->gameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace enemytest
