// The cover layer's pen, on real pixels: what a stroke erases or paints, at any speed, and
// what a misused pen does.
#include "scenes/kit/cover_layer.h"

#include <gtest/gtest.h>

#include "tests/drawing/screen.h"

namespace {

using drawtest::near;
using drawtest::pixelAt;
using drawtest::solid;
using eng::Vec2;
using kit::CoverLayer;

constexpr eng::Color4 kRed{200, 40, 40, 255}, kClear{0, 0, 0, 0};

class CoverLayers : public drawtest::Screen {
 protected:
  // A 64 x 64 cover over the screen, stamped with a 4 x 4 brush of the given colour.
  CoverLayer& makeCover(eng::Color3 brushColour = eng::kWhite) {
    writeAsset("brush.png", *solid(brushColour, 4, 4));
    auto cover = CoverLayer::create({64, 64}, {.picture = "brush.png"});
    cover->setPosition({32, 32});
    return *scene().addChild(std::move(cover));
  }
  // A red square over the whole cover, copied into it.
  void coverInRed(CoverLayer& cover) {
    eng::Sprite* figure =
        scene().addChild(eng::Sprite::create(solid({200, 40, 40}, 64, 64), "figure"));
    figure->setPosition({32, 32});
    cover.capture({figure});
    figure->setVisible(false);
  }
};

TEST_F(CoverLayers, ASlowStrokeErasesTheSamePathAsAFastOne) {
  struct Case {
    const char* what;
    float step;  // units per move
  };
  for (const Case c : {Case{"one fast move", 40}, Case{"sub-unit moves", 0.4f}}) {
    scene().removeAllChildren();
    CoverLayer& cover = makeCover();
    coverInRed(cover);
    ASSERT_TRUE(near(pixelAt(*cover.snapshot(), 30, 30), kRed)) << "the copy";

    kit::Stroke stroke;
    stroke.start({12, 32});
    int stamps = 0;
    for (float x = 12 + c.step; x <= 52 + 1e-3f; x += c.step) {
      CoverLayer::Pen pen(cover, eng::kBlendEraseByAlpha);
      stamps += pen.strokeTo(stroke, {x, 32}, {0, -10});
    }
    EXPECT_EQ(stamps, 40) << c.what;
    EXPECT_EQ(cover.brushBox(), (eng::Rect{50, 20, 4, 4}))
        << c.what << ": the brush rests at the last stamp";
    const auto shot = cover.snapshot();
    for (int x = 14; x <= 50; x += 4)
      EXPECT_TRUE(near(pixelAt(*shot, x, 22), kClear)) << c.what << ": erased at x " << x;
    EXPECT_TRUE(near(pixelAt(*shot, 30, 32), kRed)) << c.what << ": the offset moved the trail";
    EXPECT_TRUE(near(pixelAt(*shot, 6, 22), kRed)) << c.what << ": before the stroke";
  }
}

TEST_F(CoverLayers, ANormalPenAddsPaintWhereItStamps) {
  CoverLayer& cover = makeCover({0, 0, 255});
  {
    CoverLayer::Pen pen(cover, eng::kBlendNormal);
    pen.stamp({20, 20});
  }
  const auto shot = cover.snapshot();
  EXPECT_TRUE(near(pixelAt(*shot, 20, 20), {0, 0, 255, 255}));
  EXPECT_TRUE(near(pixelAt(*shot, 40, 40), kClear));
}

TEST_F(CoverLayers, AMisusedPenIsLoggedAndDrawsNothing) {
  CoverLayer& cover = makeCover();
  coverInRed(cover);
  {
    CoverLayer::Pen first(cover, eng::kBlendEraseByAlpha);
    {
      CoverLayer::Pen second(cover, eng::kBlendEraseByAlpha);
      EXPECT_FALSE(second.active());
      second.stamp({10, 10});
    }
    EXPECT_TRUE(harness_.log().contains("a second pen on the cover layer draws nothing"));
    EXPECT_TRUE(cover.drawing()) << "the second pen leaves the first one's drawing open";
    first.stamp({50, 50});
  }
  EXPECT_FALSE(cover.drawing());
  auto shot = cover.snapshot();
  EXPECT_TRUE(near(pixelAt(*shot, 10, 10), kRed));
  EXPECT_TRUE(near(pixelAt(*shot, 50, 50), kClear));

  cover.begin();  // someone draws into the target by hand
  {
    CoverLayer::Pen pen(cover, eng::kBlendEraseByAlpha);
    EXPECT_FALSE(pen.active());
    kit::Stroke stroke;
    stroke.start({0, 0});
    EXPECT_EQ(pen.strokeTo(stroke, {30, 0}), 0);
  }
  EXPECT_TRUE(harness_.log().contains("the cover layer is already being drawn into"));
  EXPECT_TRUE(cover.drawing()) << "the pen does not end what it did not begin";
  cover.end();
}

}  // namespace
