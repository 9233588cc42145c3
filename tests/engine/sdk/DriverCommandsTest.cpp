// The driver's device and service commands, run through the script runner.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ServiceFixture.h"
#include "app/Driver.h"
#include "engine/device/Clock.h"

namespace app {
// A reference to this flag makes the linker bring in the file that defines it, which it could
// otherwise leave out of a static library.
extern const bool serviceCommandsRegistered;
}

namespace engine {
namespace {

class DriverCommands : public ServiceTest {
 protected:
  // Runs the text as a driver script on the fixture's world, with frames run by the fixture. The
  // result is 0 when every command was accepted and 2 when one was refused.
  int Run(const std::string& script) {
    app::DriverContext ctx{*world_, out, 0.02f, [this](int n) { Frames(n); }};
    std::istringstream in(script);
    return app::RunScript(ctx, in, "test");
  }
  // Gathers the printed text of all Run() calls in a test, so a comparison covers them together.
  std::ostringstream out;
};

TEST_F(DriverCommands, ClockSetsAndMovesTheLocalTime) {
  ASSERT_TRUE(app::serviceCommandsRegistered);
  ManualClock clock;
  ScopedClock scoped(&clock);
  ASSERT_EQ(Run("clock 2026-08-31 23:59:30\n"), 0);
  EXPECT_EQ(Clock::Current().Now().ticks, DateTime::FromFields(2026, 8, 31, 23, 59, 30).ticks);
  // 45 seconds after 23:59:30 is 00:00:15 on the next day, which also carries the date from August
  // into September.
  ASSERT_EQ(Run("clock +45\n"), 0);
  EXPECT_EQ(Clock::Current().Now().ticks, DateTime::FromFields(2026, 9, 1, 0, 0, 15).ticks);
  ASSERT_EQ(Run("clock -86400\n"), 0);  // set back a day, as a player may
  EXPECT_EQ(Clock::Current().Now().ticks, DateTime::FromFields(2026, 8, 31, 0, 0, 15).ticks);
  // Refused in turn: a day that does not exist, a month and day without leading zeros, a sign
  // without digits, a stray letter, a number without a sign, two signs, and a step back of some
  // three million years. The check after the loop shows that none of them moved the clock.
  for (const char* bad : {"clock 2026-02-30 00:00:00\n", "clock 2026-8-1 00:00:00\n", "clock +\n",
                          "clock +1x\n", "clock 45\n", "clock +-5\n", "clock -99999999999999\n"})
    EXPECT_EQ(Run(bad), 2) << bad;
  EXPECT_EQ(Clock::Current().Now().ticks, DateTime::FromFields(2026, 8, 31, 0, 0, 15).ticks);
}

TEST_F(DriverCommands, NetworkAndAdsSwitches) {
  ASSERT_EQ(Run("network off\nads fill off\nads watch off\n"), 0);
  EXPECT_FALSE(Device::Global().IsNetworkReachable());
  EXPECT_FALSE(services().ads().fill());
  EXPECT_FALSE(services().ads().watchToEnd());
  ASSERT_EQ(Run("network on\nads fill on\nads watch on\n"), 0);
  EXPECT_TRUE(Device::Global().IsNetworkReachable());
  EXPECT_TRUE(services().ads().fill());
  EXPECT_TRUE(services().ads().watchToEnd());
  for (const char* bad : {"network maybe\n", "ads fill\n", "ads volume on\n", "ads\n", "ads release\n"})
    EXPECT_EQ(Run(bad), 2) << bad;
  // Held answers: released by name, all at once, or by ending the hold; a name that waits for
  // nothing stops the script.
  services().ads().Initialize("app");
  ASSERT_EQ(Run("ads hold on\n"), 0);
  services().ads().rewardedVideo().Load("unit");
  // Only the load is waiting, under the name "loaded", so releasing "closed" finds nothing and the
  // script stops with 2.
  EXPECT_EQ(Run("ads release closed\n"), 2);
  ASSERT_EQ(Run("ads release loaded\n"), 0);
  Frames(1);
  EXPECT_TRUE(services().ads().rewardedVideo().IsLoaded());
  services().ads().CreateInterstitial("unit")->Load();
  // The quotes keep a name with a space together as one argument.
  ASSERT_EQ(Run("ads release \"interstitial loaded\"\nads release all\nads hold off\n"), 0);
  EXPECT_FALSE(services().ads().held());
}

TEST_F(DriverCommands, DumpEventsPrintsTheEventsSinceTheLastDump) {
  services().analytics().LogEvent("main_screen", {{"click_on_main", "play"}});
  ASSERT_EQ(Run("dump events\n"), 0);
  services().analytics().LogEvent("levels_survival", {{"play_level", "play_level_03"}, {"kills", 12}});
  // The second dump has nothing new to print, so the output must hold exactly one line for each
  // event.
  ASSERT_EQ(Run("dump events\ndump events\n"), 0);
  EXPECT_EQ(
      out.str(),
      "{\"event\":\"main_screen\",\"params\":[{\"name\":\"click_on_main\",\"value\":\"play\"}]}\n"
      "{\"event\":\"levels_survival\",\"params\":[{\"name\":\"play_level\",\"value\":\"play_level_03\"},"
      "{\"name\":\"kills\",\"value\":12}]}\n");
}

}  // namespace
}  // namespace engine
