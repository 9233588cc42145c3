// The battle clock, the boost widgets, the radial clock, the enemy bar and the timed utility
// components: all count game time.
#include "ResultsFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/battle/results/CheckDisObj.h"
#include "game/battle/results/Clock.h"
#include "game/battle/results/ClockTimeGamePlay.h"
#include "game/battle/results/DestroyObject.h"
#include "game/battle/results/DisObj.h"
#include "game/battle/results/DisableObj.h"
#include "game/battle/results/EnbObj.h"
#include "game/battle/results/HeathCanvas.h"
#include "game/battle/results/TimeX2.h"
#include "game/hero/Player.h"

namespace resultstest {
namespace {

using engine::GameObject;

// Each test builds its component with Make, wires the fields in the lambda, and then moves game
// time on with Run or Frames. The waits are chosen to fall just before and just after the moment a
// timer is due, so a changed delay or frame length can break a check without any change in logic.
class TimersTest : public ResultsTest {
 protected:
  // The text sits on a child object of its own, so a widget can hold separate minute and second
  // texts.
  engine::Text* AddText(GameObject& parent, const char* name) {
    return world.CreateObject(name, &parent)->AddComponent<engine::Text>();
  }
};

TEST_F(TimersTest, BattleClockCountsMinutesAndSecondsAndStopsWhenPaused) {
  game::ClockTimeGamePlay* clock = nullptr;
  engine::Text *sec = nullptr, *min = nullptr;
  Make("clock", [&](GameObject& o) {
    clock = o.AddComponent<game::ClockTimeGamePlay>();
    clock->textClockSec = sec = AddText(o, "sec");
    clock->textClockMinus = min = AddText(o, "min");
  });
  EXPECT_EQ(game::ClockTimeGamePlay::clockTimeGamePlay.get(), clock);
  // A clock second passes once its time exceeds the delay; 0.25 s frames make that 1.25 s each.
  clock->timeDelay = 1;
  // After four frames the time is exactly 1.0, which does not exceed the delay; the fifth frame
  // does. So 75 s is 300 frames, or 60 clock seconds. The step 0.25 is exact in binary, so no
  // rounding error builds up over the long runs.
  Run(60 * 1.25f, 0.25f);
  EXPECT_EQ(clock->SecGame(), 60);
  EXPECT_EQ(min->text(), "01");
  EXPECT_EQ(sec->text(), "00");
  Run(540 * 1.25f, 0.25f);
  EXPECT_EQ(clock->SecGame(), 600);
  EXPECT_EQ(min->text(), "10");
  EXPECT_EQ(sec->text(), "00");
  // 609 s is 10:09, which checks that a single digit keeps its leading zero.
  Run(9 * 1.25f, 0.25f);
  EXPECT_EQ(sec->text(), "09");

  clock->isPause = true;
  // Unpaused, these 120 frames would have added 24 clock seconds.
  Run(30, 0.25f);
  EXPECT_EQ(clock->SecGame(), 609);
  EXPECT_EQ(sec->text(), "09");
}

TEST_F(TimersTest, BattleClockIsFrozenAtTimeScaleZero) {
  game::ClockTimeGamePlay* clock = nullptr;
  Make("clock", [&](GameObject& o) { clock = o.AddComponent<game::ClockTimeGamePlay>(); });
  // The hold is known by its name, and the release below must give the same one for time to move
  // again.
  engine::Time::Hold("revive");
  Run(10);
  EXPECT_EQ(clock->SecGame(), 0);
  engine::Time::Release("revive");
  Run(10.5f);
  // Only a lower bound is checked, since a counted second lasts until the first frame past the
  // delay and 10.5 s may therefore give fewer than ten.
  EXPECT_GE(clock->SecGame(), 9);
}

TEST_F(TimersTest, BoostWidgetShowsMinutesAndSecondsAndCountsTheKeyDown) {
  game::TimeX2* boost = nullptr;
  engine::Text *sec = nullptr, *min = nullptr;
  Make("boost", [&](GameObject& o) {
    boost = o.AddComponent<game::TimeX2>();
    boost->isShow = true;
    boost->textClockSec = sec = AddText(o, "sec");
    boost->textClockMinus = min = AddText(o, "min");
  });
  Store().SetInt("X2Coin", 125);
  // The second argument picks the stored key that is counted down: 1 goes with X2Coin here, 3 with
  // Mang_VoCung below. The texts are set at once, before a frame runs: 125 = 2 * 60 + 5 shows as
  // 02:05.
  boost->Set_Begine(125, 1);
  EXPECT_EQ(min->text(), "02");
  EXPECT_EQ(sec->text(), "05");
  Run(1.0f);  // not yet over the 1.1 s delay
  EXPECT_EQ(Store().GetInt("X2Coin"), 125);
  // These frames carry the wait past 1.1 s, but not as far as a second count.
  Frames(8);
  EXPECT_EQ(Store().GetInt("X2Coin"), 124);
  EXPECT_TRUE(Store().dirty());
  EXPECT_EQ(min->text(), "02");
  EXPECT_EQ(sec->text(), "04");

  boost->Set_Begine(59, 2);
  EXPECT_EQ(min->text(), "00");
  EXPECT_EQ(sec->text(), "59");
  boost->Set_Begine(6000, 2);
  EXPECT_EQ(min->text(), "100") << "minutes are not capped";
}

TEST_F(TimersTest, BoostWidgetStopsAtZeroAndNeverStoresANegativeCount) {
  game::TimeX2* boost = nullptr;
  // No texts are wired here, so the countdown must also work without them.
  Make("boost", [&](GameObject& o) { boost = o.AddComponent<game::TimeX2>(); });
  Store().SetInt("Mang_VoCung", 2);
  boost->Set_Begine(2, 3);
  // Two counts need less than 3 s; the rest of the run gives the count time to go below zero if it
  // did not stop.
  Run(10);
  EXPECT_EQ(Store().GetInt("Mang_VoCung"), 0);
  EXPECT_EQ(boost->timeAmountSec, 0);
  EXPECT_FALSE(boost->gameObject().activeSelf()) << "a spent boost hides its widget";

  // A widget whose key was already spent elsewhere still stops at 0.
  boost->gameObject().SetActive(true);
  // The widget starts at 3 while the stored key is already 0, so three plain decrements would
  // leave -3 in the store. It has to be shown again first because it hid itself when it ran out.
  boost->Set_Begine(3, 3);
  Run(10);
  EXPECT_EQ(Store().GetInt("Mang_VoCung"), 0);
}

TEST_F(TimersTest, BoostWidgetOfAnotherTypeChangesNoKey) {
  game::TimeX2* boost = nullptr;
  Make("boost", [&](GameObject& o) { boost = o.AddComponent<game::TimeX2>(); });
  boost->Set_Begine(5, 4);
  // Two delays of just over 1.1 s fit into 2.4 s, so the widget's own count goes from 5 to 3. The
  // empty store shows that type 4 does not even create a key.
  Run(2.4f);
  EXPECT_EQ(boost->timeAmountSec, 3);
  EXPECT_EQ(Store().size(), 0u);
}

TEST_F(TimersTest, RadialClockFillsOverEightSecondsThenStaysStill) {
  game::Clock* clock = nullptr;
  engine::UIImage* bar = nullptr;
  GameObject* hand = nullptr;
  Make("clock", [&](GameObject& o) {
    clock = o.AddComponent<game::Clock>();
    clock->bar = bar = world.CreateObject("bar", &o)->AddComponent<engine::UIImage>();
    clock->button = hand = world.CreateObject("hand", &o);
  });
  // Four of eight seconds fill half the bar, and half of a full clockwise turn is -180 degrees.
  Run(4, 0.25f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(hand->transform().localRotation(), -180.f) << "clockwise";
  Run(4, 0.25f);
  EXPECT_TRUE(clock->runClock);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
  // The end angle is sampled, not assumed, so the check below only demands that the hand stays
  // where it stopped.
  float angle = hand->transform().localRotation();
  Run(3, 0.25f);
  EXPECT_FLOAT_EQ(hand->transform().localRotation(), angle);
}

TEST_F(TimersTest, EnemyBarHidesOneSecondAfterTheLastChangeAndStaysHiddenAfterDeath) {
  game::HeathCanvas* bar = nullptr;
  GameObject* enemy = Make("enemy", [&](GameObject& o) {
    bar = o.AddComponent<game::HeathCanvas>();
    bar->objCanvasHeath = world.CreateObject("bar", &o);
  });
  GameObject* shown = bar->objCanvasHeath.get();
  // Hidden by hand first, so that the next check proves SetHeath itself shows the bar.
  shown->SetActive(false);
  bar->SetHeath();
  EXPECT_TRUE(shown->activeSelf());
  Run(0.6f);
  // The second hit restarts the one-second wait; without that the bar would be gone at the next
  // check.
  bar->SetHeath();
  Run(0.9f);
  EXPECT_TRUE(shown->activeSelf()) << "1.5 s after the first hit, 0.9 s after the second";
  Run(0.2f);
  EXPECT_FALSE(shown->activeSelf());

  bar->SetHeath();
  // Hides the bar at once, with no frame run, and also blocks later SetHeath calls until the enemy
  // is activated again.
  bar->SetDisHeath();
  EXPECT_FALSE(shown->activeSelf());
  bar->SetHeath();
  EXPECT_FALSE(shown->activeSelf()) << "a late hit on a dead enemy shows nothing";

  // Pooled enemies are reused, so going inactive and active again must lift the block set by
  // SetDisHeath.
  enemy->SetActive(false);  // back to the pool
  enemy->SetActive(true);
  bar->SetHeath();
  EXPECT_TRUE(shown->activeSelf()) << "the next life shows its bar again";
}

TEST_F(TimersTest, DestroyObjectHidesItsObjectAfterEachShowing) {
  GameObject* obj = Make("effect", [](GameObject& o) { o.AddComponent<game::DestroyObject>()->timeOff = 1; });
  Run(0.5f);
  obj->SetActive(false);
  obj->SetActive(true);  // a new wait of the full length
  // By now 1.4 s have passed since the first showing, more than timeOff, so a wait left over from
  // it would already have hidden the object.
  Run(0.9f);
  EXPECT_TRUE(obj->activeSelf());
  Run(0.2f);
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_TRUE(obj->Alive()) << "hidden, not destroyed";
}

TEST_F(TimersTest, DisObjWaitsTheFullTimeAtEachShowingAndEndsTheSkill) {
  // The checks reach the player through Player::Instance, so the hero has to be made before the
  // flag is set.
  GameObject* hero = Make("hero", [](GameObject& o) { o.AddComponent<game::Player>(); });
  game::Player::Instance->isSkilling = true;
  game::DisObj* dis = nullptr;
  GameObject* effect = Make("skill", [&](GameObject& o) {
    dis = o.AddComponent<game::DisObj>();
    dis->time = 1;
    dis->isSkill = true;
  });
  Run(0.7f);
  effect->SetActive(false);
  effect->SetActive(true);
  Run(0.7f);
  EXPECT_TRUE(effect->activeSelf()) << "the first showing's call was dropped";
  EXPECT_TRUE(game::Player::Instance->isSkilling);
  // Now 1.1 s into the second showing: the effect hides and, because isSkill is set, clears the
  // player's isSkilling as well.
  Run(0.4f);
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_FALSE(game::Player::Instance->isSkilling);

  // Raised again because the skill effect has just cleared it; otherwise the last check could not
  // tell the two kinds of effect apart.
  game::Player::Instance->isSkilling = true;
  dis->isSkill = false;
  effect->SetActive(true);
  Run(1.1f);
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_TRUE(game::Player::Instance->isSkilling) << "a plain effect only hides";
  (void)hero;
}

TEST_F(TimersTest, EnbObjShowsItsFirstChildLater) {
  GameObject* first = nullptr;
  GameObject* obj = Make("holder", [&](GameObject& o) {
    o.AddComponent<game::EnbObj>()->time = 0.5f;
    first = world.CreateObject("first", &o);
    world.CreateObject("second", &o)->SetActive(false);
    // Both children start hidden, so the test can tell that only the one at index 0 is shown after
    // 0.5 s.
    first->SetActive(false);
  });
  Run(0.4f);
  EXPECT_FALSE(first->activeSelf());
  Run(0.2f);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(obj->children()[1]->activeSelf());
}

TEST_F(TimersTest, CheckDisObjHidesItsListWhereverItSits) {
  GameObject* elsewhere = Make("elsewhere", [](GameObject&) {});
  GameObject* owner =
      Make("owner", [&](GameObject& o) { o.AddComponent<game::CheckDisObj>()->list = {elsewhere}; });
  // Hiding the owner is the trigger and takes effect without a frame. The listed object is not a
  // child of the owner, so only the list connects them.
  owner->SetActive(false);
  EXPECT_FALSE(elsewhere->activeSelf());
}

TEST_F(TimersTest, DisableObjHidesItsParentOnTheEvent) {
  GameObject* unit = Make("unit", [](GameObject&) {});
  GameObject* relay = Make(
      "relay", [&](GameObject& o) { o.AddComponent<game::DisableObj>()->parent = unit; }, unit);
  // The event is sent by its text name, so the compiler will not notice if the handler is renamed.
  relay->SendMessage("EventDisable");
  EXPECT_FALSE(unit->activeSelf());
}

}  // namespace
}  // namespace resultstest
