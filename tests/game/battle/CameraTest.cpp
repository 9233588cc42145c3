// The battle camera: travel between the area anchors behind the hero, arrival (with a shake running),
// the survival clamp, the zoom step and the scrolling strips.
#include <cmath>

#include "BattleFixture.h"
#include "game/battle/BarWave.h"
#include "game/battle/CameraShake.h"
#include "engine/render/Camera.h"

using namespace battletest;

namespace {

// Tests place the camera and hero by hand, tick the world and read positions and flags back. Two
// areas are enough for one arrival and one hand-over. The game mode is a static that
// BattleTest::SetUp puts back to 0, so the survival tests need no teardown.
class CameraTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Two areas with one group each, a single enemy of type 1 and then of type 2, one alive at a
    // time: one kill clears an area.
    data.DLevel_Easy = {MakeLevel({{{{1, 1}}}, {{{2, 1}}}}, 1)};
  }
  // The transform's own position. The shake moves viewOffset instead, so it never shows in this
  // value.
  float CamX() { return camera().transform().position().x; }
  void HeroTo(float x) {
    engine::Vec3 h = hero().transform().position();
    hero().transform().SetPosition({x, h.y, h.z});
  }
};

TEST_F(CameraTest, NoTravelWhileTheHeroIsLeftOfTheLockPoint) {
  Start(1, 1);
  float start = CamX();
  float lock = camera().lock_Lerp_Camera->transform().position().x;
  // Just 0.01 short of the lock point for 300 frames; the exact comparison below then rules out
  // even a tiny drift.
  HeroTo(lock - 0.01f);
  Run(5);
  EXPECT_EQ(CamX(), start);
  EXPECT_FALSE(wave().checkPointMap);
}

TEST_F(CameraTest, ArrivingAtTheFirstAnchorStartsTheSpawnerAndHandsOverWithAShakeRunning) {
  Start(1, 1);
  float anchor = content::AreaAnchorX(1);
  auto* shake = game::CameraShake::OnMainCamera();
  ASSERT_NE(shake, nullptr);
  canvas().Camera_Shake();
  bool offsetSeen = false;
  Run(0.5f, [&] {
    LeadCamera();
    if (engine::Camera::main()->viewOffset.Magnitude() > 0) offsetSeen = true;
  });
  EXPECT_TRUE(offsetSeen) << "the shake is a view offset";
  // At most 600 frames, or 10 s, so a camera that never arrives fails the checks below instead of
  // hanging the test. The loop stops on the arrival frame, while the shake is still fading.
  for (int i = 0; i < 600 && camera().enabled(); ++i) {
    world.Tick(kFrame);
    LeadCamera();
  }
  EXPECT_TRUE(shake->shaking()) << "still shaking at the arrival (fade-out 2 s)";
  EXPECT_NEAR(CamX(), anchor, 0.1f + 1e-4f) << "the travel compares the camera's own position";
  EXPECT_FALSE(camera().enabled());
  EXPECT_FALSE(camera().is_StartGame);
  EXPECT_TRUE(wave().checkPointMap);
  EXPECT_TRUE(canvas().barWave->is_Start);
  EXPECT_FALSE(canvas().objGo->activeSelf());
  // The step-3 tutorial call survives the component disabling itself.
  EXPECT_TRUE(camera().IsInvoking("Delay_Tutorial3"));
  // The call is due 2 s after the arrival, so 2.1 s gets past it with a few frames to spare.
  Run(2.1f);
  EXPECT_FALSE(camera().IsInvoking("Delay_Tutorial3"));
}

