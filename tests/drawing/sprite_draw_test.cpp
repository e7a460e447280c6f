#include <SDL_image.h>

#include <array>
#include <cmath>

#include "engine/sprite.h"
#include "tests/drawing/screen.h"

namespace {

using namespace eng;
using drawtest::near;
using drawtest::pixelAt;
using drawtest::solid;

class SpriteDrawing : public drawtest::Screen {
 protected:
  Sprite* add(Node& parent, PicturePtr p, Vec2 at, int z = 0) {
    auto s = Sprite::create(std::move(p), "test");
    s->setPosition(at);
    return parent.addChild(s, z);
  }
};

struct LookCase {
  const char* what;
  Color3 picture;
  uint8_t pictureAlpha;
  Color3 tint;
  uint8_t opacity;
  Color4 expected;  // over the black screen
};

TEST_F(SpriteDrawing, OpacityTintAndPictureAlphaMixWithTheScreen) {
  const std::array<LookCase, 4> cases{{
      {"opaque", {200, 100, 50}, 255, kWhite, 255, {200, 100, 50, 255}},
      {"half opacity", {200, 100, 50}, 255, kWhite, 128, {100, 50, 25, 255}},
      {"green tint of white", kWhite, 255, {0, 255, 0}, 255, {0, 255, 0, 255}},
      {"half-transparent picture, half opacity",
       {255, 255, 255},
       128,
       kWhite,
       128,
       {64, 64, 64, 255}},
  }};
  for (const auto& c : cases) {
    scene().removeAllChildren();
    Sprite* s = add(scene(), solid(c.picture, 16, 16, c.pictureAlpha), {32, 32});
    s->setColor(c.tint);
    s->setOpacity(c.opacity);
    EXPECT_TRUE(near(frameAt(32, 32), c.expected)) << c.what;
    EXPECT_TRUE(near(frameAt(5, 5), {0, 0, 0, 255})) << c.what << ": outside the sprite";
  }
}

TEST_F(SpriteDrawing, ATallTranslucentPictureShowsEveryRowPremultipliedOnce) {
  // Uploaded a band of rows at a time: the rows on either side of a band's edge must match
  // the picture, each premultiplied once.
  constexpr int kTall = 200, kTopRows = 64;
  SDL_Surface* tall = SDL_CreateRGBSurfaceWithFormat(0, 64, kTall, 32, SDL_PIXELFORMAT_RGBA32);
  const SDL_Rect top{0, 0, 64, kTopRows}, rest{0, kTopRows, 64, kTall - kTopRows};
  SDL_FillRect(tall, &top, SDL_MapRGBA(tall->format, 255, 0, 0, 128));
  SDL_FillRect(tall, &rest, SDL_MapRGBA(tall->format, 0, 0, 255, 128));
  // Its top edge at y 96, so its row 64 is the screen's y 32.
  add(scene(), std::make_shared<Picture>(tall), {32, 96 - kTall / 2.0f});
  EXPECT_TRUE(near(frameAt(10, 36), {128, 0, 0, 255})) << "just above row 64";
  EXPECT_TRUE(near(frameAt(10, 28), {0, 0, 128, 255})) << "just below row 64";
  EXPECT_TRUE(near(frameAt(50, 2), {0, 0, 128, 255})) << "far below";
}

TEST_F(SpriteDrawing, ZOrderDecidesOverlapsAndNegativeChildrenGoBehindTheirParent) {
  Sprite* parent = add(scene(), solid({255, 0, 0}, 20, 20), {20, 32});
  add(*parent, solid({0, 0, 255}, 20, 20), {20, 10}, -1);  // overlaps the parent's right half
  add(*parent, solid({0, 255, 0}, 10, 10), {0, 10}, 1);    // on the parent's left edge
  add(scene(), solid({255, 255, 0}, 10, 10), {50, 50}, 0);
  add(scene(), solid({0, 255, 255}, 10, 10), {52, 52}, 0);  // same z, later: on top

  EXPECT_TRUE(near(frameAt(25, 32), {255, 0, 0, 255})) << "parent over its negative child";
  EXPECT_TRUE(near(frameAt(36, 32), {0, 0, 255, 255})) << "negative child beside the parent";
  EXPECT_TRUE(near(frameAt(11, 32), {0, 255, 0, 255})) << "positive child over the parent";
  EXPECT_TRUE(near(frameAt(51, 51), {0, 255, 255, 255})) << "ties in arrival order";
  EXPECT_TRUE(near(frameAt(46, 46), {255, 255, 0, 255}));
}

TEST_F(SpriteDrawing, ARotatedChildOfASqueezedParentIsDrawnSkewed) {
  auto squeezed = Node::create();
  squeezed->setAnchor({0, 0});
  squeezed->setScaleY(0.8f);
  scene().addChild(squeezed);
  Sprite* child = add(*squeezed, solid(kWhite, 20, 20), {32, 40});
  child->setRotation(30);

  // The square's corners turned 30° clockwise about its centre, then squeezed to 0.8 in y.
  const float c = std::cos(30 * 3.14159265f / 180), s = std::sin(30 * 3.14159265f / 180);
  const std::array<Vec2, 4> corners{{{10, 10}, {-10, 10}, {-10, -10}, {10, -10}}};
  const auto shot = frame();
  for (Vec2 k : corners) {
    const Vec2 turned{k.x * c + k.y * s, (-k.x * s + k.y * c) * 0.8f};
    auto sample = [&](float f) {
      return drawtest::pixelAt(*shot, int(std::floor(32 + turned.x * f)),
                               int(std::floor(32 + turned.y * f)));
    };
    EXPECT_TRUE(near(sample(0.8f), {255, 255, 255, 255})) << "inside " << k.x << "," << k.y;
    EXPECT_TRUE(near(sample(1.25f), {0, 0, 0, 255})) << "outside " << k.x << "," << k.y;
  }
  // An axis-aligned 20 × 16 copy would cover its own corners; the skewed one does not.
  EXPECT_TRUE(near(drawtest::pixelAt(*shot, 40, 38), {0, 0, 0, 255}));
}

TEST_F(SpriteDrawing, AnchorAndFlipPlaceThePicture) {
  // Left half red, right half blue.
  auto p = solid({255, 0, 0}, 20, 10);
  SDL_Rect right{10, 0, 10, 10};
  SDL_FillRect(p->surface(), &right, SDL_MapRGBA(p->surface()->format, 0, 0, 255, 255));
  Sprite* s = add(scene(), p, {10, 10});
  s->setAnchor({0, 0});
  EXPECT_TRUE(near(frameAt(12, 12), {255, 0, 0, 255}));
  EXPECT_TRUE(near(frameAt(27, 12), {0, 0, 255, 255}));
  s->setFlipX(true);
  EXPECT_TRUE(near(frameAt(12, 12), {0, 0, 255, 255}));
  EXPECT_TRUE(near(frameAt(27, 12), {255, 0, 0, 255}));
}

// Only a picture's part that is not fully transparent is drawn; a flip must still mirror it
// within the whole picture, not within that part.
TEST_F(SpriteDrawing, AFlipMirrorsAPictureWithATransparentMarginWithinItsWholeSize) {
  // 20 × 10, opaque red in its top-left 5 × 4 corner only.
  auto p = solid({0, 0, 0}, 20, 10, 0);
  SDL_Rect corner{0, 0, 5, 4};
  SDL_FillRect(p->surface(), &corner, SDL_MapRGBA(p->surface()->format, 255, 0, 0, 255));
  struct Case {
    const char* what;
    bool flipX, flipY;
    int x, y;  // where the red corner lands on the screen, design units (y up)
  };
  for (const Case c :
       {Case{"upright", false, false, 12, 17}, Case{"flipped x", true, false, 27, 17},
        Case{"flipped y", false, true, 12, 11}, Case{"flipped both", true, true, 27, 11}}) {
    scene().removeAllChildren();
    Sprite* s = add(scene(), p, {10, 10});
    s->setAnchor({0, 0});
    s->setFlipX(c.flipX);
    s->setFlipY(c.flipY);
    const PicturePtr shot = frame();
    EXPECT_TRUE(near(pixelAt(*shot, c.x, c.y), {255, 0, 0, 255})) << c.what;
    EXPECT_TRUE(near(pixelAt(*shot, 39 - c.x, 29 - c.y), {0, 0, 0, 255})) << c.what;
  }
}

TEST_F(SpriteDrawing, AMissingPictureDrawsAMarkedPlaceholderAndIsListedOnce) {
  auto a = Sprite::create("not-there.png");
  auto b = Sprite::create("not-there.png");
  a->setPosition({32, 32});
  scene().addChild(a);
  scene().addChild(b);
  // A 100 x 100 chequer of 16-pixel magenta and black cells, centred on the window.
  EXPECT_TRUE(near(frameAt(32, 32), {255, 0, 255, 255})) << "its middle cell";
  EXPECT_TRUE(near(frameAt(22, 32), {0, 0, 0, 255})) << "the cell to the left";
  EXPECT_EQ(engine().assets().missing().size(), 1u);
}

TEST_F(SpriteDrawing, ScreenshotIsAPngAtWindowSize) {
  add(scene(), solid({10, 200, 30}, 64, 64), {32, 32});
  const std::string path = folder() + "/shot.png";
  ASSERT_TRUE(window_->saveScreenshot(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 64);
  EXPECT_EQ(png->h, 64);
  SDL_FreeSurface(png);
}

}  // namespace

namespace {

TEST_F(SpriteDrawing, AFadeDarkensTheOutgoingSceneAndBrightensTheIncomingOne) {
  add(scene(), solid({200, 0, 0}, 64, 64), {32, 32});
  auto next = Scene::create();
  add(*next, solid({0, 0, 200}, 64, 64), {32, 32});
  engine().replaceScene(next, 1.0f);
  harness_.wait(0.25f);
  EXPECT_TRUE(near(frameAt(32, 32), {100, 0, 0, 255}, 4)) << "outgoing, half dark";
  harness_.wait(0.5f);
  EXPECT_TRUE(near(frameAt(32, 32), {0, 0, 100, 255}, 4)) << "incoming, half dark";
  harness_.wait(0.3f);
  EXPECT_TRUE(near(frameAt(32, 32), {0, 0, 200, 255}));
}

// Full screen on a screen of another shape: the game draws into an area of the window that
// keeps the design's shape, and whatever hangs over the design's edges stays out of the bars.
class ScreenArea : public drawtest::Screen {
 protected:
  ScreenArea() : Screen(200, 100) {}
};

TEST_F(ScreenArea, TheGameFillsItsAreaAndTheBarsBesideItStayBlack) {
  engine().view().setDesignSize({25, 50});
  engine().setWindowSize({50, 100});
  window_->setScreenArea(SDL_Rect{75, 0, 50, 100});
  // Twice as wide as the design, so half of it hangs over the design's two sides.
  auto wide = Sprite::create(solid({255, 255, 255}, 50, 50), "wide");
  wide->setPosition({12.5f, 25});
  scene().addChild(wide);

  const PicturePtr shot = frame();
  ASSERT_EQ(shot->width(), 200);
  for (int x : {0, 70, 130, 199}) EXPECT_TRUE(near(pixelAt(*shot, x, 50), {0, 0, 0, 255})) << x;
  for (int x : {76, 100, 123}) {
    EXPECT_TRUE(near(pixelAt(*shot, x, 2), {255, 255, 255, 255})) << x;
    EXPECT_TRUE(near(pixelAt(*shot, x, 97), {255, 255, 255, 255})) << x;
  }
}

// A picture shown smaller than itself and held still is copied from a resample from its second
// frame on; what the screen shows must not change: colours, flips, tint, opacity, the
// transparent margin and the parts beyond the screen's edge.
TEST_F(SpriteDrawing, AScaledPictureHeldStillLooksTheSameOnEveryFrame) {
  // Four quadrants of colour inside a transparent margin, so a flip or a shift shows.
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(pixels, nullptr, 0);
  const std::array<std::pair<SDL_Rect, Color3>, 4> quadrants{{
      {{4, 4, 16, 16}, {250, 0, 0}},
      {{20, 4, 16, 16}, {0, 250, 0}},
      {{4, 20, 16, 16}, {0, 0, 250}},
      {{20, 20, 16, 16}, {250, 250, 0}},
  }};
  for (const auto& [area, c] : quadrants)
    SDL_FillRect(pixels, &area, SDL_MapRGBA(pixels->format, c.r, c.g, c.b, 200));
  auto picture = std::make_shared<Picture>(pixels);

  struct Case {
    const char* what;
    Vec2 at;
    bool flipX;
    uint8_t opacity;
  };
  for (const Case c : {Case{"whole, squeezed", {32, 32}, false, 255},
                       Case{"flipped, half opacity", {32, 32}, true, 128},
                       Case{"over the left edge", {6, 32}, false, 255}}) {
    scene().removeAllChildren();
    Sprite* s = add(scene(), picture, c.at);
    s->setScaleY(0.5f);
    s->setFlipX(c.flipX);
    s->setOpacity(c.opacity);
    s->setColor({255, 200, 255});
    const PicturePtr direct = frame();
    frame();
    const PicturePtr steady = frame();
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_TRUE(near(pixelAt(*steady, x, y), pixelAt(*direct, x, y), 3))
            << c.what << " at " << x << ", " << y;
  }
}

}  // namespace
