// The hero's movement under the arrow keys, the pad and the jump control; the entrance.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/hero/JoyMove.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vec2;
using herotest::HeroTest;

// Moves the hero through injected arrow keys, direct control calls, the controller's jump and the
// on-screen pad, then checks its position, facing and animator state. Input is given between
// frames and takes effect as the fixture ticks the world, so the tests run a few frames before
// they measure. Keys and pointers stay down until they are released, which is why a test that
// presses one also lets it go. The pad tests build their own canvas and send pointer events
// through the UI, so the whole path from finger to movement is covered.
float X(game::Player* p) { return p->transform().position().x; }

TEST_F(HeroTest, HeldArrowMovesAtSpeedMoveAndAReleaseStopsAtTheNextStep) {
  Spawn();
  ASSERT_TRUE(hero->isGrounded);
  float speed = hero->speedDefault;
  ASSERT_GT(speed, 1);
  Key(KeyCode::RightArrow, true);
  // Lets the key reach the physics before the start is measured, so the second that follows
  // contains only full-speed movement.
  Frames(2);
  float x0 = X(hero);
  Run(1);
  EXPECT_NEAR(X(hero) - x0, speed, speed * 0.05f) << "one second of held right";
  EXPECT_EQ(hero->transBodyPlayer->localScale().x, 1);
  EXPECT_EQ(State(), "run_taykhong");
  Key(KeyCode::RightArrow, false);
  Frames(2);
  // The drive stops before the move itself ends: velocity is 0 here, while isMove clears only
  // after a further 0.05 s.
  EXPECT_EQ(hero->rb->velocity().x, 0) << "no drive from the step after the release";
  float stopped = X(hero);
  Run(0.5f);
  EXPECT_NEAR(X(hero), stopped, 1e-3);
  EXPECT_FALSE(hero->isMove) << "0.05 s later the move ends";
  EXPECT_EQ(State(), "idle_taykhong");
  // Left faces left and moves left.
  Key(KeyCode::LeftArrow, true);
  Run(0.3f);
  EXPECT_LT(X(hero), stopped - 0.5f);
  EXPECT_EQ(hero->transBodyPlayer->localScale().x, -1);
  EXPECT_EQ(hero->CheckDirBody(), -1);
  Key(KeyCode::LeftArrow, false);
}

TEST_F(HeroTest, ATapMovesOnlyDuringThePhysicsStepsItSpans) {
  frame = 0.02f;  // one physics step per frame
  Spawn();
  float x0 = X(hero);
  hero->RightControlDown();
  Frames(3);
  hero->RightControlUp();
  Frames(20);
  // Three steps of 0.02 s are expected. The tolerance of one step allows for where the press and
  // release fall, so two to four steps pass.
  EXPECT_NEAR(X(hero) - x0, 3 * 0.02f * hero->speedMove, 0.02f * hero->speedMove + 1e-3);
}

// The press itself picks the speed: it is read right after RightControlDown with no frame between.
// That is why the test presses again once the chain has ended, when indexAttack is back at -1.
TEST_F(HeroTest, ASwingKeepsTheWalkSlowUntilTheChainEnds) {
  Spawn();
  hero->AttackPlayerDown();
  hero->AttackPlayerUp();
  Frames(1);
  hero->RightControlDown();
  EXPECT_EQ(hero->speedMove, 1);
  EXPECT_EQ(hero->speedPlayer, 1);
  hero->RightControlUp();
  ASSERT_TRUE(RunUntil([&] { return hero->indexAttack == -1; })) << "the chain resets after its window";
  hero->RightControlDown();
  EXPECT_EQ(hero->speedMove, hero->speedDefault);
  hero->RightControlUp();
}

TEST_F(HeroTest, WinPoseStopsTheDrive) {
  Spawn();
  // A non-zero "WinAnim" alone must hold the hero in place, even with the key down.
  anim().SetInteger("WinAnim", 1);
  float x0 = X(hero);
  Key(KeyCode::RightArrow, true);
  Run(0.5f);
  Key(KeyCode::RightArrow, false);
  EXPECT_NEAR(X(hero), x0, 1e-3);
}

TEST_F(HeroTest, SurvivalKeepsTheHeroWithinFifteen) {
  game::ManagerMenu::typeMode = 1;
  Spawn(14);
  Key(KeyCode::RightArrow, true);
  for (int i = 0; i < 60; ++i) {
    Frame();
    // Checked on every frame, because a limit applied late would let the hero pass 15 for a frame
    // and still end up inside.
    ASSERT_LE(X(hero), 15.f);
  }
  Key(KeyCode::RightArrow, false);
  // Puts the hero far outside the left limit; one frame must bring it to exactly -15.
  hero->transform().SetPosition({-20, 0.05f, 0});
  Frame();
  EXPECT_EQ(X(hero), -15.f);
}

