// The day counter and the attribution start.
#include <gtest/gtest.h>

#include "../menu/MenuTestSupport.h"
#include "game/services/TenjinExampleSript.h"
#include "game/services/TimeGoogle.h"

using game::TimeGoogle;

namespace {

TEST(DayCounter, CalculateDayCountsTheDaysOfTheGregorianYear) {
  struct Case {
    int day, month, year, expected;
  } cases[] = {{31, 8, 2026, 243},  {1, 9, 2026, 244}, {29, 2, 2028, 60}, {1, 3, 2028, 61},
               {31, 12, 2028, 366}, {1, 1, 2029, 1},   {1, 3, 2100, 60},  {1, 3, 2000, 61}};
  // February decides the March rows: 2028 and 2000 are leap years, so 1 March is day 31 + 29 + 1 =
  // 61, while 2100 is not one, though it divides by 4, and gives 60.
  for (const Case& c : cases)
    EXPECT_EQ(TimeGoogle::CalculateDay(c.day, c.month, c.year), c.expected)
        << c.day << "." << c.month << "." << c.year;
  // Whole dates differ across years even on the same day of the year.
  EXPECT_NE(TimeGoogle::DateNumber(5, 3, 2026), TimeGoogle::DateNumber(5, 3, 2027));
}

class DayCounterTest : public ::testing::Test {
 protected:
  // Declared before the world, so it is built first and destroyed last.
  menutest::Environment env;
  engine::World world;
  TimeGoogle* Make() {
    TimeGoogle* t = nullptr;
    world.Build([&] { t = world.CreateObject("TimeGoogle")->AddComponent<TimeGoogle>(); });
    return t;
  }
};

TEST_F(DayCounterTest, FirstCallOfALaunchRefillsTheAllowancesAndAnswersZero) {
  for (bool network : {true, false}) {
    SCOPED_TRACE(network ? "network up" : "network down");
    engine::Prefs& prefs = engine::Prefs::Global();
    // The second pass reuses the world, so the store is emptied to make its call a first one
    // again.
    prefs.DeleteAll();
    prefs.SetInt("Get_Day_First", 0);
    engine::Device::Global().SetNetworkReachable(network);
    TimeGoogle* day = Make();
    EXPECT_EQ(day->GetDay(), 0);
    // The key starting with G is the first-call mark, which must now be 1; the three allowances
    // must be 5.
    for (const char* k : {"AmountVideoWheel", "AmountVideoStamina", "AmountVideoCoin", "Get_Day_First"})
      EXPECT_EQ(prefs.GetInt(k), k[0] == 'G' ? 1 : 5) << k;
    // With the mark set, the second call answers the day, 243 for 31 August of a common year, or 0
    // without a network.
    EXPECT_EQ(day->GetDay(), network ? 243 : 0);
  }
}

TEST_F(DayCounterTest, LaterCallsAnswerTheLocalDayWhileTheNetworkIsUp) {
  engine::Prefs::Global().SetInt("Get_Day_First", 1);
  TimeGoogle* day = Make();
  env.manual.Set(2028, 12, 31, 23, 59, 59);
  EXPECT_EQ(day->GetDay(), 366);
  EXPECT_EQ(day->GetDate(), TimeGoogle::DateNumber(31, 12, 2028));
  engine::Device::Global().SetNetworkReachable(false);
  // 0 cannot be mistaken for a day, since 1 January already counts as 1.
  EXPECT_EQ(day->GetDay(), 0);
  EXPECT_EQ(day->GetDate(), 0);
}

TEST_F(DayCounterTest, AttributionConnectsAtStartAndOnEveryResume) {
  world.Build([&] { world.CreateObject("Tenjin")->AddComponent<game::TenjinExampleSript>(); });
  world.Tick(1.f / 60);
  auto& attribution = world.Get<engine::Services>().attribution();
  EXPECT_EQ(attribution.connects(), 1);
  // Going into the pause connects nothing; only the return from it does.
  world.NotifyPause(true);
  EXPECT_EQ(attribution.connects(), 1);
  world.NotifyPause(false);
  EXPECT_EQ(attribution.connects(), 2);
}

}  // namespace