TEST_F(CameraTest, AHeroBeyondAnEdgeWallIsPutBackInside) {
  Start(1, 1);
  engine::GameObject* walls[2] = {camera().lockLeft.get(), camera().lockRight.get()};
  // Raised by hand, so the clamp is tested without first travelling to an area.
  for (engine::GameObject* wall : walls) wall->SetActive(true);
  for (int side = 0; side < 2; ++side) {
    float wallX = walls[side]->transform().position().x;
    // The hero must end up 0.9 inside the wall, so starting 0.9 outside asks for a shift of 1.8.
    float outside = side == 0 ? wallX - 0.9f : wallX + 0.9f;  // past the wall, as a squeeze leaves it
    HeroTo(outside);
    Run(0.1f);
    float x = hero().transform().position().x;
    if (side == 0) EXPECT_GE(x, wallX + 0.9f - 1e-4f) << "inside the left wall";
    else EXPECT_LE(x, wallX - 0.9f + 1e-4f) << "inside the right wall";
  }
  // With the walls down (the camera travelling), the hero goes where it walks.
  for (engine::GameObject* wall : walls) wall->SetActive(false);
  float far = walls[1]->transform().position().x + 3;
  HeroTo(far);
  Run(0.1f);
  EXPECT_NEAR(hero().transform().position().x, far, 0.05f);
}

TEST_F(CameraTest, TravelToALaterAreaOnlyWhileTheHeroIsAhead) {
  Start(1, 1);
  Run(10, [&] { LeadCamera(); });  // first area reached
  ASSERT_FALSE(camera().enabled());
  for (TestEnemy* e : Alive()) e->Kill();
  // Kills whatever spawns late as well, since the area is cleared only when its last enemy is
  // dead. Alive() returns a fresh list, so deactivating enemies does not disturb the loop.
  Run(3, [&] {
    for (TestEnemy* e : Alive()) e->Kill();
  });
  // The area was cleared: 0.5 s later the canvas hands the camera on to the second anchor.
  ASSERT_TRUE(camera().enabled());
  EXPECT_TRUE(camera().isSmonth);
  EXPECT_EQ(camera().a, content::AreaAnchorX(2));
  EXPECT_TRUE(canvas().objGo->activeSelf());

  HeroTo(CamX() + 2);
  Run(0.2f);
  float moved = CamX();
  HeroTo(CamX() - 1);  // walks back behind the camera
  Run(1);
  EXPECT_EQ(CamX(), moved) << "the camera waits";
  // LeadCamera does nothing once the camera is disabled, so the frames left after the arrival
  // leave the hero alone.
  Run(20, [&] { LeadCamera(); });
  EXPECT_NEAR(CamX(), content::AreaAnchorX(2), 0.1f + 1e-4f);
  EXPECT_FALSE(camera().isSmonth);
  EXPECT_FALSE(camera().enabled());
  EXPECT_TRUE(wave().isCheckPointed);
  EXPECT_EQ(canvas().barWave->indexWavePoint, 2);
}

TEST_F(CameraTest, AStepLongerThanTheArrivalWindowStillArrives) {
  Start(1, 1);
  camera().speed = 60;  // one unit per frame, from half a unit off the grid: it jumps over the anchor
  engine::Vec3 p = camera().transform().position();
  // Steps of 1 from 5.5 before the anchor pass 0.5 short and then 0.5 beyond it, never within the
  // 0.1 window. Arrival must therefore also be noticed on overshoot. The hero, 5 past the anchor,
  // stays ahead all the way.
  camera().transform().SetPosition({content::AreaAnchorX(1) - 5.5f, p.y, p.z});
  HeroTo(content::AreaAnchorX(1) + 5);
  Run(2);
  EXPECT_TRUE(wave().checkPointMap);
  EXPECT_FALSE(camera().enabled());
}

