// The cover layer's real pixels, drawn by the SDL renderer in a headless window.
#include <cstdlib>

#include "engine/engine.h"
#include "engine/render/window.h"
#include "tests/mehndi/mehndi_fixture.h"

namespace {

using eng::Vec2;

// The straight-alpha pixel at (x, y), y counted up from the bottom row as layer units are.
eng::Color4 pixelAt(const eng::Picture& p, int x, int y) {
  const SDL_Surface* s = p.surface();
  const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(s->h - 1 - y) * s->pitch;
  const uint8_t* px = row + size_t(x) * 4;
  return {px[0], px[1], px[2], px[3]};
}

bool near(eng::Color4 a, eng::Color4 b) {
  auto close = [](uint8_t u, uint8_t v) { return std::abs(int(u) - int(v)) <= 3; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// A stage's test with a headless window that draws real pixels.
template <class Stage>
class WithPixels : public Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    window_ = eng::GameWindow::open(768, 1024, true);
  }
  std::unique_ptr<eng::GameWindow> window_;
};

class CoverPixels : public WithPixels<HandMehndiTest> {
 protected:
  // A drag of the finger in layer units, 5 units a move.
  void brushAlong(Vec2 from, Vec2 to) {
    const int steps = int(from.distance(to) / 5) + 1;
    for (int i = 1; i <= steps; ++i) moveInLayer(from + (to - from) * (float(i) / float(steps)));
  }
};

TEST_F(CoverPixels, TheCopyLinesUpWithTheHandAndACreamStrokeClearsOnlyItsPath) {
  ASSERT_NE(window_, nullptr) << "no headless window";
#ifdef WEDDING_NO_GL_DRIVER
  if (!window_->drawsBlendFactors()) GTEST_SKIP() << "a partial build without Mesa's GL driver";
#endif
  ASSERT_TRUE(window_->drawsBlendFactors())
      << "the renderer cannot draw erasing blends: install libgl1-mesa-dri and libegl-mesa0";
  startStage();
  playUpTo(4);

  // Layer point (x, y) is pixel (x + 1, y - 117) of the hand picture, which stands centred at
  // (379, 437) and is 760 x 640.
  const eng::PicturePtr hand = eng::engine().assets().picture("HM_Hand.png");
  ASSERT_NE(hand, nullptr);
  const eng::PicturePtr copy = stage().coverLayer()->snapshot();
  for (const Vec2 p : {Vec2{300, 250}, point(5), point(20), point(28)}) {
    const eng::Color4 c = pixelAt(*copy, int(p.x), int(p.y));
    const eng::Color4 h = pixelAt(*hand, int(p.x) + 1, int(p.y) - 117);
    EXPECT_TRUE(near(c, h)) << "at (" << p.x << ", " << p.y << ")";
  }

  // The cream's stamps fall 30 left of and 100 above the finger.
  pickUp(4);
  const Vec2 tray{180.22f, 123.59f}, bend{200, 300}, end{400, 300};
  brushAlong(tray, bend);
  brushAlong(bend, end);
  const eng::PicturePtr after = stage().coverLayer()->snapshot();
  EXPECT_LE(pixelAt(*after, 270, 400).a, 10) << "erased along the stroke";
  EXPECT_LE(pixelAt(*after, 160, 350).a, 10) << "and along the way in";
  EXPECT_EQ(pixelAt(*after, 300, 250).a, 255) << "the hand is still covered away from it";
  EXPECT_EQ(pixelAt(*after, 600, 300).a, 255);
  EXPECT_EQ(pixelAt(*after, 384, 950).a, 0) << "nothing beside the hand";
}

using FootCoverPixels = WithPixels<FootMehndiTest>;

// The foot picture reaches above the screen, so the foot's cover is 1300 high: its copy holds
// the whole foot, lined up with it, up to the hem of her skirt above the screen's top.
TEST_F(FootCoverPixels, TheTallCoverHoldsTheWholeFootLinedUp) {
  ASSERT_NE(window_, nullptr) << "no headless window";
  startStage();
  playUpTo(4);

  // Layer point (x, y) is pixel (x - 75, y - 148) of the foot picture, which stands centred at
  // (385.02, 723.09) and is 620 x 1150; the cover's pixels are layer units from (0, 0).
  const eng::PicturePtr foot = eng::engine().assets().picture("LM_Leg.png");
  ASSERT_NE(foot, nullptr);
  const eng::PicturePtr copy = stage().coverLayer()->snapshot();
  ASSERT_EQ(copy->height(), 1300);
  for (const Vec2 p : {point(0), point(21), point(40), Vec2{228, 1250}, Vec2{532, 1250}}) {
    const eng::Color4 c = pixelAt(*copy, int(p.x), int(p.y));
    EXPECT_EQ(c.a, 255) << "covered at (" << p.x << ", " << p.y << ")";
    EXPECT_TRUE(near(c, pixelAt(*foot, int(p.x) - 75, int(p.y) - 148)))
        << "at (" << p.x << ", " << p.y << ")";
  }
  EXPECT_EQ(pixelAt(*copy, 384, 700).a, 0) << "nothing between the feet";
}

}  // namespace
