#include "player/frame_times.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The first present only starts the clock; each one after is a line of its screen and the
// milliseconds since the one before, a screen without a name shown as "-".
TEST(FrameTimes, WritesEachPresentAfterTheFirstWithItsScreen) {
  std::ostringstream out;
  player::FrameTimes times(out);
  times.presented("LevelMap", 10.0);
  EXPECT_EQ(out.str(), "");
  times.presented("LevelMap", 10.0165);
  times.presented("CreamStage", 10.0665);
  times.presented("", 10.0666);
  EXPECT_EQ(out.str(), "LevelMap 16.50\nCreamStage 50.00\n- 0.10\n");
}

}  // namespace
