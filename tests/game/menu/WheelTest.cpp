// The lucky wheel through the menu scene: the box table and the step counts, the three ways to pay a
// spin, the faces and covers they leave, each box's prize committed at the press, the video spin's
// allowance, and a spin that the player leaves in the middle.
#include <algorithm>

#include "EconomyFixture.h"
#include "game/battle/results/TimeX2.h"

namespace {

using game::ManagerWheel;

// Script a spin with NextBox before the press that starts it: the box is drawn and its prize
// committed at the press, so a draw scripted later comes too late. SpinEnds then only waits for
// the claim panel of a result already saved.
class WheelTest : public econtest::EconomyTest {
 protected:
  void OpenWheel() {
    if (!Shown(menu().obj_Wheel)) Press("btn_Wheel");
    Frames(1);  // a panel shown for the first time binds its buttons when it starts
  }
  /// The next spin lands on `box`, with a first step draw of `steps`.
  void NextBox(int r, int steps = 40) { Script({{r, 1, 1000}, {steps, 40, 59}}); }
  // A fatal assertion in a helper leaves only the helper: after a timeout the calling test still
  // goes on to its next checks.
  void SpinEnds() {
    ASSERT_TRUE(RunUntil([&] { return Shown(wheel().obj_Claim); }, 15));
  }
  std::string Amount() { return wheel().textAmountClaim->text(); }
};

TEST_F(WheelTest, TheDrawTableCutsOneToAThousandIntoTheBoxes) {
  struct Case {
    int r, box;
  };
  // The rows sit on the edges of the ranges. Two boxes own two ranges each: 299 and 594 both give
  // box 9, 300 and 425 both give box 8. Draws outside 1 to 1000 give -1, no box.
  for (Case c :
       {Case{1, 11},  Case{79, 11},  Case{80, 2},   Case{279, 2},   Case{280, 9}, Case{299, 9},  Case{300, 8},
        Case{359, 5}, Case{374, 7},  Case{424, 10}, Case{425, 8},   Case{594, 9}, Case{595, 0},  Case{669, 0},
        Case{670, 3}, Case{994, 12}, Case{995, 13}, Case{1000, 13}, Case{0, -1},  Case{1001, -1}})
    EXPECT_EQ(ManagerWheel::BoxOfDraw(c.r), c.box) << c.r;
  // Boxes 1, 4 and 6 are never drawn; the others by their shares of the thousand.
  std::vector<int> share(14, 0);
  // The loop must stay within 1 to 1000, as the -1 of any other draw would index before the
  // vector.
  for (int r = 1; r <= 1000; ++r) ++share[ManagerWheel::BoxOfDraw(r)];
  // The shares add up to 1000. Box 2 holds 200 because its draws run from 80 to 279, and box 13
  // holds 6, from 995 to 1000.
  EXPECT_EQ(share, (std::vector<int>{75, 0, 200, 25, 0, 30, 0, 15, 180, 40, 50, 79, 300, 6}));
}

TEST_F(WheelTest, TheStepCountEndsOnTheBoxDrawn) {
  struct Case {
    int s, box, steps;
  };
  // The count is the first draw moved forward to a step that stands on the box, with 14 boxes to a
  // turn: 55 is 3 turns and 13, so box 13 keeps 55 and box 2 needs 58. A draw already on box 0
  // takes one more turn: 42 becomes 56.
  for (Case c : {Case{40, 0, 42}, Case{42, 0, 56}, Case{59, 13, 69}, Case{55, 0, 56}, Case{55, 2, 58},
                 Case{55, 13, 55}, Case{40, 12, 40}, Case{41, 12, 54}})
    EXPECT_EQ(ManagerWheel::StepsFor(c.s, c.box), c.steps) << c.s << " to box " << c.box;
  for (int s = 40; s <= 59; ++s)
    for (int box = 0; box < 14; ++box) {
      int steps = ManagerWheel::StepsFor(s, box);
      EXPECT_EQ(steps % 14, box);
      EXPECT_GE(steps, 40);
      // The longest way is 13 steps on from the highest draw: 59 stands on box 3, so box 2 is
      // reached at 72.
      EXPECT_LE(steps, 72);
    }
}

TEST_F(WheelTest, EveryWayToPayCountsTheSpinAndCommitsThePrizeAtThePress) {
  struct Case {
    const char* name;
    std::function<void()> pay;
    std::map<std::string, int> payment;
  };
  // Box 2 (r = 150) pays 1000 coins.
  const Case cases[] = {
      {"free", [&] { Press("btn_Free"); }, {{"SpinDay", 1}}},
      {"stored spin", [&] { Press("btn_Free"); }, {{"Spin", -1}}},
      {"coins", [&] { Press("btn_Coin"); }, {{"Coin", -1000}, {"M_SL6", 1000}}},
      {"video",
       [&] {
         Press("btn_Video_Wheel");
         VideoEnds();
       },
       {{"AmountVideoWheel", -1}}},
  };
  // The order of the rows matters: the first press of btn_Free uses the day's spin, which leaves
  // the single stored spin for the second, and only then does the coin button take the free
  // button's place.
  Set("SpinDay", 0);
  Set("Spin", 1);
  Set("AmountVideoWheel", 5);
  Set("Coin", 1000);
  OpenWheel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextBox(150);
    auto before = Ints();
    c.pay();
    std::map<std::string, int> expected = c.payment;
    expected["M_SL7"] = 1;
    expected["Coin"] += 1000;
    expected["M_SL5"] = 1000;
    // Changed lists only the values that differ, so a net of 0 has to leave the map: the coin spin
    // pays 1000 and wins 1000, and only M_SL5 and M_SL6 show that both took place.
    if (expected["Coin"] == 0) expected.erase("Coin");
    EXPECT_EQ(Changed(before, Ints()), expected) << "payment, counter and prize, before the spin shows";
    EXPECT_TRUE(wheel().isWheeling);
    EXPECT_FALSE(Shown(wheel().obj_Claim));
    SpinEnds();
    EXPECT_EQ(Amount(), "1000");
    // For the coin spin the lookup puts the erased entry back as 0, so the balance must equal the
    // one before the press.
    EXPECT_EQ(Ints()["Coin"], before["Coin"] + expected["Coin"]) << "shown, not paid again";
    Press("btn_Claim");
    EXPECT_FALSE(wheel().isWheeling);
  }
  auto events = menutest::Events(world, "feature_gift_popup_inmain");
  std::vector<std::string> values;
  for (const auto& e : events) values.push_back(std::get<std::string>(e.parameters.at(0).value));
  EXPECT_EQ(values,
            (std::vector<std::string>{"click_free", "click_free", "click_coin_button", "click_ads_button"}));
}

