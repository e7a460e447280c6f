/*
 * Checks the rectangle of the window that the game is drawn in, for windows wider, taller and of
 * the same shape as the design. When the shape is kept, the game is scaled to fit and centred;
 * otherwise it fills the window.
 */
#include "desktop/game_area.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct AreaCase {
  const char* what;
  eng::Size window, design;
  bool keepShape;
  SDL_Rect expected;
};

TEST(GameArea, FullScreenKeepsTheDesignsShapeInTheMiddleAndAWindowIsFilled) {
  // In the first case the height is the limit: 768 * 1080 / 1024 = 810 wide, leaving (1920 - 810)
  // / 2 = 555 on either side. A design of zero size has no shape to keep, so it gets the whole
  // window.
  const std::array<AreaCase, 5> cases{{
      {"portrait game on a wide screen: bars left and right",
       {1920, 1080},
       {768, 1024},
       true,
       {555, 0, 810, 1080}},
      {"landscape game on a tall screen: bars above and below",
       {1080, 1920},
       {1024, 768},
       true,
       {0, 555, 1080, 810}},
      {"the same shape: no bars", {1536, 2048}, {768, 1024}, true, {0, 0, 1536, 2048}},
      {"a window of any shape is filled", {1920, 1080}, {768, 1024}, false, {0, 0, 1920, 1080}},
      {"no design yet: the whole screen", {800, 600}, {0, 0}, true, {0, 0, 800, 600}},
  }};
  for (const AreaCase& c : cases) {
    const SDL_Rect got = desktop::gameArea(c.window, c.design, c.keepShape);
    EXPECT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_EQ(got.y, c.expected.y) << c.what;
    EXPECT_EQ(got.w, c.expected.w) << c.what;
    EXPECT_EQ(got.h, c.expected.h) << c.what;
  }
}

}  // namespace
