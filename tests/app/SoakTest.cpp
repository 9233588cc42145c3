// The level list of the soak command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Soak.h"

namespace {

// Parsed levels go back to text through SoakLevelName, so the order can be compared as strings and
// a mismatch prints readable names.
std::vector<std::string> Names(const std::vector<app::SoakLevel>& levels) {
  std::vector<std::string> out;
  for (const auto& l : levels) out.push_back(app::SoakLevelName(l));
  return out;
}

TEST(SoakLevels, ListsRangesAndSingleLevelsInTheGivenOrderOnce) {
  struct Case {
    std::string text;
    std::vector<std::string> levels;
  };
  // In the last row the range already yields hard:60, so its later repeat is dropped, and easy:2
  // stays behind the hard levels because the order is that of the text.
  const Case cases[] = {
      {"easy:1", {"easy:1"}},
      {"easy:1-3,normal:16", {"easy:1", "easy:2", "easy:3", "normal:16"}},
      {"hard:59-60,easy:2,hard:60", {"hard:59", "hard:60", "easy:2"}},
  };
  for (const Case& c : cases) {
    std::vector<app::SoakLevel> levels;
    std::string error;
    ASSERT_TRUE(app::ParseSoakLevels(c.text, levels, error)) << c.text << ": " << error;
    EXPECT_EQ(Names(levels), c.levels) << c.text;
  }
  std::vector<app::SoakLevel> all;
  std::string error;
  ASSERT_TRUE(app::ParseSoakLevels("all", all, error));
  // Three difficulties of 60 levels each, one after the other: index 60 is therefore the first
  // level of the second difficulty.
  ASSERT_EQ(all.size(), 180u);
  EXPECT_EQ(app::SoakLevelName(all.front()), "easy:1");
  EXPECT_EQ(app::SoakLevelName(all[60]), "normal:1");
  EXPECT_EQ(app::SoakLevelName(all.back()), "hard:60");
}

TEST(SoakLevels, ABadListIsRefusedWithExitCodeTwo) {
  for (const char* bad : {"", "easy", "easy:", "easy:0", "easy:61", "easy:5-3", "medium:1", "easy:1,", "easy:1-x",
                          "Easy:1", "easy:1;normal:2"}) {
    std::vector<app::SoakLevel> levels;
    std::string error;
    EXPECT_FALSE(app::ParseSoakLevels(bad, levels, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    // RunSoak gets the same text and must answer 2, so the refusal also reaches the command's exit
    // code.
    EXPECT_EQ(app::RunSoak("/nonexistent", bad, 1), 2) << bad;
  }
}

}  // namespace
