/*
 * Fades a white 64 x 64 picture out tile by tile under a grid node and samples points of the frame
 * as time passes. The fade goes from the bottom row to the top, and clearing the tiles brings the
 * picture back.
 */
#include "engine/grid.h"

#include "engine/sprite.h"
#include "tests/drawing/screen.h"

namespace {

using namespace eng;

class Grids : public drawtest::Screen {};

TEST_F(Grids, TilesFadeOutFromTheBottomUpward) {
  auto grid = GridNode::create();
  scene().addChild(grid);
  auto picture = Sprite::create(drawtest::solid(kWhite, 64, 64), "phera");
  picture->setPosition({32, 32});
  grid->addChild(picture);
  auto lit = [&](int x, int y) { return frameAt(x, y).r > 128; };
  EXPECT_TRUE(lit(32, 4) && lit(32, 60));

  grid->run(act::fadeOutTiles(1.0f, 8, 8));
  harness_.wait(0.1f);
  EXPECT_TRUE(lit(32, 60)) << "the top is still there";
  harness_.wait(0.4f);
  EXPECT_FALSE(lit(4, 4) || lit(60, 4)) << "the bottom row has gone";
  EXPECT_TRUE(lit(4, 60) && lit(60, 60)) << "the top row is still there";
  // The waits add up to 1.1 seconds, just past the fade's one second.
  harness_.wait(0.6f);
  EXPECT_FALSE(lit(32, 60) || lit(32, 32)) << "every tile has gone";

  grid->clearTiles();
  EXPECT_TRUE(lit(32, 32));
}

}  // namespace
