// The revive offer's countdown: fixed steps per frame, so it runs while the game is frozen.
#include "ResultsFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/battle/results/RevivalPanel.h"

namespace resultstest {
namespace {

using engine::GameObject;

// Drives the countdown of the revive panel on its own, outside the battle scene. Open wires a
// panel while it is inactive, freezes the time scale and then shows it, which starts the count at
// 10. The panel advances by 0.02 on each frame whatever the time scale, so the tests count frames
// and not seconds. The number, the ring, the light and the late buttons all follow that one
// progress.
class RevivalPanelTest : public ResultsTest {
 protected:
  game::RevivalPanel* panel = nullptr;
  GameObject *pay = nullptr, *decline = nullptr, *light = nullptr;
  engine::Text* count = nullptr;
  engine::UIImage* ring = nullptr;

  void Open() {
    Make("objPanelRevival", [&](GameObject& o) {
      // The object is off while its fields are wired, so the panel's start-up on being shown finds
      // its labels and buttons in place.
      o.SetActive(false);
      panel = o.AddComponent<game::RevivalPanel>();
      panel->obj_Btn_Coin = pay = world.CreateObject("obj_Btn_Coin", &o);
      panel->btnExit = decline = world.CreateObject("btnExit", &o);
      panel->pointLight = light = world.CreateObject("pointLight", &o);
      panel->textAmount = count = world.CreateObject("textAmount", &o)->AddComponent<engine::Text>();
      panel->ig_Circle = ring = world.CreateObject("ig_Circle", &o)->AddComponent<engine::UIImage>();
      panel->text_Level = world.CreateObject("text_Level", &o)->AddComponent<engine::Text>();
    });
    engine::Time::Hold("revive");  // the offer freezes the game
    panel->gameObject().SetActive(true);
  }
  /// Runs frames until the count shows `n`; returns the frame of the offer on which it did.
  int FrameOfCount(int n, int limit = 1000) {
    // Counting starts at 1 on each call, not at the opening, so callers add the result to the
    // frames already run. The check follows the tick, and -1 means the limit was reached first.
    for (int frame = 1; frame <= limit; ++frame) {
      world.Tick(kFrame);
      if (panel->indexTime == n) return frame;
    }
    return -1;
  }
};

TEST_F(RevivalPanelTest, CountStepsOnFixedFramesEvenWhileTheGameIsFrozen) {
  Open();
  EXPECT_EQ(count->text(), "10");
  EXPECT_FALSE(pay->activeSelf());
  EXPECT_FALSE(decline->activeSelf());
  EXPECT_FLOAT_EQ(ring->fillAmount(), 1.f);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  // At 0.02 a frame, the first step falls on frame 16, the first past 0.3. Each later step takes
  // 51 frames, the first past 1.0: 16 + 51 = 67, then 118 and 169. Reaching 0 takes 16 + 9 x 51 =
  // 475.
  int frame = FrameOfCount(9);
  EXPECT_EQ(frame, 16);
  EXPECT_EQ(count->text(), "9");
  int next = frame + FrameOfCount(8);
  EXPECT_EQ(next, 67);
  next += FrameOfCount(7);
  EXPECT_EQ(next, 118);
  EXPECT_FALSE(pay->activeSelf()) << "still hidden at 7";
  next += FrameOfCount(6);
  EXPECT_EQ(next, 169);
  EXPECT_TRUE(pay->activeSelf()) << "shown at 6";
  EXPECT_TRUE(decline->activeSelf());
  next += FrameOfCount(0);
  EXPECT_EQ(next, 475) << "with no input the offer ends on frame 475";
  EXPECT_FALSE(panel->isTime);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  // 475 frames x 0.02 = 9.5 of the 10 are used, which leaves 0.5 / 10 = 0.05 of the ring.
  EXPECT_NEAR(ring->fillAmount(), 0.05f, 1e-4f) << "the ring at one twentieth";
  EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the end of the offer does not touch the time scale";
}

TEST_F(RevivalPanelTest, RingAndLightFollowTheOpening) {
  Open();
  // 250 x 0.02 = 5, half of the 10, so the ring is half full and the light has made half a turn.
  // The light's rotation is the negative of the stored angle.
  Frames(250);
  EXPECT_NEAR(ring->fillAmount(), 0.5f, 1e-4f);
  EXPECT_NEAR(light->transform().localRotation(), -180.f, 0.01f);
  EXPECT_NEAR(panel->angel, 180.f, 0.01f);
}

TEST_F(RevivalPanelTest, ReopeningRestartsTheCountAndTheRing) {
  Open();
  // The fourth step falls on frame 169, so after 200 frames the count stands at 6 and the buttons
  // are already shown. Reopening has to undo both.
  Frames(200);
  EXPECT_LT(panel->indexTime, 7);
  panel->gameObject().SetActive(false);
  panel->gameObject().SetActive(true);
  EXPECT_EQ(panel->indexTime, 10);
  EXPECT_EQ(count->text(), "10");
  EXPECT_FALSE(pay->activeSelf());
  EXPECT_FLOAT_EQ(ring->fillAmount(), 1.f);
  EXPECT_EQ(FrameOfCount(9), 16) << "the first step comes after 0.3 again";
  EXPECT_NEAR(ring->fillAmount(), (10 - 16 * 0.02f) / 10, 1e-4f);
}

TEST_F(RevivalPanelTest, StoppedCountWaits) {
  Open();
  // Ten frames end before the first step at 16, so the count still reads 10. The 1000 frames that
  // follow are over twice what a running offer needs to close.
  Frames(10);
  panel->isTime = false;
  Frames(1000);
  EXPECT_EQ(panel->indexTime, 10);
  EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(RevivalPanelTest, DeclineEndsTheOffer) {
  Open();
  panel->Btn_Exit();
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace resultstest
