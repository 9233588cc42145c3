// The map-2 bosses' timed jump on a small boss of its own: where it lands over a table of distances,
// the aim taken 0.3 s after the start, the landing handled once, and the jumps that miss their
// landing test (knocked off the arc, held in the air, the hero reviving) still landing and handing
// back.
#include "game/enemies/EnemyFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/map2/Map2Boss.h"
#include "game/enemies/map2/MoveBoomC9.h"

namespace enemytest {
namespace {

/// A boss that only jumps: the hand-back counts and clears the flag.
class JumpingBoss : public game::Map2Boss {
 public:
  bool isJump = false;
  int landings = 0, handBacks = 0;
  void Jump() { StartJump(3); }
  void Delay_State_Step3() override {
    if (isDie) return;
    isJump = false;
    ++handBacks;
  }
  void SetAnimDie(int) override {}

 protected:
  bool& JumpFlag() override { return isJump; }
  void LandingPose() override { ++landings; }
  game::BodyEnemy* Body() const override { return nullptr; }
  std::vector<game::TriggerAttackEnemy*> AttackBoxes() const override { return {}; }
  void CycleStep() override {}
};

class BossJumpTest : public EnemyTest {
 protected:
  BossJumpTest() {
    world.RegisterTemplate("Test/JumpingBoss", [](GameObject& root) {
      auto* rb = root.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
      rb->SetGravityScale(2);
      rb->SetFreezeRotation(true);
      auto* boom = root.AddComponent<game::MoveBoomC9>();
      boom->rb = rb;
      boom->SetEnabled(false);
      auto* boss = root.AddComponent<JumpingBoss>();
      boss->rb = rb;
      boss->moveBoomC9 = boom;
      boss->bodyRotate = root.world().CreateObject("bodyRotate", &root);
      boss->obj_Box_LockPlayer = root.world().CreateObject("obj_Box_LockPlayer", &root);
    });
  }

  JumpingBoss* Make(float x) {
    GameObject* o = world.Instantiate("Test/JumpingBoss", Vec3{x, 0, 0});
    boss = o->GetComponent<JumpingBoss>();
    return boss;
  }
  float X() const { return boss->transform().position().x; }
  float Y() const { return boss->transform().position().y; }

  JumpingBoss* boss = nullptr;
};

TEST_F(BossJumpTest, LandsWithinAFewTenthsOfTheHeroOverATableOfDistances) {
  for (float dx : {-16.f, -9.f, -6.f, -2.f, 0.5f, 3.f, 7.f, 12.f, 16.f}) {
    SCOPED_TRACE(dx);
    Make(-dx);
    boss->Jump();
    Frames(20);
    EXPECT_FALSE(boss->obj_Box_LockPlayer->activeSelf());  // the hero is let through
    FramesUntil([&] { return boss->landings > 0; }, 300);
    ASSERT_EQ(boss->landings, 1);
    // Landed by the target test, not by the fallback of a missed flight.
    EXPECT_LT(boss->flightTime, boss->maxFlightTime);
    EXPECT_NEAR(X(), 0, 0.3f);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_EQ(boss->rb->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(boss->rb->velocity(), Vec2(0, 0));
    EXPECT_FALSE(boss->moveBoomC9->enabled());  // switched off right after its launch
    // Handled once although the body stays on the target; handed back a second later.
    int frames = FramesUntil([&] { return boss->handBacks > 0; }, 120);
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_EQ(boss->landings, 1);
    world.DestroyImmediate(&boss->gameObject());
  }
}

TEST_F(BossJumpTest, AimsWhereTheHeroIsAtTheLaunchNotAtTheStart) {
  Make(-6);
  boss->Jump();
  Frames(10);
  hero->transform().SetPosition({5, 0.05f, 0});
  FramesUntil([&] { return boss->handBacks > 0; }, 300);
  EXPECT_EQ(boss->landings, 1);
  EXPECT_FLOAT_EQ(boss->pointTarget.x, 5);
  EXPECT_NEAR(X(), 5, 0.3f);
  EXPECT_EQ(boss->bodyRotate->transform().localScale().x, 1);  // turned to the target
}

TEST_F(BossJumpTest, AJumpThatMissesItsLandingTestStillLandsAndHandsBack) {
  struct Case {
    const char* what;
    std::function<void(int frame)> perturb;
    int within;  // frames from the start to the hand-back, at most
  };
  const Case cases[] = {
      // Knocked 3 units off its arc half way: it goes past its floor beside the target.
      {"knocked off its arc",
       [&](int frame) {
         if (frame == 50) boss->transform().Translate({3, 0, 0});
       },
       3 * 60},
      // Held in the air where it is (caught on something): the flight's time-out lands it.
      {"held in the air",
       [&](int frame) {
         if (frame < 40 || boss->landings > 0) return;
         static Vec3 held;
         if (frame == 40) held = boss->transform().position();
         boss->transform().SetPosition(held);
         boss->rb->SetVelocity({0, 0});
       },
       5 * 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make(-7);
    boss->Jump();
    int frame = 0;
    while (boss->handBacks == 0 && frame < c.within) {
      c.perturb(frame);
      world.Tick(kFrame);
      ++frame;
    }
    EXPECT_EQ(boss->handBacks, 1);
    EXPECT_EQ(boss->landings, 1);
    EXPECT_FLOAT_EQ(Y(), 0);  // back on its floor
    EXPECT_EQ(boss->rb->bodyType(), engine::RigidbodyType2D::Kinematic);
    world.DestroyImmediate(&boss->gameObject());
  }
}

TEST_F(BossJumpTest, TheLandingWaitsForTheHerosRevivalAndAKillInTheAirEndsTheJump) {
  Make(-7);
  boss->Jump();
  player->checkHeroRevival = true;
  Frames(150);
  EXPECT_EQ(boss->landings, 0);
  player->checkHeroRevival = false;
  FramesUntil([&] { return boss->handBacks > 0; }, 300);
  EXPECT_EQ(boss->landings, 1);
  EXPECT_FLOAT_EQ(Y(), 0);

  // Killed in the air: no step runs any more; taken away, the body stops and turns kinematic.
  boss->Jump();
  Frames(30);
  boss->isDie = true;
  Frames(120);
  EXPECT_EQ(boss->landings, 1);
  EXPECT_EQ(boss->rb->bodyType(), engine::RigidbodyType2D::Dynamic);
  boss->gameObject().SetActive(false);
  EXPECT_EQ(boss->rb->bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_EQ(boss->rb->velocity(), Vec2(0, 0));
  EXPECT_FALSE(boss->isJump);
  // Shown again, it launches nothing and stands.
  boss->transform().SetPosition({-7, 0, 0});
  boss->gameObject().SetActive(true);
  Frames(30);
  EXPECT_FLOAT_EQ(X(), -7);
  EXPECT_FLOAT_EQ(Y(), 0);
}

}  // namespace
}  // namespace enemytest
