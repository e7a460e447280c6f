/*
 * Draws nodes into off-screen targets and checks the result in three ways: through snapshot(),
 * through the frame the window shows, and through a saved PNG. Most tests use the drawing fixture
 * and so have a window; the last two run on a bare harness without one, where a target still has
 * to keep its size and its begin/end rules. Nodes go in through drawNode(), either on its own or
 * between begin() and end(). Positions inside a target count from its lower left corner, with y
 * up.
 */
#include "engine/render_target.h"

#include <SDL_image.h>

#include <array>

#include "engine/sprite.h"
#include "tests/drawing/screen.h"

namespace {

using namespace eng;
using drawtest::near;
using drawtest::pixelAt;
using drawtest::solid;

class RenderTargets : public drawtest::Screen {};

TEST_F(RenderTargets, EraseBlendsClearWhereStampedAndLeaveTheRest) {
  struct Case {
    const char* what;
    BlendFunc blend;
    uint8_t brushAlpha;
    Color4 stamped;  // straight alpha, where the brush landed
  };
  // Erasing scales what is there by one minus the brush. The white, opaque brush leaves nothing by
  // either rule; alpha 128 leaves 255 - 128 = 127. Colour and alpha shrink together, so the
  // straight-alpha colour stays 200, 40, 40.
  const std::array<Case, 3> cases{{
      {"by alpha", kBlendEraseByAlpha, 255, {0, 0, 0, 0}},
      {"by colour", kBlendEraseByColor, 255, {0, 0, 0, 0}},
      {"by half alpha", kBlendEraseByAlpha, 128, {200, 40, 40, 127}},
  }};
  for (const auto& c : cases) {
    auto target = RenderTarget::create(64, 64);
    target->setPosition({32, 32});
    scene().addChild(target);
    auto cover = Sprite::create(solid({200, 40, 40}, 64, 64), "cover");
    cover->setPosition({32, 32});
    target->drawNode(*cover);

    auto brush = Sprite::create(solid(kWhite, 8, 8, c.brushAlpha), "brush");
    brush->setBlend(c.blend);
    brush->setPosition({16, 16});
    // A begin() without arguments must keep what the target holds: the cover drawn above is what
    // the brush erases from.
    target->begin();
    target->drawNode(*brush);
    target->end();
    target->renderNow();

    const auto shot = target->snapshot();
    EXPECT_TRUE(near(pixelAt(*shot, 16, 16), c.stamped)) << c.what;
    // The 8 × 8 brush centred on (16, 16) reaches from 12 to 20, so (40, 40) lies well outside it.
    EXPECT_TRUE(near(pixelAt(*shot, 40, 40), {200, 40, 40, 255})) << c.what << ": untouched";
    target->removeFromParent();
  }
}

// A picture with a half-transparent middle, so double blending would show.
PicturePtr framedPicture() {
  auto picture = solid({30, 160, 220}, 24, 16, 255);
  SDL_Rect middle{6, 4, 12, 8};
  // SDL_FillRect overwrites pixels without blending, so the middle really ends up with alpha 128
  // instead of a mix with the opaque colour below it. A border 6 wide and 4 high stays opaque.
  SDL_FillRect(picture->surface(), &middle,
               SDL_MapRGBA(picture->surface()->format, 250, 250, 0, 128));
  return picture;
}

// The largest difference in any one colour channel over the whole of a. Alpha is not compared, and
// b must be at least as large as a.
int worstDifference(const Picture& a, const Picture& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Color4 p = pixelAt(a, x, y), q = pixelAt(b, x, y);
      worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  return worst;
}

TEST_F(RenderTargets, ACopyOfASpriteLinesUpWithTheSpriteItCovers) {
  struct Case {
    const char* what;
    float layerScaleY, rotation;
    int tolerance;  // a squeezed target is resampled on screen, which softens edges only
    // How many pixels may differ by more than the tolerance.
    int edgePixels;
  };
  const std::array<Case, 3> cases{{
      {"upright", 1, 0, 1, 0},
      {"turned", 1, 20, 1, 0},
      {"turned in a squeezed layer", 0.8f, 20, 8, 100},
  }};
  for (const auto& c : cases) {
    scene().removeAllChildren();
    auto layer = Node::create();
    layer->setAnchor({0, 0});
    layer->setScaleY(c.layerScaleY);
    scene().addChild(layer);
    Sprite* original = layer->addChild(Sprite::create(framedPicture(), "copied"));
    original->setPosition({30, 36});
    original->setRotation(c.rotation);
    // Centred on (32, 40), the target has its lower left corner at the layer's origin, so a
    // position means the same in both. Its height of 80 becomes 80 × 0.8 = 64 in the squeezed
    // layer, which just fills the window.
    auto target = RenderTarget::create(64, 80);
    target->setPosition({32, 40});
    layer->addChild(target);

    // Taken while the target is still empty, so this frame shows the sprite alone.
    const auto direct = frame();
    target->drawNode(*original);
    // Hidden only once it has been copied. Left visible, it would lie under its copy and the
    // half-transparent middle would be blended twice.
    original->setVisible(false);
    const auto copied = frame();

    int off = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (!near(pixelAt(*direct, x, y), pixelAt(*copied, x, y), c.tolerance)) ++off;
    EXPECT_LE(off, c.edgePixels) << c.what;
    // Only an unsqueezed layer limits the worst pixel; in the squeezed one up to 100 edge pixels
    // may differ by any amount.
    if (c.layerScaleY == 1) {
      EXPECT_LE(worstDifference(*direct, *copied), 1) << c.what;
    }
  }
}

// The screen shows only what the target holds: nothing once cleared, only a copy's box after a
// copy, and still the right pixels there.
TEST_F(RenderTargets, OnlyTheHeldAreaIsDrawn) {
  // The scene keeps the target alive; addChild() hands back a plain pointer to it.
  auto* target = scene().addChild(RenderTarget::create(64, 64));
  target->setPosition({32, 32});
  EXPECT_EQ(target->heldArea(), Rect{});
  auto patch = Sprite::create(solid({0, 0, 250}, 16, 16), "patch");
  patch->setPosition({40, 50});
  target->drawNode(*patch);
  // A 16 × 16 patch centred on (40, 50) starts at (40 - 8, 50 - 8) = (32, 42).
  EXPECT_EQ(target->heldArea(), (Rect{32, 42, 16, 16}));
  EXPECT_TRUE(near(frameAt(40, 50), {0, 0, 250, 255}));
  target->clear();
  EXPECT_EQ(target->heldArea(), Rect{});
  EXPECT_TRUE(near(frameAt(40, 50), {0, 0, 0, 255})) << "a cleared target shows nothing";
  target->clear({255, 255, 255, 255});
  EXPECT_EQ(target->heldArea(), (Rect{0, 0, 64, 64})) << "an opaque clear holds it all";
}

TEST_F(RenderTargets, ClearAndBeginWithClearingResetTheTarget) {
  auto target = RenderTarget::create(16, 16);
  target->clear({0, 0, 255, 255});
  EXPECT_TRUE(near(pixelAt(*target->snapshot(), 4, 4), {0, 0, 255, 255}));
  // Nothing is drawn before end(), so the blue can only vanish through the clear that begin()
  // itself makes.
  target->begin(true, {0, 0, 0, 0});
  target->end();
  EXPECT_TRUE(near(pixelAt(*target->snapshot(), 4, 4), {0, 0, 0, 0}));
}

TEST_F(RenderTargets, TargetsOfOneSizeKeepTheirOwnPixelsWhenAnotherOfThatSizeGoes) {
  // A target let go gives its pixels back; the others of its size must not lose theirs, and
  // new ones must still be drawn into.
  auto kept = RenderTarget::create(16, 16);
  kept->clear({0, 0, 255, 255});
  // This target is a temporary and is gone by the end of the statement, before fresh is created.
  // Its red must show up in neither of the other two.
  RenderTarget::create(16, 16)->clear({255, 0, 0, 255});
  auto fresh = RenderTarget::create(16, 16);
  fresh->clear({0, 255, 0, 255});
  EXPECT_TRUE(near(pixelAt(*kept->snapshot(), 4, 4), {0, 0, 255, 255}));
  EXPECT_TRUE(near(pixelAt(*fresh->snapshot(), 4, 4), {0, 255, 0, 255}));
  // Clearing kept once more, after the other target has gone, shows that it can still be drawn
  // into and not just read.
  kept->clear({255, 255, 255, 255});
  EXPECT_TRUE(near(pixelAt(*kept->snapshot(), 4, 4), {255, 255, 255, 255}));
}

TEST_F(RenderTargets, SavesTheDesignSizedPictureUprightInBothOrientations) {
  for (Size design : {Size{48, 32}, Size{32, 48}}) {
    // The window stays 64 × 64 while the design size changes, so the saved picture can only get
    // its size from the target.
    engine().view().setDesignSize(design);
    auto share = RenderTarget::create(int(design.width), int(design.height));
    share->setPosition({design.width / 2, design.height / 2});
    auto topLeft = Sprite::create(solid({255, 0, 0}, 8, 8), "marker");
    // Anchored by its top left corner, the marker covers the first 8 rows and columns of an
    // upright picture; upside down, it would be in the last rows.
    topLeft->setAnchor({0, 1});
    topLeft->setPosition({0, design.height});
    auto shown = Scene::create();
    shown->addChild(topLeft);
    // This scene is never run by the engine; it reaches the picture only by being drawn into the
    // target.
    share->drawNode(*shown);

    const std::string path = folder() + "/share.png";
    ASSERT_TRUE(share->savePng(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    // Converted so that the bytes read below are in the order r, g, b, a, whatever format the PNG
    // was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, int(design.width));
    EXPECT_EQ(rgba->h, int(design.height));
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);  // the file's first row is the top
    EXPECT_TRUE(near({px[0], px[1], px[2], px[3]}, {255, 0, 0, 255}));
    // Stepped by pitch because a surface's rows may be longer than width × 4 bytes. This is the
    // bottom left pixel, and its fourth byte is alpha.
    const auto* last = px + size_t(rgba->h - 1) * rgba->pitch;
    EXPECT_EQ(last[3], 0) << "transparent where nothing was drawn";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
  }
}

TEST(RenderTargetsWithoutPixels, ExistAsNodesOfTheirSizeAndSaveBlankPictures) {
  // A harness alone, with no window opened.
  testkit::Harness h;
  auto target = RenderTarget::create(40, 30);
  target->begin();
  target->drawNode(*Sprite::create());
  target->end();
  EXPECT_EQ(target->contentSize(), (Size{40, 30}));
  const auto shot = target->snapshot();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 40);
  EXPECT_EQ(shot->height(), 30);
  EXPECT_TRUE(target->savePng(h.storeFolder() + "/blank.png"));
}

TEST(RenderTargetsWithoutPixels, ABeginTwiceOrAnEndWithoutABeginIsLoggedAndIgnored) {
  testkit::Harness h;
  auto target = RenderTarget::create(8, 8);
  target->begin();
  target->begin();
  EXPECT_TRUE(h.log().contains("render target begun twice; the second begin is ignored"));
  // Begins are not counted: since the second was ignored, this end() closes the target, and the
  // next one has nothing left to close.
  target->end();
  EXPECT_FALSE(target->drawing()) << "one end closes the one begin";
  target->end();
  EXPECT_TRUE(h.log().contains("render target ended without a begin; ignored"));
}

}  // namespace
