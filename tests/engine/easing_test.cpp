/*
 * Checks the easing curves against a table of points: starts, ends, middles and places where a
 * curve leaves the range 0 to 1. One loop evaluates each row and names it on failure.
 */
#include "engine/easing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The curve is a std::function so that plain functions and lambdas fixing a period or rate fit in
// one table.
struct Sample {
  const char* name;
  std::function<float(float)> curve;
  float t, expected;
};

TEST(Easing, CurvesAtSamplePoints) {
  using namespace eng::ease;
  // With rate 2, in gives 0.5² = 0.25 and out gives the root, √0.25 = 0.5. backOut mirrors backIn:
  // 1 + 0.0802 at 0.7.
  const Sample samples[] = {
      {"backIn start", backIn, 0.0f, 0.0f},
      {"backIn dips below 0", backIn, 0.3f, -0.0802f},
      {"backIn end", backIn, 1.0f, 1.0f},
      {"backOut overshoots", backOut, 0.7f, 1.0802f},
      {"backOut end", backOut, 1.0f, 1.0f},
      {"backInOut middle", backInOut, 0.5f, 0.5f},
      {"elasticOut overshoots", [](float t) { return elasticOut(t, 0.3f); }, 0.1f, 1.25f},
      {"elasticOut end", [](float t) { return elasticOut(t, 0.3f); }, 1.0f, 1.0f},
      {"elasticIn start is flat", [](float t) { return elasticIn(t, 0.3f); }, 0.1f, 0.00195f},
      {"elasticIn end", [](float t) { return elasticIn(t, 0.3f); }, 1.0f, 1.0f},
      {"elasticInOut middle", [](float t) { return elasticInOut(t, 0.45f); }, 0.5f, 0.5f},
      {"easeIn rate 2", [](float t) { return in(t, 2); }, 0.5f, 0.25f},
      {"easeOut rate 2", [](float t) { return out(t, 2); }, 0.25f, 0.5f},
      {"easeInOut rate 2 first half", [](float t) { return inOut(t, 2); }, 0.25f, 0.125f},
      {"easeInOut rate 2 second half", [](float t) { return inOut(t, 2); }, 0.75f, 0.875f},
      {"sineOut middle", sineOut, 0.5f, 0.7071f},
      {"bounceOut end", bounceOut, 1.0f, 1.0f},
  };
  for (const auto& s : samples) EXPECT_NEAR(s.curve(s.t), s.expected, 2e-3f) << s.name;
}

}  // namespace
