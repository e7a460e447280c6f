#include <thread>

#include "engine/sprite.h"
#include "tests/drawing/screen.h"

namespace {

using namespace eng;
using drawtest::near;
using drawtest::solid;

class Preparing : public drawtest::Screen {};

// A picture uploaded ahead of its first draw lets go of its decoded pixels, is not uploaded
// again, and draws as it would have.
TEST_F(Preparing, APreparedPictureIsUploadedOnceAndDrawsAsItWould) {
  writeAsset("ahead.png", *solid({40, 160, 220}, 32, 32));
  auto sprite = Sprite::create("ahead.png");
  const PicturePtr& picture = sprite->picture();
  while (!picture->holdsPixels()) std::this_thread::yield();  // decoded on the loader

  Renderer& r = engine().renderer();
  EXPECT_EQ(r.prepare(picture), 32u * 32u * 4u);
  EXPECT_FALSE(picture->holdsPixels());
  EXPECT_EQ(r.prepare(picture), 0u);

  sprite->setPosition({32, 32});
  scene().addChild(sprite, 0);
  EXPECT_TRUE(near(frameAt(32, 32), {40, 160, 220, 255}));
}

}  // namespace