TEST_F(WheelTest, FreeSpinsUseTheDaysSpinFirstThenTheStoredOnesAndTheFacesFollow) {
  Set("SpinDay", 0);
  Set("Spin", 0);
  OpenWheel();
  EXPECT_TRUE(Shown(wheel().obj_Btn_Free));
  EXPECT_FALSE(Shown(wheel().obj_Btn_Coin));
  NextBox(290);  // box 9: one more spin
  Press("btn_Free");
  EXPECT_EQ(Int("SpinDay"), 1);
  EXPECT_EQ(Int("Spin"), 1) << "the day's spin, then the spin won";
  SpinEnds();
  EXPECT_EQ(Amount(), "1 Spin");
  EXPECT_FALSE(wheel().ig_Claim->gameObject().activeSelf());
  Press("btn_Claim");
  EXPECT_TRUE(Shown(wheel().obj_Btn_Free)) << "a spin won keeps the free face";
  NextBox(150);
  Press("btn_Free");
  EXPECT_EQ(Int("Spin"), 0);
  SpinEnds();
  Press("btn_Claim");
  EXPECT_FALSE(Shown(wheel().obj_Btn_Free));
  EXPECT_TRUE(Shown(wheel().obj_Btn_Coin)) << "no free spin left: the coin face";
  EXPECT_TRUE(wheel().lockFree->activeSelf());
  // A free spin asked for anyway does nothing.
  const int spins = Int("M_SL7");
  // This call goes past the hidden button. M_SL7 rises by one with a spin, so an unchanged count
  // shows that none began.
  wheel().Btn_Wheel(3);
  EXPECT_EQ(Int("M_SL7"), spins);
}

