// Strokes: stamps one unit of travel apart, at any speed.
#include "scenes/kit/stroke.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::Vec2;
using kit::Stroke;

// The stamps of a stroke from `from` through the moves, all collected.
std::vector<Vec2> stampsOf(Vec2 from, const std::vector<Vec2>& moves) {
  Stroke stroke;
  stroke.start(from);
  std::vector<Vec2> all;
  for (const Vec2 to : moves) {
    const auto some = stroke.moveTo(to);
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

void expectSameStamps(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_LT(got[i].distance(want[i]), 1e-3) << i;
}

TEST(Stroke, AFastMoveStampsEveryUnitFromTheStart) {
  expectSameStamps(stampsOf({0, 0}, {{0, 4.5f}}), {{0, 1}, {0, 2}, {0, 3}, {0, 4}});
  EXPECT_TRUE(stampsOf({5, 5}, {{5, 5}}).empty()) << "no travel, no stamp";
  EXPECT_TRUE(stampsOf({5, 5}, {{5.5f, 5}}).empty()) << "half a unit";
}

TEST(Stroke, ManyTinyMovesStampLikeOneFastMove) {
  struct Case {
    const char* what;
    float step;
  };
  for (const Case c : {Case{"quarter units", 0.25f}, Case{"a tenth", 0.1f}, Case{"0.7", 0.7f}}) {
    std::vector<Vec2> slow;
    for (float x = c.step; x <= 12 + 1e-4f; x += c.step) slow.push_back({x, 0});
    const Vec2 end = slow.back();
    expectSameStamps(stampsOf({0, 0}, slow), stampsOf({0, 0}, {end}));
    EXPECT_EQ(stampsOf({0, 0}, slow).size(), size_t(end.x + 1e-3f)) << c.what;
  }
}

TEST(Stroke, TheSpacingCarriesRoundACornerAndANewStrokeStartsAfresh) {
  // 2.5 units up, then 2.5 across: the third stamp is half a unit past the corner.
  expectSameStamps(stampsOf({0, 0}, {{0, 2.5f}, {2.5f, 2.5f}}),
                   {{0, 1}, {0, 2}, {0.5f, 2.5f}, {1.5f, 2.5f}, {2.5f, 2.5f}});
  Stroke stroke;
  stroke.start({0, 0});
  stroke.moveTo({0.9f, 0});
  stroke.start({10, 0});
  EXPECT_TRUE(stroke.moveTo({10.5f, 0}).empty()) << "the last stroke's travel is forgotten";
  EXPECT_EQ(stroke.last(), (Vec2{10.5f, 0}));
}

}  // namespace
