// Rich text, character counting in UTF-8, and the language choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

// Checks three static or value-level services that need no scene: rich-text parsing, UTF-8
// handling and the choice between Vietnamese and English. The first test feeds a table of
// marked-up strings to Text and compares the visible text and its character count; markup that
// does not parse stays in the text and is counted like other characters. The later tests look at
// the styled runs, at cutting by character, and at the language, which is state shared through
// Localization and the LC_ALL variable.
TEST(RichText, PlainTextAndCharacterCounts) {
  struct Case {
    const char* text;
    const char* plain;
    size_t chars;
  };
  const Case cases[] = {
      {"Thắng!", "Thắng!", 6},
      {"<color=red>Thua</color> rồi", "Thua rồi", 8},
      {"<color=#FFD700>+12</color> <color=#00ff00aa>vàng</color>", "+12 vàng", 8},
      {"<color=\"yellow\"><b>x2</b></color>", "x2", 2},
      {"<size=40>Lớn</size>\nnhỏ", "Lớn\nnhỏ", 7},
      {"a < b > c", "a < b > c", 9},                             // not a tag
      {"<colour=red>x</colour>", "<colour=red>x</colour>", 22},  // unknown tag: as written
      {"<color=nope>x</color>", "<color=nope>x</color>", 21},    // bad colour: as written
      {"x</color>", "x</color>", 9},                             // closing tag with nothing open
      {"<color=red>open to the end", "open to the end", 15},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    Text t(c.text);
    EXPECT_EQ(t.PlainText(), c.plain) << c.text;
    EXPECT_EQ(t.CharacterCount(), c.chars) << c.text;
  }
  Text raw("<color=red>x</color>");
  raw.richText = false;
  EXPECT_EQ(raw.PlainText(), "<color=red>x</color>");
}

TEST(RichText, RunsCarryTheirStyles) {
  // The space before "vàng" sits inside the second red tag, so the two red pieces touch and become
  // one run. That leaves four: plain, red, plain, bold italic.
  auto runs = ParseRichText("Nhận <color=red>50</color><color=red> vàng</color> và <b><i>1</i></b>");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "Nhận ");
  EXPECT_FALSE(runs[0].color.has_value());
  EXPECT_EQ(runs[1].text, "50 vàng");  // neighbours of one style merge
  EXPECT_EQ(runs[1].color, Color::Parse("#ff0000"));
  EXPECT_EQ(runs[2].text, " và ");
  EXPECT_TRUE(runs[3].bold && runs[3].italic);
}

TEST(Utf8, CountsCutsAndSurvivesBadBytes) {
  std::string s = "Việt";
  // The letter ệ takes three bytes, so four characters make 3 + 3 = 6 bytes.
  EXPECT_EQ(s.size(), 6u);
  EXPECT_EQ(Utf8::Length(s), 4u);
  EXPECT_EQ(Utf8::Prefix(s, 2), "Vi");
  EXPECT_EQ(Utf8::Prefix(s, 3), "Việ");
  EXPECT_EQ(Utf8::Prefix(s, 99), s);
  EXPECT_EQ(Utf8::DropLast(s), "Việ");
  EXPECT_EQ(Utf8::DropLast(""), "");
  std::string bad =
      "a\xE1\xBB"
      "b\xFF";  // a cut sequence and a stray byte
  // Each byte that does not decode counts as one character: a, two from the cut sequence, b, and
  // the stray byte make 5.
  EXPECT_EQ(Utf8::Length(bad), 5u);
  EXPECT_EQ(Utf8::Decode(bad)[1], U'\xFFFD');
  std::string back;
  for (char32_t c : Utf8::Decode("Đồng 😀")) Utf8::Append(back, c);
  EXPECT_EQ(back, "Đồng 😀");
}

TEST(Localization, FollowsTheSystemLocaleUnlessSet) {
  setenv("LC_ALL", "vi_VN.UTF-8", 1);
  Localization::UseSystemLanguage();
  EXPECT_TRUE(Localization::IsVietnamese());
  EXPECT_EQ(Localization::Pick("Chơi", "Play"), "Chơi");
  Localization::SetLanguage("en");
  EXPECT_FALSE(Localization::IsVietnamese());
  EXPECT_EQ(Localization::Language(), "en");
  EXPECT_THROW(Localization::SetLanguage("fr"), std::invalid_argument);
  // The system now says English, so Vietnamese here can only come from the explicit choice;
  // UseSystemLanguage then drops that choice and reads the variable again.
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  Localization::SetLanguage("vi");
  EXPECT_EQ(Localization::Pick("Chơi", "Play"), "Chơi");
  Localization::UseSystemLanguage();
  EXPECT_FALSE(Localization::IsVietnamese());
  unsetenv("LC_ALL");
}

}  // namespace
