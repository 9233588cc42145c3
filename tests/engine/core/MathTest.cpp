/*
 * Checks the rounding, easing and random-number helpers on plain values, without a World.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Math, RoundingHalvesToEven) {
  struct Case {
    float in;
    int out;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
  for (auto c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
  // Times 100, 81.025 is 8102.5 and goes down to the even 8102, while 50.315 is 5031.5 and goes up
  // to 5032.
  EXPECT_FLOAT_EQ(Mathf::RoundHalfEven(81.025f, 2), 81.02f);
  EXPECT_FLOAT_EQ(Mathf::RoundHalfEven(50.315f, 2), 50.32f);
  EXPECT_FLOAT_EQ(Mathf::RoundHalfEven(87.5349f, 2), 87.53f);
  EXPECT_EQ(Mathf::TruncToInt(-2.7f), -2);
}

TEST(Math, MoveTowardsAndSmoothDampReachTheTarget) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  // The distance is 5, less than the step of 10, so it lands on the target without overshooting.
  EXPECT_EQ(Vec2::MoveTowards({0, 0}, {3, 4}, 10), Vec2(3, 4));
  // v carries the speed from call to call and must outlive the loop body.
  float v = 0, x = 0;
  for (int i = 0; i < 600; ++i) x = Mathf::SmoothDamp(x, 5, v, 0.3f, 1.f / 60);
  EXPECT_NEAR(x, 5, 1e-3);
  float v2 = 0;
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(1, 1, v2, 0.3f, 0), 1);  // zero time step moves nothing
}

TEST(RandomTest, RangesAndDeterminism) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int x = a.Range(3, 7);
    EXPECT_GE(x, 3);
    EXPECT_LT(x, 7);
    EXPECT_EQ(x, b.Range(3, 7));
    float f = a.Range(0.5f, 1.f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.f);
    // b repeats each draw of a, in order, to stay in step.
    b.Range(0.5f, 1.f);
    int inc = a.RangeInclusive(1, 2);
    EXPECT_TRUE(inc == 1 || inc == 2);
    b.RangeInclusive(1, 2);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
  // A reversed range gives its lower argument, like an empty one.
  EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(RandomTest, ScriptedDrawsComeFirst) {
  Random r(1);
  r.Script({0.0, 0.999, 1.0, 0.5});
  // A scripted draw is a fraction of the range: 0.999 * 10 truncates to 9, and 0.5 gives 2 + 0.5 *
  // 2 = 3.
  EXPECT_EQ(r.Range(0, 10), 0);
  EXPECT_EQ(r.Range(0, 10), 9);
  EXPECT_EQ(r.Range(0, 10), 9);  // the top is never drawn
  EXPECT_FLOAT_EQ(r.Range(2.f, 4.f), 3.f);
}