TEST_F(WheelTest, ACoinSpinNeedsAThousandCoins) {
  Set("SpinDay", 1);
  Set("Spin", 0);
  Set("Coin", 999);
  OpenWheel();
  // Emptied first, so that the clip found below can only come from this press.
  world.Get<engine::Audio>().recording()->Clear();
  auto before = Ints();
  Press("btn_Coin");
  EXPECT_TRUE(Changed(before, Ints()).empty());
  EXPECT_TRUE(Shown(wheel().obj_Coin_Wheel));
  EXPECT_FALSE(wheel().isWheeling);
  auto clips = world.Get<engine::Audio>().recording()->clipsPlayed();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "show_ThongBao"), clips.end());
  Press("btn_Coin_Wheel_Ok");
  EXPECT_FALSE(Shown(wheel().obj_Coin_Wheel));
  Set("Coin", 1000);
  NextBox(290);  // one more spin, no coins
  Press("btn_Coin");
  EXPECT_EQ(Int("Coin"), 0) << "exactly 1000 pays for it";
  EXPECT_TRUE(wheel().isWheeling);
}

TEST_F(WheelTest, EachBoxShowsItsPrizeAndTheStoneBoxesWriteTheirAmount) {
  struct Case {
    int r;
    std::map<std::string, int> prize;
    const char* amount;
    engine::SpritePtr ManagerWheel::*picture;
  };
  // Rows 360 and 330 leave the prize empty, as the loop checks them on their own. The picture is a
  // pointer to a member, so the sprite is read from the wheel on screen when the row runs.
  const Case cases[] = {
      {80, {{"Coin", 1000}, {"M_SL5", 1000}}, "1000", &ManagerWheel::coin},
      {670, {{"Luc_TamGiac", 10}}, "10", &ManagerWheel::daxanh_Sprite},
      {995, {{"Lam_TamGiac", 10}}, "10", &ManagerWheel::daCam_Sprite},
      {360, {}, "5", &ManagerWheel::coin},
      {330, {}, "500", &ManagerWheel::exp},
      {300, {{"DoLa", 1}}, "1", &ManagerWheel::dola},
      {400, {{"DoLa", 3}}, "3", &ManagerWheel::dola},
      {10, {{"Coin", 100}, {"M_SL5", 100}}, "100", &ManagerWheel::coin},
      {700, {{"Coin", 500}, {"M_SL5", 500}}, "500", &ManagerWheel::coin},
  };
  Set("SpinDay", 1);
  // With the day's spin used, the nine rows take one each of these twenty, so the free button
  // stays in place throughout.
  Set("Spin", 20);
  OpenWheel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    NextBox(c.r);
    auto before = Ints();
    Press("btn_Free");
    auto changes = Changed(before, Ints());
    changes.erase("Spin");
    changes.erase("M_SL7");
    if (c.r == 360) {  // 5 coins
      EXPECT_EQ(changes, (std::map<std::string, int>{{"Coin", 5}, {"M_SL5", 5}}));
    } else if (c.r == 330) {  // 500 experience raises the hero level
      EXPECT_GT(prefs().GetFloat("Exp"), 0.f);
    } else {
      EXPECT_EQ(changes, c.prize);
    }
    SpinEnds();
    EXPECT_EQ(Amount(), c.amount);
    EXPECT_EQ(wheel().ig_Claim->sprite(), wheel().*c.picture);
    Press("btn_Claim");
  }
}

TEST_F(WheelTest, BoxZeroStartsFiveMinutesOfTheCoinBoostCountedByTheMenu) {
  Set("SpinDay", 0);
  Set("X2Coin", 0);
  OpenWheel();
  NextBox(600);
  Press("btn_Free");
  EXPECT_EQ(Int("X2Coin"), 300);
  ASSERT_TRUE(Shown(menu().timeX2_Coin));
  EXPECT_TRUE(Shown(menu().obj_X2_Coin));
  SpinEnds();
  EXPECT_EQ(Amount(), "X2 coins 5 min");
  Press("btn_Claim");
  EXPECT_LT(Int("X2Coin"), 300) << "counted down while the menu shows";
  auto* clock = menu().timeX2_Coin->GetComponent<game::TimeX2>();
  // Holds while 240 to 299 seconds are left: 297 must show as 04:57.
  EXPECT_EQ(clock->textClockMinus->text() + ":" + clock->textClockSec->text(),
            "04:" + game::TimeX2::TwoDigits(Int("X2Coin") - 240));
  // Earning now doubles.
  const int coins = Int("Coin");
  menu().Set_Coin(1, 50);
  EXPECT_EQ(Int("Coin"), coins + 100);
}

