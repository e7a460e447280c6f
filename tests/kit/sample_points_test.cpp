// Sample points: a tool counts the points under its area that carry the mark it looks for,
// each once, and a tally says when it has counted enough.
#include "scenes/kit/sample_points.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using eng::Rect;
using eng::Vec2;
using kit::SamplePoints;
using kit::Spot;

// Checks the sample points and the tally by both what a call returns and what it leaves behind. A
// point is newly marked when its spot meets the area and its mark is among those looked for, so
// the mark one tool leaves is what the next one seeks. Marks stay in the points object, which
// makes the order of calls within a test matter.
enum class Paint { Bare, Creamed, Drawn };

// Three points in a row, 20 apart, and a 10 x 10 spot around each.
constexpr std::array<Vec2, 3> kRow{{{10, 10}, {30, 10}, {50, 10}}};
// The {10, 10} is the spot's size, not the first point's place: the spots span x 5 to 15, 25 to 35
// and 45 to 55.
const Spot kSpot = Spot::centred({10, 10});

TEST(SamplePoints, MarkOnlyTheNewPointsUnderTheArea) {
  struct Case {
    const char* what;
    Rect area;
    std::initializer_list<Paint> from;
    int newlyMarked;
    std::array<Paint, 3> after;
  };
  // The second area shares only the corner (55, 15) with the last spot. The third spans x 16 to
  // 24, between a spot ending at 15 and one starting at 25.
  const std::array<Case, 5> cases{{
      {"over the first two",
       {0, 0, 30, 20},
       {Paint::Bare},
       2,
       {Paint::Creamed, Paint::Creamed, Paint::Bare}},
      {"touching a spot's edge counts",
       {55, 15, 5, 5},
       {Paint::Bare},
       1,
       {Paint::Bare, Paint::Bare, Paint::Creamed}},
      {"between the spots",
       {16, 0, 8, 20},
       {Paint::Bare},
       0,
       {Paint::Bare, Paint::Bare, Paint::Bare}},
      {"looking for another mark",
       {0, 0, 60, 20},
       {Paint::Drawn},
       0,
       {Paint::Bare, Paint::Bare, Paint::Bare}},
      {"any of several marks",
       {0, 0, 60, 20},
       {Paint::Drawn, Paint::Bare},
       3,
       {Paint::Creamed, Paint::Creamed, Paint::Creamed}},
  }};
  for (const Case& c : cases) {
    // Fresh points for each case, or the marks of one would change the count of the next.
    SamplePoints<Paint> points{kRow, Paint::Bare};
    EXPECT_EQ(points.markUnder(c.area, kSpot, c.from, Paint::Creamed), c.newlyMarked) << c.what;
    for (int i = 0; i < points.size(); ++i)
      EXPECT_EQ(points.mark(i), c.after[size_t(i)]) << c.what << ", point " << i;
  }
}

TEST(SamplePoints, APointCountsOnceHoweverOftenTheToolPasses) {
  SamplePoints<Paint> points{kRow, Paint::Bare};
  const Rect area{0, 0, 40, 20};
  EXPECT_EQ(points.markUnder(area, kSpot, {Paint::Bare}, Paint::Creamed), 2);
  EXPECT_EQ(points.markUnder(area, kSpot, {Paint::Bare}, Paint::Creamed), 0);
  // The next tool finds the creamed points and no others.
  EXPECT_EQ(points.markUnder({0, 0, 60, 20}, kSpot, {Paint::Creamed}, Paint::Drawn), 2);
  EXPECT_EQ(points.count(Paint::Drawn), 2);
  EXPECT_EQ(points.count(Paint::Bare), 1);
  points.markAll(Paint::Creamed);
  EXPECT_EQ(points.count(Paint::Creamed), 3);
}

TEST(SamplePoints, SpotsThatMoveAreAskedForOnEveryTestAndMarkedInIndexOrder) {
  SamplePoints<Paint> points{kRow, Paint::Bare};
  float drop = 0;  // every spot hangs this far below its point
  auto spotOf = [&](int i) { return kSpot.around(points.place(i) - Vec2{0, drop}); };
  const Rect below{0, -40, 60, 10};
  EXPECT_EQ(points.markUnderSpots(below, spotOf, {Paint::Bare}, Paint::Creamed), 0);
  // The lambda holds drop by reference, so the spots now span y -30 to -20 and just touch the
  // area's top edge at -30.
  drop = 35;
  std::vector<int> order;
  EXPECT_EQ(points.markUnderSpots(below, spotOf, {Paint::Bare}, Paint::Creamed,
                                  [&](int i) { order.push_back(i); }),
            3);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(Tally, IsReachedAtItsThresholdAndKeepsCountingPastIt) {
  kit::Tally tally{.needed = 3};
  tally.add(2);
  EXPECT_FALSE(tally.reached());
  tally.add(0);
  EXPECT_FALSE(tally.reached());
  // The count goes from 2 to 4 and skips the 3 needed, so being reached cannot depend on hitting
  // the threshold exactly.
  tally.add(2);
  EXPECT_TRUE(tally.reached());
  EXPECT_EQ(tally.counted, 4);
  tally.reset();
  EXPECT_EQ(tally.counted, 0);
  EXPECT_FALSE(tally.reached());
}

}  // namespace
