/*
 * Runs a table of window and design sizes through gameArea and compares the rectangle field by
 * field.
 */
#include "desktop/game_area.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct AreaCase {
  const char* what;
  eng::Size window, design;
  SDL_Rect expected;
};

TEST(GameArea, KeepsTheDesignsShapeInTheMiddleWithBarsBeside) {
  // The smaller of the two scales decides: 1920 x 1080 over 768 x 1024 gives 1080 / 1024, a width
  // of 810 and (1920 - 810) / 2 = 555 on each side. Results are whole pixels: 400 x 1000 gives a
  // height of 533.3, kept as 533.
  const std::array<AreaCase, 6> cases{{
      {"portrait game on a wide screen: bars left and right",
       {1920, 1080},
       {768, 1024},
       {555, 0, 810, 1080}},
      {"landscape game on a tall screen: bars above and below",
       {1080, 1920},
       {1024, 768},
       {0, 555, 1080, 810}},
      {"portrait game in a wide window", {1200, 600}, {768, 1024}, {375, 0, 450, 600}},
      {"portrait game in a tall window", {400, 1000}, {768, 1024}, {0, 233, 400, 533}},
      {"the same shape: no bars", {1536, 2048}, {768, 1024}, {0, 0, 1536, 2048}},
      {"no design yet: the whole window", {800, 600}, {0, 0}, {0, 0, 800, 600}},
  }};
  for (const AreaCase& c : cases) {
    const SDL_Rect got = desktop::gameArea(c.window, c.design);
    EXPECT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_EQ(got.y, c.expected.y) << c.what;
    EXPECT_EQ(got.w, c.expected.w) << c.what;
    EXPECT_EQ(got.h, c.expected.h) << c.what;
  }
}

}  // namespace
