// The cover layer's pen, on real pixels: what a stroke erases or paints, at any speed, and
// what a misused pen does.
#include "scenes/kit/cover_layer.h"

#include <gtest/gtest.h>

#include <functional>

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
      stamps += int(pen.strokeTo(stroke, {x, 32}, {0, -10}).size());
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

// A frame's stamps wait to go into the cover together; whoever looks at the cover before or
// as the frame is drawn sees every one of them, in the order they came.
TEST_F(CoverLayers, EveryStampOfAFrameShowsWhereverTheCoverIsSeen) {
  struct Case {
    const char* what;
    std::function<eng::PicturePtr(CoverLayer&)> look;
    eng::Color4 erased;  // what shows through where the stroke went
  };
  const Case cases[] = {
      {"a snapshot before the frame", [](CoverLayer& c) { return c.snapshot(); }, kClear},
      {"the next drawn frame", [this](CoverLayer&) { return frame(); }, {0, 0, 0, 255}},
      {"a snapshot after the next step",
       [](CoverLayer& c) {
         eng::engine().step(1.0 / 60.0);
         return c.snapshot();
       },
       kClear},
  };
  for (const Case& c : cases) {
    scene().removeAllChildren();
    CoverLayer& cover = makeCover();
    coverInRed(cover);
    kit::Stroke stroke;
    stroke.start({10, 10});
    for (const float x : {20.f, 30.f, 40.f, 50.f}) {  // four moves in one frame
      CoverLayer::Pen pen(cover, eng::kBlendEraseByAlpha);
      pen.strokeTo(stroke, {x, 10});
    }
    const auto seen = c.look(cover);
    for (const int x : {12, 25, 35, 48})
      EXPECT_TRUE(near(pixelAt(*seen, x, 10), c.erased)) << c.what << ": erased at x " << x;
    EXPECT_TRUE(near(pixelAt(*seen, 30, 30), kRed)) << c.what << ": off the stroke";
  }
}

// What reaches the cover later in a frame lands over the frame's earlier stamps.
TEST_F(CoverLayers, LaterDrawingInAFrameLandsOverEarlierStamps) {
  CoverLayer& cover = makeCover({0, 0, 255});
  {
    CoverLayer::Pen pen(cover, eng::kBlendNormal);
    pen.stamp({20, 20});
  }
  {
    CoverLayer::Pen pen(cover, eng::kBlendEraseByAlpha);
    pen.stamp({20, 20});
    pen.stamp({40, 40});
  }
  coverInRed(cover);
  {
    CoverLayer::Pen pen(cover, eng::kBlendEraseByAlpha);
    pen.stamp({40, 20});
  }
  const auto shot = cover.snapshot();
  EXPECT_TRUE(near(pixelAt(*shot, 40, 40), kRed)) << "the copy over an earlier erase";
  EXPECT_TRUE(near(pixelAt(*shot, 40, 20), kClear)) << "an erase after the copy";
  EXPECT_TRUE(near(pixelAt(*shot, 20, 40), kRed));
}

TEST_F(CoverLayers, ClearingDropsTheStampsNotYetDrawn) {
  CoverLayer& cover = makeCover({0, 0, 255});
  {
    CoverLayer::Pen pen(cover, eng::kBlendNormal);
    pen.stamp({20, 20});
  }
  cover.clear();
  EXPECT_TRUE(near(frameAt(20, 20), {0, 0, 0, 255})) << "the frame after the clear";
  EXPECT_TRUE(near(pixelAt(*cover.snapshot(), 20, 20), kClear));
  EXPECT_EQ(cover.heldArea().size.width, 0);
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
    EXPECT_TRUE(first.active()) << "the second pen leaves the first one stamping";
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
    EXPECT_TRUE(pen.strokeTo(stroke, {30, 0}).empty());
  }
  EXPECT_TRUE(harness_.log().contains("the cover layer is already being drawn into"));
  EXPECT_TRUE(cover.drawing()) << "the pen does not end what it did not begin";
  cover.end();
}

}  // namespace
