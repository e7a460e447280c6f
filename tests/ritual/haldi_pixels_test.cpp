// The turmeric on real pixels, drawn by the SDL renderer in a headless window: a stroke shows
// the turmeric only where the leaf went, and the remover clears only its own path.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/engine.h"
#include "engine/render/window.h"
#include "tests/ritual/haldi_fixture.h"

namespace {

using eng::Color4;
using eng::Vec2;

// On the right arm, which the first stroke paints and the first wipe clears; on the left arm,
// which neither reaches.
constexpr Vec2 kRightArm{527, 531}, kRightHand{543, 422}, kLeftArm{263, 415}, kLeftLeg{367, 300};

// The same colour, give or take a little rounding.
testing::AssertionResult near(Color4 a, Color4 b) {
  auto close = [](uint8_t u, uint8_t v) { return std::abs(int(u) - int(v)) <= 6; };
  auto result = close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) ? testing::AssertionSuccess()
                                                                      : testing::AssertionFailure();
  return result << "(" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ") against ("
                << int(b.r) << ", " << int(b.g) << ", " << int(b.b) << ")";
}

class TurmericPixels : public TurmericTest {
 protected:
  void SetUp() override {
    TurmericTest::SetUp();
    window_ = eng::GameWindow::open(768, 1024, true);
  }
  // What the player sees at a point of the layer.
  Color4 seen(const Haldi& app, Vec2 p) {
    eng::engine().drawFrame();
    const eng::PicturePtr frame = eng::engine().renderer().readScreen();
    const Vec2 v = testkit::Harness::toView(app, p);
    const SDL_Surface* s = frame->surface();
    const auto* px =
        static_cast<const uint8_t*>(s->pixels) + size_t(v.y) * s->pitch + size_t(v.x) * 4;
    return {px[0], px[1], px[2], px[3]};
  }
  std::unique_ptr<eng::GameWindow> window_;
};

TEST_F(TurmericPixels, AStrokePaintsOnlyWhereItWentAndTheRemoverClearsOnlyItsPath) {
  ASSERT_NE(window_, nullptr) << "no headless window";
  if (!window_->drawsBlendFactors()) GTEST_SKIP() << "this renderer cannot draw erasing blends";
  Haldi& app = startApplication();
  const Color4 bare = seen(app, kRightArm), bareLeft = seen(app, kLeftArm);

  // A stroke over the face and the right arm, finger still down.
  paint(app, kFaceAndRightArm, /*lift=*/false);
  const Color4 painted = seen(app, kRightArm);
  EXPECT_FALSE(near(painted, bare)) << "where the leaf went";
  EXPECT_TRUE(near(seen(app, kLeftArm), bareLeft)) << "nothing where it did not";

  // Lifted early: the half-painted picture stays until the leaf is lifted again.
  h.touchAt(app, eng::TouchPhase::Ended, app.lastTouchPoint());
  EXPECT_TRUE(near(seen(app, kRightArm), painted));
  h.touchAt(app, eng::TouchPhase::Began, app.leafInBowl()->position());
  EXPECT_TRUE(near(seen(app, kRightArm), bare)) << "clean again under the new copy";
  h.touchAt(app, eng::TouchPhase::Ended, app.leafInBowl()->position());

  paintAll(app);
  const Color4 coatedLeft = seen(app, kLeftArm);
  EXPECT_TRUE(near(seen(app, kRightArm), painted)) << "the whole coat shows";
  EXPECT_FALSE(near(coatedLeft, bareLeft));

  // The wipe over the right arm only.
  wipe(app, {672, 223}, {kRightArm, kRightHand});
  EXPECT_TRUE(near(seen(app, kRightArm), bare)) << "cleared along the remover's path";
  EXPECT_TRUE(near(seen(app, kLeftArm), coatedLeft)) << "and nowhere else";
  EXPECT_FALSE(near(seen(app, kLeftLeg), bare)) << "the legs keep their coat";
}

}  // namespace
