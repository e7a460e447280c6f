/*
 * Drives a stage as a player would and checks how it is left. Each gesture goes through the
 * harness as touches with frames run between them, so the scene keeps moving during a drag. The
 * random gestures draw on the fixture's one generator, so each call continues its sequence.
 */
#include "tests/ritual/puja_fixture.h"

#include <algorithm>
#include <cmath>

namespace {
// Below the settings row, so a stray tap never folds the panel out and leaves the stage.
constexpr float kHighestFidget = 880;
// Applies to each axis separately, so a diagonal drag can reach about 283 units.
constexpr float kLongestFidgetDrag = 200;
}  // namespace

void PujaTest::expectBackKeyLeaves() {
  h.back();
  EXPECT_TRUE(h.log().contains("Keyback Called"));
  EXPECT_FALSE(eng::engine().dispatchEnabled());
  h.wait(1.1f);
  EXPECT_EQ(running(), "LevelScreen");
  EXPECT_EQ(levelMapsMade, 1);
  EXPECT_TRUE(eng::engine().dispatchEnabled());
}

void PujaTest::dragThrough(const eng::Node& layer, const std::vector<eng::Vec2>& points,
                           eng::TouchPhase last) {
  // The path needs at least one point; with just one, the touch begins and ends there without a
  // move.
  h.touchAt(layer, eng::TouchPhase::Began, points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    const eng::Vec2 from = points[i - 1], to = points[i];
    // A stretch of 25 units takes 3 steps. Two equal points would give 0, and the minimum of 1
    // prevents a division by zero.
    const int steps = std::max(1, int(std::ceil(from.distance(to) / 10)));
    for (int s = 1; s <= steps; ++s) {
      h.frames(1);
      h.touchAt(layer, eng::TouchPhase::Moved, from + (to - from) * (float(s) / float(steps)));
    }
  }
  h.frames(1);
  h.touchAt(layer, last, points.back());
}

void PujaTest::fidget(const eng::Node& layer, float seconds) {
  std::uniform_real_distribution<float> x(0, 768), y(0, kHighestFidget);
  std::uniform_real_distribution<float> reach(-kLongestFidgetDrag, kLongestFidgetDrag);
  std::uniform_int_distribution<int> pause(1, 6);
  const double until = eng::engine().time() + seconds;
  while (eng::engine().time() < until) {
    const eng::Vec2 from{x(random_), y(random_)};
    if (random_() % 2)
      h.tapAt(layer, from);
    else
      h.dragAt(layer, from, from + eng::Vec2{reach(random_), reach(random_)});
    // At least one frame passes each time round, so the engine's clock advances and the loop ends.
    h.frames(pause(random_));
  }
}