TEST_F(WheelTest, TheVideoSpinUsesTheDaysVideosTenSecondsApart) {
  Set("SpinDay", 1);
  Set("Spin", 0);
  Set("AmountVideoWheel", 2);
  OpenWheel();
  EXPECT_FALSE(wheel().obj_Blur_Video_Lock_Wheel->activeSelf());
  Press("btn_Video_Wheel");
  VideoEnds();
  EXPECT_TRUE(wheel().isWheeling);
  EXPECT_EQ(Int("AmountVideoWheel"), 1);
  EXPECT_TRUE(Shown(wheel().obj_Blur_Video_Lock_Time));
  SpinEnds();
  Press("btn_Claim");
  Refused("btn_Video_Wheel");
  // The cooldown began with the payment, so part of it has run off during the spin; 11 leaves room
  // for the whole ten seconds.
  ASSERT_TRUE(RunUntil([&] { return !Shown(wheel().obj_Blur_Video_Lock_Time); }, 11));
  // The last one: the no-more-videos cover instead of the cooldown.
  Press("btn_Video_Wheel");
  VideoEnds();
  EXPECT_EQ(Int("AmountVideoWheel"), 0);
  EXPECT_TRUE(Shown(wheel().obj_Blur_Video_Lock_Wheel));
  EXPECT_FALSE(Shown(wheel().obj_Blur_Video_Lock_Time));
  SpinEnds();
  Press("btn_Claim");
  Refused("btn_Video_Wheel");
  // Reopened, the covers follow the allowance again.
  Press("btn_Wheel_Close");
  Set("AmountVideoWheel", 1);
  OpenWheel();
  EXPECT_FALSE(Shown(wheel().obj_Blur_Video_Lock_Wheel));
}

TEST_F(WheelTest, AVideoThatPaysWhenNoSpinCanShowKeepsItAsAStoredSpin) {
  Set("SpinDay", 1);
  Set("Spin", 0);
  Set("AmountVideoWheel", 3);
  OpenWheel();
  Press("btn_Video_Wheel");
  Press("btn_Wheel_Close");  // closed while the video plays
  VideoEnds();
  // The video still costs one of the allowance, 3 to 2, but its spin goes into Spin and the wheel
  // does not turn.
  EXPECT_EQ(Int("Spin"), 1);
  EXPECT_EQ(Int("AmountVideoWheel"), 2);
  EXPECT_FALSE(wheel().isWheeling);
}

TEST_F(WheelTest, ASpinCannotBeDoubledOrClosedAndLeavingTheSceneKeepsItsPaymentAndPrize) {
  Set("SpinDay", 1);
  Set("Coin", 5000);
  OpenWheel();
  NextBox(995);  // box 13: ten orange stones
  const int stones = Int("Lam_TamGiac");
  Press("btn_Coin");
  Frames(10);
  // The blocker stops every button; a spin asked for by any other way does nothing either.
  Refused("btn_Coin");
  Refused("btn_Wheel_Close");
  // Both calls go past the blocker; the panel must stay open and the coins at 5000 - 1000 = 4000.
  wheel().Btn_Wheel(2);
  menu().Show_Wheel(0);
  EXPECT_TRUE(Shown(menu().obj_Wheel));
  EXPECT_EQ(Int("Coin"), 4000);
  EXPECT_EQ(Int("M_SL7"), 1);
  // The wheel goes away with its spin unfinished and unclaimed. Payment and prize were committed
  // at the press, so neither may be lost or counted twice.
  LoadMenu();
  auto reloaded = Reloaded();
  EXPECT_EQ(reloaded->GetInt("Coin"), 4000);
  EXPECT_EQ(reloaded->GetInt("Lam_TamGiac"), stones + 10);
  EXPECT_EQ(reloaded->GetInt("M_SL7"), 1);
  // The next wheel spins at once (the later menu load of the day gave back the free spin).
  Set("SpinDay", 1);
  OpenWheel();
  EXPECT_FALSE(wheel().isWheeling);
  // Box 9 pays no coins, so the drop from 4000 to 3000 is the price alone.
  NextBox(290);
  Press("btn_Coin");
  EXPECT_EQ(Int("Coin"), 3000);
}

}  // namespace