TEST_F(HeroTest, HoldingJumpJumpsAgainAfterEachLandingOnceTheFirstPhaseIsOver) {
  Spawn();
  int takeoffs = 0;
  bool wasGrounded = true;
  controller->JumpDown();
  EXPECT_TRUE(hero->isJump02);
  EXPECT_FALSE(hero->cir2D->enabled()) << "the circle is off for the first 0.3 s";
  for (int i = 0; i < 180; ++i) {
    Frame();
    // Counts changes from grounded to airborne, so a long flight is one takeoff.
    if (wasGrounded && !hero->isGrounded) ++takeoffs;
    wasGrounded = hero->isGrounded;
    // Frame 20 is the twenty-first, 0.35 s after the press and just past the 0.3 s phase.
    if (i == 20) {
      EXPECT_TRUE(hero->cir2D->enabled());
      EXPECT_FALSE(hero->isJump02);
    }
  }
  EXPECT_GE(takeoffs, 2) << "three seconds of a held jump";
  controller->JumpUp();
  // The release may come in mid-air, so the last jump has to land before the quiet second is
  // measured.
  ASSERT_TRUE(RunUntil([&] { return hero->isGrounded && hero->rb->velocity().y == 0; }));
  Run(1);
  EXPECT_TRUE(hero->isGrounded) << "released: no further jump";
}

TEST_F(HeroTest, JumpHeightAndPhases) {
  Spawn();
  hero->JumpPlayer();
  // Released at once, so the two seconds below contain a single jump.
  hero->JumpUp();
  float top = 0;
  bool sawJump2 = false;
  for (int i = 0; i < 120; ++i) {
    // The peak and the "jump2" state are both short-lived and have to be sampled on every frame.
    Frame();
    top = std::max(top, hero->distanceJumpAt);
    sawJump2 |= State() == "jump2";
  }
  EXPECT_GT(top, 3.f) << "high enough for the air attacks";
  EXPECT_LT(top, 5.f);
  EXPECT_TRUE(sawJump2);
  EXPECT_TRUE(hero->isGrounded);
  EXPECT_EQ(State(), "idle_taykhong");
}

// The timed end of the first phase must clear isJump02 even while control is locked. If the lock
// skipped that too, the flag would stay set and block later jumps.
TEST_F(HeroTest, ALockedSecondPhaseNeverLeavesTheHeroUnableToJump) {
  Spawn();
  hero->JumpPlayer();
  hero->JumpUp();
  hero->lockControl = true;  // as a skill started right after the hop would
  // Past the 0.3 s first phase, with the lock still on.
  Run(0.4f);
  EXPECT_FALSE(hero->isJump02);
  EXPECT_FALSE(anim().GetBool("JumpAttack")) << "the second phase itself stays gated";
  hero->lockControl = false;
  ASSERT_TRUE(RunUntil([&] { return hero->isGrounded; }));
  Run(0.2f);
  hero->JumpPlayer();
  hero->JumpUp();
  Run(0.1f);
  EXPECT_FALSE(hero->isGrounded);
}

TEST_F(HeroTest, CheckDirBodyTakesOnlyExactlyMinusOneAsLeft) {
  Spawn();
  // A scale of -0.5 also counts as right: the test is for equality with -1, not for the sign.
  for (float scale : {1.f, 0.5f, -0.5f, 2.f}) {
    hero->transBodyPlayer->SetLocalScale({scale, 1, 1});
    EXPECT_EQ(hero->CheckDirBody(), 1) << scale;
  }
  hero->transBodyPlayer->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(hero->CheckDirBody(), -1);
}

TEST_F(HeroTest, EntranceShowsTheHeroThenTheControlsThenTheArrow) {
  auto* ui = world.CreateObject("ControlUI");
  auto* controlUI = ui->AddComponent<engine::Animator>(engine::ParseAnimatorController(
      R"({"name": "ControlUI", "clips": [{"name": "on", "length": 1}], "states": [{"name": "on", "clip": "on"}]})"));
  controlUI->SetEnabled(false);
  // Assigned before the hero spawns, so that the entrance finds the controls it has to switch on.
  controller->controlUI = controlUI;
  Spawn(0, false);
  EXPECT_FALSE(hero->mesh->enabled());
  Frames(2);
  EXPECT_EQ(State(), "xuathien_taykhong");
  EXPECT_TRUE(hero->mesh->enabled());
  // About 0.73 s after the spawn the controls are still off; the next 0.2 s must bring them on,
  // and the arrow follows by about 2.63 s.
  Run(0.7f);
  EXPECT_FALSE(controlUI->enabled());
  Run(0.2f);
  EXPECT_TRUE(controlUI->enabled());
  EXPECT_FALSE(hero->arrow->activeSelf());
  Run(1.7f);
  EXPECT_TRUE(hero->arrow->activeSelf());
  EXPECT_TRUE(anim().GetBool("Appear"));
  EXPECT_EQ(State(), "idle_taykhong");
}

