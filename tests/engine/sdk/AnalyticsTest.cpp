/*
 * Checks the event log through the service fixture: each accepted event goes both to a list in
 * memory and to analytics.log as one JSON line. The file outlives a restart, while the list starts
 * empty and is cut back in a long run. TakeUndumped() hands out the events added since its
 * previous call, so the order of logging and dumping decides what each test sees.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "engine/device/Clock.h"

namespace engine {
namespace {

using AnalyticsTest = ServiceTest;

// Parsing throws on a line that is not whole JSON and so fails the test; each event must therefore
// fill exactly one line.
std::vector<nlohmann::json> LogLines(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST_F(AnalyticsTest, EventsAreKeptAndWrittenAsJsonLines) {
  ManualClock clock;
  clock.Set(2026, 8, 31, 9, 5, 7);
  ScopedClock scoped(&clock);
  Analytics& analytics = services().analytics();
  analytics.LogAppOpen();
  // Parameters form an ordered list and not a map: shop_popup_main is given twice, and both values
  // must come out, in this order.
  analytics.LogEvent(
      "shop_character_popup_main",
      {{"shop_popup_main", "long_sword"}, {"shop_popup_main", "click_ads_coins"}, {"level", 12}});
  analytics.LogEvent("levels_campagin", {{"play_level", "mode_1_level_07"}});
  analytics.LogEvent("", {});  // refused: no name

  ASSERT_EQ(analytics.events().size(), 3u);
  EXPECT_EQ(analytics.events()[0].name, "app_open");
  EXPECT_EQ(analytics.events()[1].parameters[2], AnalyticsParameter("level", 12));

  auto lines = LogLines(tmp_ / "analytics.log");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            nlohmann::json::parse(R"({"time":"2026-08-31 09:05:07","event":"app_open","params":[]})"));
  EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"([{"name":"shop_popup_main","value":"long_sword"},
      {"name":"shop_popup_main","value":"click_ads_coins"},{"name":"level","value":12}])"));

  // The log is appended across runs; the memory starts afresh.
  Restart();
  // The byte 0xff is not valid UTF-8, yet the event must still be written as JSON that LogLines
  // can parse. Three lines from before the restart and this one make four.
  services().analytics().LogEvent("main_screen", {{"click_on_main", std::string("bad \xff byte")}});
  EXPECT_EQ(services().analytics().events().size(), 1u);
  EXPECT_EQ(LogLines(tmp_ / "analytics.log").size(), 4u);
}

TEST_F(AnalyticsTest, DumpsGiveTheEventsSinceTheLastDump) {
  Analytics& analytics = services().analytics();
  analytics.LogEvent("a");
  analytics.LogEvent("b", {{"n", 3}});
  auto first = analytics.TakeUndumped();
  analytics.LogEvent("c");
  auto second = analytics.TakeUndumped();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].ToJson(), R"({"event":"b","params":[{"name":"n","value":3}]})");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].name, "c");
  EXPECT_TRUE(analytics.TakeUndumped().empty());
}

TEST_F(AnalyticsTest, TheDependencyCheckAnswersLaterWithTheConfiguredStatus) {
  std::vector<std::string> statuses;
  Callback<const std::string&> record(listener_, [&](const std::string& s) { statuses.push_back(s); });
  services().analytics().CheckAndFixDependencies(record);
  EXPECT_TRUE(statuses.empty());
  // The first answer is still pending when the setting changes, yet it reports Available: the
  // status is fixed at the call, not at delivery.
  settings().Set("analytics.dependencyStatus", "UnavailableMissing");
  services().analytics().CheckAndFixDependencies(record);
  Frames(3);
  EXPECT_EQ(statuses, (std::vector<std::string>{"Available", "UnavailableMissing"}));
}

// A long headless run keeps a bounded list of events in memory (the log file has them all), and
// "dump events" still gets the newest undumped ones.
TEST_F(AnalyticsTest, AKeptListOfALongRunStaysBounded) {
  Analytics& analytics = services().analytics();
  const int total = static_cast<int>(Analytics::kKeptEvents) * 5 + 7;
  for (int i = 0; i < total; ++i) {
    analytics.LogEvent("e", {{"n", i}});
    // Later events push old ones off the front of the list, so the dump mark must survive that
    // trimming for the final dump to end with the newest event.
    if (i == 100) analytics.TakeUndumped();
    ASSERT_LE(analytics.events().size(), 2 * Analytics::kKeptEvents);
  }
  EXPECT_EQ(analytics.events().back().parameters[0], AnalyticsParameter("n", total - 1));
  std::vector<AnalyticsEvent> undumped = analytics.TakeUndumped();
  ASSERT_FALSE(undumped.empty());
  EXPECT_EQ(undumped.back().parameters[0], AnalyticsParameter("n", total - 1));
  EXPECT_TRUE(analytics.TakeUndumped().empty());
  EXPECT_EQ(LogLines(tmp_ / "analytics.log").size(), static_cast<size_t>(total));
}

}  // namespace
}  // namespace engine
