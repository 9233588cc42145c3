/*
 * Checks the conversion of floats to display text and back. Formatting rounds to seven significant
 * digits and parsing accepts a little more than formatting writes, so the two are tested with
 * separate tables and then together on the text they agree on. The last test repeats a few
 * conversions under a locale with a decimal comma, which must not change them.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace engine {
namespace {

struct FormatCase {
  float value;
  const char* text;
};

// Up to seven digits before the point are written plainly, so 9999999 stays as it is, while
// 12345678 is rounded to 1.234568 with exponent 7. Small values switch between 0.0001 and 0.00001.
// Trailing zeros go, and negative zero loses its sign.
TEST(FormatGeneral, Table) {
  const FormatCase cases[] = {
      {12.5f, "12.5"},
      {30.0f, "30"},
      {0.75f, "0.75"},
      {123.45678f, "123.4568"},
      {2.5f, "2.5"},
      {10.0f, "10"},
      {0.1f, "0.1"},
      {-12.5f, "-12.5"},
      {-0.75f, "-0.75"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {12345678.0f, "1.234568E+07"},
      {10000000.0f, "1E+07"},
      {3.4028235e38f, "3.402823E+38"},
      {0.0001f, "0.0001"},
      {0.00012345678f, "0.0001234568"},
      {0.00001f, "1E-05"},
      {-0.000015f, "-1.5E-05"},
      {1e-40f, "9.999946E-41"},  // a subnormal: the float nearest to 1e-40
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text) << "value " << c.value;
}

TEST(ParseGeneral, ReadsWhatFormatWritesAndPlainDecimals) {
  const FormatCase cases[] = {
      {12.5f, "12.5"},
      {30.0f, "30"},
      {0.75f, "0.75"},
      {123.4568f, "123.4568"},
      {-12.5f, "-12.5"},
      {1234567.0f, "1234567"},
      {1.234568e7f, "1.234568E+07"},
      {1e-5f, "1E-05"},
      {1e-5f, "1e-05"},
      {0.5f, ".5"},
      {5.0f, "5."},
      {7.0f, "+7"},
      {42.0f, "  42 \t"},
      {0.0f, "0"},
      {100.0f, "1e2"},
  };
  for (const FormatCase& c : cases) {
    std::optional<float> v = ParseGeneral(c.text);
    // Stops the test here on a refused text, since the next line reads the value.
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  EXPECT_EQ(ParseGeneral("Infinity"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParseGeneral("-Infinity"), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(*ParseGeneral("NaN")));
  // A number too small for a float is refused and not read as zero.
  EXPECT_EQ(ParseGeneral("1e-400"), std::nullopt);
}

TEST(ParseGeneral, RefusesOtherTexts) {
  // Besides malformed numbers this holds "inf" and "nan", since only the spellings "Infinity" and
  // "NaN" are read, and 1e39, which is beyond the largest float.
  for (const char* text : {"", " ", "abc", "1,5", "12.5x", "1.2.3", "--1", "+-1", "inf", "nan", "0x10", "1e",
                           "e5", ".", "1e39", "-1e39", "LEVEL 3"}) {
    EXPECT_EQ(ParseGeneral(text), std::nullopt) << "\"" << text << "\"";
  }
}

TEST(FormatGeneral, RoundTripsTheDisplayedValue) {
  // Texts read back give the value as displayed: formatting that value again gives the same text.
  for (float f : {123.45678f, 0.3f, 1.0f / 7.0f, 98765.4321f, -3.14159265f, 5e-6f, 4.2e9f}) {
    std::string text = FormatGeneral(f);
    std::optional<float> back = ParseGeneral(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Texts are compared because the floats may differ: 123.45678 is written as 123.4568 and comes
    // back as the float nearest to that.
    EXPECT_EQ(FormatGeneral(*back), text);
  }
}

TEST(FormatGeneral, IgnoresTheLocale) {
  // A locale with a decimal comma, when the machine has one; the C locale otherwise.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied, because a later setlocale call may overwrite the returned text.
  std::string saved = previous ? previous : "C";
  bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
  EXPECT_EQ(FormatGeneral(12.5f), "12.5");
  EXPECT_EQ(ParseGeneral("12.5"), 12.5f);
  EXPECT_EQ(ParseGeneral("12,5"), std::nullopt);
  // The locale belongs to the whole process, so it is restored before the test can leave through
  // the skip.
  std::setlocale(LC_ALL, saved.c_str());
  if (!switched) GTEST_SKIP() << "no locale with a decimal comma is installed";
}

}  // namespace
}  // namespace engine