// ---------------- the pad ----------------

class PadTest : public HeroTest {
 protected:
  game::JoyMove* pad = nullptr;
  engine::UI* ui = nullptr;
  // The pad's centre in screen coordinates, from which At measures its points.
  Vec2 center;

  void SetUp() override {
    HeroTest::SetUp();
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* hud = world.CreateObject("HUD", canvas);
    auto* rect = hud->AddComponent<engine::RectTransform>();
    rect->SetSize({1280, 720});
    rect->SetAnchoredPosition({640, 360});
    // The pad is built before the hero spawns, and its centre is read from the UI instead of being
    // written in, so the tests hold if the layout changes.
    pad = content::BuildJoyMove(world, hud)->GetComponent<game::JoyMove>();
    ui = &world.Get<engine::UI>();
    Spawn();
    ASSERT_TRUE(ui->ScreenCenterOf(pad->gameObject(), &center));
  }
  /// A screen point at `dx`, `dy` pad units from the pad's centre (y up).
  Vec2 At(float dx, float dy) const { return {center.x + dx, center.y - dy}; }
  // Measured from the knob's resting place, so 0 means centred.
  float KnobX() const {
    return pad->joystickImg->GetComponent<engine::RectTransform>()->anchoredPosition().x;
  }
  float KnobY() const {
    return pad->joystickImg->GetComponent<engine::RectTransform>()->anchoredPosition().y;
  }
};

TEST_F(PadTest, DraggingRightThenLeftSwitchesAtOnceAndTheKnobStaysInItsBand) {
  float x0 = X(hero);
  ui->PointerDown(At(60, 0));
  Frame();
  EXPECT_TRUE(pad->actionMoveRight);
  EXPECT_TRUE(pad->rightIgBtn->activeSelf());
  EXPECT_FALSE(pad->lerpIgBtn->activeSelf());
  Run(0.5f);
  EXPECT_GT(X(hero), x0 + 1);
  // Far right: the knob stops at the right marker and never moves vertically.
  ui->PointerDrag(At(200, 40));
  Frame();
  // The finger is 200 units out, but the knob stops at 80 and ignores the 40 units upward.
  EXPECT_EQ(KnobX(), 80);
  EXPECT_EQ(KnobY(), 0);
  // Left without lifting the finger.
  ui->PointerDrag(At(-200, 40));
  Frame();
  // One frame after the drag the old direction is cleared and the new one set, with no release
  // between.
  EXPECT_TRUE(pad->actionMoveLerp);
  EXPECT_FALSE(pad->actionMoveRight);
  EXPECT_EQ(KnobX(), -80);
  EXPECT_EQ(hero->transBodyPlayer->localScale().x, -1);
  float x1 = X(hero);
  Run(0.3f);
  EXPECT_LT(X(hero), x1);
  ui->PointerUp(At(-200, 40));
  Run(0.2f);
  EXPECT_FALSE(hero->isMove);
  EXPECT_FALSE(pad->lerpIgBtn->activeSelf());
  EXPECT_EQ(KnobX(), 0);
}

TEST_F(PadTest, TheDownBandStopsTheHeroAndLiftingThereChangesNothingMore) {
  ui->PointerDown(At(60, 0));
  Run(0.3f);
  ASSERT_TRUE(hero->isMove);
  ui->PointerDrag(At(60, -60));  // pos.y = -0.3
  Frame();
  // The finger is still 60 units to the right, so the down band takes priority over the sideways
  // direction.
  EXPECT_TRUE(pad->actionLay);
  EXPECT_FALSE(pad->rightIgBtn->activeSelf());
  Run(0.1f);
  EXPECT_FALSE(hero->isMove) << "stopped 0.05 s after entering the band";
  float x = X(hero);
  // The stop has already happened, so lifting only clears the band's flag and must not start or
  // repeat a move.
  ui->PointerUp(At(60, -60));
  Run(0.3f);
  EXPECT_NEAR(X(hero), x, 1e-3);
  EXPECT_FALSE(pad->actionLay);
}

TEST_F(PadTest, ADisabledPadTakesNoPointer) {
  pad->SetEnabled(false);
  ui->PointerDown(At(60, 0));
  Run(0.3f);
  EXPECT_FALSE(pad->actionMoveRight);
  EXPECT_FALSE(hero->isMove);
  // Releases the pointer although the pad ignored it, so that no press is left open.
  ui->PointerUp(At(60, 0));
}

}  // namespace
