// Enemy_e5 on its real template and skeleton data: the pop-up, the one throw and the blow by the
// hero's distance, the exit after its stay that frees its slot and pays nothing, a death during the
// exit, the shot's slanting flight, its landing and the burst area that hurts at every physics
// step, and a second life.
#include "Map3Fixture.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/enemies/map3/BulletEnemyE5.h"
#include "game/enemies/map3/Enemy_e5.h"

namespace enemytest {
namespace {

class Enemy_e5Test : public Map3Test {
 protected:
  game::Enemy_e5* PopUp(float x) {
    e5 = Map3Test::Spawn<game::Enemy_e5>("EnemyE5", x);
    e5->AppearUp();
    return e5;
  }
  game::BulletEnemyE5* Shot() const {
    for (auto& ref : pool->pooledObjects)
      if (ref && ref->tag == "BulletEnemyE5" && ref->activeSelf()) return ref->GetComponent<game::BulletEnemyE5>();
    return nullptr;
  }
  int ShotsThrown() const {
    int n = 0;
    for (auto& ref : pool->pooledObjects) n += ref && ref->tag == "BulletEnemyE5";
    return n;
  }
  game::Enemy_e5* e5 = nullptr;
};

TEST_F(Enemy_e5Test, StaysThrowsOnceAndLeavesWithoutAKillThenASecondLifeThrowsAgain) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    int slots = wave->controlAmountEne, left = wave->amount_Enemy;
    PopUp(5);
    EXPECT_EQ(Clip(*e5), "appear");
    EXPECT_FALSE(e5->FacesRight());
    bool thrown = false;
    int frames = FramesUntil([&] {
      thrown = thrown || Shot() != nullptr;
      return !e5->gameObject().activeSelf();
    }, 60 * 10);
    EXPECT_TRUE(thrown);
    EXPECT_EQ(ShotsThrown(), 1);  // one throw in the whole stay
    EXPECT_NEAR(frames, (6 + 0.8f) * 60, 2);
    EXPECT_EQ(Clip(*e5), "disappear");
    EXPECT_FALSE(e5->boxEnemy->enabled());
    // Gone without a kill: its slot and its place among the enemies left come back, nothing is paid.
    EXPECT_EQ(wave->controlAmountEne, slots + 1);
    EXPECT_EQ(wave->amount_Enemy, left - 1);
    EXPECT_EQ(engine::Prefs::Global().GetInt("M_SL4"), 0);
    EXPECT_EQ(canvas->count_Die_Enemy, 0);
    wave->controlAmountEne = slots;
    Frames(120);  // the shot's burst ends
  }
}

TEST_F(Enemy_e5Test, StrikesAHeroWithinReachInsteadOfThrowing) {
  PopUp(1.79f);  // within 1.8 of the hero (standing 0.05 up): a blow, not a throw
  float loss = HeroLoss();
  FramesUntil([&] { return Clip(*e5) == "at_normal"; });
  FramesUntil([&] { return Clip(*e5) == "idle"; });
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
  EXPECT_EQ(ShotsThrown(), 0);
}

TEST_F(Enemy_e5Test, KilledDuringItsExitItDiesOnceThroughTheSharedDeath) {
  int slots = wave->controlAmountEne;
  PopUp(5);
  FramesUntil([&] { return Clip(*e5) == "disappear"; }, 60 * 8);
  Kill(*e5);
  EXPECT_EQ(Clip(*e5), "die");
  FramesUntil([&] { return !e5->gameObject().activeSelf(); });
  EXPECT_EQ(wave->controlAmountEne, slots + 1);
  EXPECT_EQ(engine::Prefs::Global().GetInt("M_SL4"), 1);
}

TEST_F(Enemy_e5Test, TheShotSlantsDownBurstsOnTheGroundAndItsAreaHurtsAtEveryPhysicsStep) {
  PlaceHero(3.0f);  // where the shot lands
  PopUp(4.4f);
  e5->Face(false);
  e5->InssBullet();
  game::BulletEnemyE5* shot = Shot();
  ASSERT_NE(shot, nullptr);
  engine::Vec3 start = shot->transform().position();
  // Each frame 0.25 sideways and 0.4 down; nothing at time scale 0; no hurt in flight.
  Frames(1);
  engine::Vec3 p = shot->transform().position();
  EXPECT_NEAR(p.x - start.x, -0.25f, 1e-4f);
  EXPECT_NEAR(p.y - start.y, -0.4f, 1e-4f);
  engine::Time::SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(shot->transform().position().x, p.x);
  engine::Time::SetTimeScale(1);
  float loss = HeroLoss();
  FramesUntil([&] { return shot->checkMove; });
  EXPECT_NEAR(shot->transform().position().x, 4.4f - 1.4f, 0.3f);  // 2.2 up: it lands about 1.4 ahead
  EXPECT_TRUE(shot->boxAt->enabled());
  // The hero standing in the area: one hurt a physics step (not one per collider of the hero)
  // until the after-burst ends, 0.5 + 1 s.
  FramesUntil([&] { return !shot->gameObject().activeSelf(); });
  float steps = (HeroLoss() - loss) / 10;
  EXPECT_NEAR(steps, 1.5f / 0.02f, 2);
}

TEST_F(Enemy_e5Test, TheExitInSurvivalLowersTheEnemiesAlive) {
  game::ManagerMenu::typeMode = 1;
  wave->processSliderSurvival = 5;
  e5 = Map3Test::Spawn<game::Enemy_e5>("EnemyE5", 5);  // the survival entry calls no AppearUp
  EXPECT_EQ(Clip(*e5), "idle");
  EXPECT_TRUE(e5->boxEnemy->enabled());
  FramesUntil([&] { return !e5->gameObject().activeSelf(); }, 60 * 10);
  EXPECT_EQ(wave->processSliderSurvival, 4);
}

}  // namespace
}  // namespace enemytest