TEST_F(CameraTest, SurvivalKeepsTheCameraInsideTheArena) {
  game::ManagerMenu::typeMode = 1;
  Start(1, 1);
  auto& cam = camera().transform();
  engine::Vec3 p = cam.position();
  cam.SetPosition({4.2f, p.y, p.z});
  world.Tick(kFrame);
  EXPECT_FLOAT_EQ(cam.position().x, 3.9f);
  EXPECT_TRUE(camera().checkMapMove);
  // The camera now sits at exactly 3.9 without having been pushed back this frame, so the flag has
  // to count the edge itself as pinned.
  world.Tick(kFrame);
  EXPECT_TRUE(camera().checkMapMove) << "exactly on the edge stays pinned";
  cam.SetPosition({3.5f, p.y, p.z});
  world.Tick(kFrame);
  EXPECT_FALSE(camera().checkMapMove);
  cam.SetPosition({-5, p.y, p.z});
  world.Tick(kFrame);
  EXPECT_FLOAT_EQ(cam.position().x, -3.9f);
  EXPECT_TRUE(camera().checkMapMove);
}

TEST_F(CameraTest, SurvivalStandStillTestUsesTheAttackThreshold) {
  game::ManagerMenu::typeMode = 1;
  Start(1, 1);
  auto& point = camera().pointSurvival->transform();
  // 0.3 units per 0.1 s: standing still against the 0.5 threshold, moving against the 0.1 one.
  auto creep = [&] {
    engine::Vec3 p = point.position();
    // Six frames make 0.1 s, so a sixth of 0.3, or 0.05, is added per frame.
    point.SetPosition({p.x + 0.3f / 6, p.y, p.z});
  };
  Run(1, creep);
  EXPECT_TRUE(camera().checkMapMove2) << "0.3 per 0.1 s is standing still against 0.5";
  game::Player::Instance->isDownBtn = true;
  Run(1, creep);
  EXPECT_FALSE(camera().checkMapMove2) << "but moving against 0.1 while attacking";
}

TEST_F(CameraTest, ZoomSettlesNearItsFixedStepAndHoldsAtTimeScaleZero) {
  Start(1, 1);
  Run(3);
  EXPECT_NEAR(camera().transform().position().y, 5.95f, 0.01f);
  engine::Time::Hold("test");
  // Frames still tick under the hold but game time does not advance, and the height goes to
  // exactly 6 instead of resting near 5.95.
  Run(0.1f);
  EXPECT_FLOAT_EQ(camera().transform().position().y, 6.f);
  // Holds are kept by name outside the fixture, so the test gives its own back rather than leave
  // it to later tests.
  engine::Time::Release("test");
}

TEST_F(CameraTest, ScrollStripsFollowClampAndWrapToZero) {
  Start(1, 1);
  engine::GameObject* strip = world.CreateObject("Strip");
  auto* scroll = strip->AddComponent<game::ScrollMap>();
  scroll->mapScroll = true;
  scroll->autoMove = false;
  scroll->speed = 0.1f;
  auto& cam = camera().transform();
  engine::Vec3 p = cam.position();
  cam.SetPosition({5, p.y, p.z});
  // Switched off so that the camera stays at 5, beyond the strip's limit of 3.9.
  camera().SetEnabled(false);
  world.Tick(kFrame);
  EXPECT_FLOAT_EQ(strip->transform().position().x, 3.9f);

  auto* hero = game::Player::Instance.get();
  hero->isMove = true;
  hero->transBodyPlayer->SetLocalScale({1, 1, 1});
  // One frame adds the whole speed, 0.1, not scaled by frame time. Passing 1 resets to 0 and drops
  // the 0.05 left over.
  scroll->pos = 0.95f;
  world.Tick(kFrame);
  EXPECT_FLOAT_EQ(scroll->pos, 0.f) << "1.05 is beyond 1";
  hero->isDownBtn = true;
  world.Tick(kFrame);
  EXPECT_FLOAT_EQ(scroll->pos, 0.05f) << "half the step while attacking";
  // The sign of the body's x scale gives the scroll direction: 0.05 - 0.1 = -0.05. A value just
  // below zero is kept, not wrapped.
  hero->transBodyPlayer->SetLocalScale({-1, 1, 1});
  hero->isDownBtn = false;
  world.Tick(kFrame);
  EXPECT_NEAR(scroll->pos, -0.05f, 1e-6f);
  hero->isMove = false;
}

}  // namespace
