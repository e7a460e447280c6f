/*
 * Draws labels and progress sprites in a small headless window and judges them by the pixels read
 * back. The fixtures add a node to the running scene and then take a frame, so a picture shows the
 * node as it was at that call and later changes need another frame. Labels are measured by the
 * extent of their ink or the softness of their edges, progress by sampled points on either side of
 * the expected boundary. The font tests draw nothing and ask the label and the asset list instead.
 */
#include <array>
#include <fstream>

#include "engine/label.h"
#include "engine/progress.h"
#include "engine/sources/folder_source.h"
#include "tests/drawing/screen.h"

namespace {

using namespace eng;
using drawtest::near;
using drawtest::pixelAt;
using drawtest::solid;

// The lit pixels' extent in a frame, in design units (y up).
struct Ink {
  // The box starts inside out, so the first lit pixel sets all four sides. With no lit pixel maxX
  // stays -1, which is what any() tests.
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
  bool any() const { return maxX >= 0; }
};
// Only red is compared, which is enough for light text on a black screen. w and h must not exceed
// the picture, since pixelAt checks no bounds.
Ink inkOf(const Picture& p, int w, int h) {
  Ink ink;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (pixelAt(p, x, y).r > 100) {
        ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
      }
  return ink;
}

class Labels : public drawtest::Screen {
 protected:
  Labels() : Screen(200, 120) {}
  Label* boxed(const std::string& text, HAlign h, VAlign v) {
    auto l = Label::withSystemFont(text, "Arial", 16);
    l->setAlignment(h, v);
    l->setTextBox({100, 80});
    l->setAnchor({0, 0});
    l->setPosition({50, 20});  // the box spans x 50–150, y 20–100
    return scene().addChild(l);
  }
};

TEST_F(Labels, AlignInsideTheirTextBox) {
  struct Case {
    HAlign h;
    VAlign v;
    bool nearLeft, nearRight, nearTop, nearBottom;
  };
  const std::array<Case, 3> cases{{
      {HAlign::Left, VAlign::Top, true, false, true, false},
      {HAlign::Right, VAlign::Bottom, false, true, false, true},
      {HAlign::Center, VAlign::Center, false, false, false, false},
  }};
  for (const auto& c : cases) {
    // The previous case's label must go, or its ink would widen the box measured for this one.
    scene().removeAllChildren();
    boxed("Hi", c.h, c.v);
    const Ink ink = inkOf(*frame(), 200, 120);
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.minX, 50);
    EXPECT_LE(ink.maxX, 150);
    // Near means within 10 units of a side edge or 12 of the top or bottom: 50 + 10 = 60, 150 - 10
    // = 140, 100 - 12 = 88, 20 + 12 = 32. The centred text must miss all four limits.
    EXPECT_EQ(ink.minX < 60, c.nearLeft);
    EXPECT_EQ(ink.maxX > 140, c.nearRight);
    EXPECT_EQ(ink.maxY > 88, c.nearTop);
    EXPECT_EQ(ink.minY < 32, c.nearBottom);
    if (!c.nearLeft && !c.nearRight) {
      EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 100, 4);
    }
  }
}

TEST_F(Labels, WrapLongLinesAtTheBoxWidthAndKeepUtf8) {
  // The space after \xA6 ends the escape; a hex digit right there, like the "a" of "at", would be
  // read as part of it.
  Label* l = boxed("Nothing special\xE2\x80\xA6 at all, really", HAlign::Left, VAlign::Top);
  EXPECT_EQ(l->contentSize(), (Size{100, 80}));
  const Ink wrapped = inkOf(*frame(), 200, 120);
  // An empty box turns wrapping off, so the same label gives the height of a single line to
  // compare with.
  l->setTextBox({});
  l->setPosition({0, 20});
  const Ink oneLine = inkOf(*frame(), 200, 120);
  EXPECT_GT(l->contentSize().width, 100) << "unwrapped, the text is wider than the box";
  EXPECT_GT(wrapped.maxY - wrapped.minY, 1.5 * (oneLine.maxY - oneLine.minY));
  EXPECT_LE(wrapped.maxX, 150);
}

TEST_F(Labels, SystemAndFileFontsResolveAndAMissingFileIsReported) {
  auto system = Label::withSystemFont("a", "Arial", 20);
  EXPECT_EQ(system->font().name, "arial.ttf");
  auto file = Label::withFontFile("a", "nowhere.ttf", 20);
  EXPECT_TRUE(file->font()) << "falls back to a font that draws";
  EXPECT_EQ(engine().assets().missing(), std::vector<std::string>{"nowhere.ttf"});
}

// A font cut short opens as a font and then draws nothing: it is told at opening too.
TEST_F(Labels, AFontFileThatIsNoFontIsReportedAndTheTextStillDraws) {
  std::string why;
  // The real font has to be read before the folder is prepended, because that folder holds a false
  // arial.ttf.
  const std::string whole = engine().assets().read("arial.ttf", 1 << 22, why).value_or("");
  // The cut keeps 40 << 10 = 40960 bytes, so a font no longer than that would not be cut at all.
  ASSERT_GT(whole.size(), 40u << 10) << why;
  std::ofstream(folder() + "/cut.ttf", std::ios::binary) << whole.substr(0, 40 << 10);
  std::ofstream(folder() + "/arial.ttf") << "not a font";
  // The temporary stream closes at the end of the statement, leaving a file of zero bytes.
  std::ofstream(folder() + "/empty.ttf");
  const auto broken = std::make_shared<eng::FolderSource>(folder());
  engine().assets().prependSource(broken);
  for (const auto& label :
       {Label::withSystemFont("a", "Arial", 20), Label::withFontFile("a", "empty.ttf", 20),
        Label::withFontFile("Hello", "cut.ttf", 20)}) {
    EXPECT_GT(label->contentSize().width, 0) << label->font().name;
    EXPECT_NE(label->font().source, broken) << label->font().name;
  }
  // The names stand in the order the labels were created, which the braced list above fixes from
  // left to right.
  EXPECT_EQ(engine().assets().missing(),
            (std::vector<std::string>{"arial.ttf", "empty.ttf", "cut.ttf"}));
}

class Progresses : public drawtest::Screen {
 protected:
  Progress* show(ProgressType type, float percent) {
    // The file must exist and its folder be registered before create() looks the name up.
    writeAsset("fill.png", *solid({255, 255, 255}, 40, 40));
    auto p = Progress::create("fill.png", type);
    p->setPosition({32, 32});  // covers 12–52 both ways
    p->setPercentage(percent);
    return scene().addChild(p);
  }
  // Reads the stored shot, so a test must assign shot_ = frame() first.
  bool lit(int x, int y) { return pixelAt(*shot_, x, y).r > 128; }
  PicturePtr shot_;
};

TEST_F(Progresses, ABarFromTheLeftEdgeShowsItsLeftPart) {
  Progress* bar = show(ProgressType::Bar, 50);
  bar->setMidpoint({0, 1});
  bar->setBarChangeRate({1, 0});
  shot_ = frame();
  // Half of 12–52 ends at x 32: 14 and 30 are lit, 34 and 50 are not. The differing heights show
  // that the whole height is filled.
  EXPECT_TRUE(lit(14, 14) && lit(30, 50));
  EXPECT_FALSE(lit(34, 14) || lit(50, 50));
}

TEST_F(Progresses, ARadialQuarterCoversTheUpperRightQuadrantOnly) {
  show(ProgressType::Radial, 25);
  shot_ = frame();
  EXPECT_TRUE(lit(40, 48) && lit(48, 40) && lit(34, 34));
  // Around the centre (32, 32) these points lie upper left, lower left and lower right.
  EXPECT_FALSE(lit(24, 48) || lit(24, 16) || lit(40, 16));
}

TEST_F(Progresses, TheFillActionRunsFromTheCurrentPercentage) {
  Progress* bar = show(ProgressType::Bar, 20);
  bar->run(act::progressTo(1.0f, 100));
  harness_.wait(0.5f);
  // Halfway from 20 to 100 is 20 + 80 × 0.5 = 60. The next wait overshoots the end at 1.1 s, and
  // the value must stop at 100.
  EXPECT_NEAR(bar->percentage(), 60, 2);
  harness_.wait(0.6f);
  EXPECT_FLOAT_EQ(bar->percentage(), 100);
  bar->run(act::progressFromTo(1.0f, 0, 50));
  harness_.wait(1.0f);
  EXPECT_FLOAT_EQ(bar->percentage(), 50);
}

// How many pixels, on average, an edge of the text takes to go from background to full ink
// along the rows: about one for glyphs rasterised at the screen's own pixels, two or more for
// glyphs stretched up from fewer pixels.
double meanEdgeWidth(const eng::Picture& p) {
  int ramps = 0, edges = 0;
  for (int y = 0; y < p.height(); ++y) {
    int run = 0;
    for (int x = 0; x < p.width(); ++x) {
      const int v = pixelAt(p, x, y).r;
      // A ramp is a run of in-between values: 0, 120, 255, 255, 60, 0 holds two ramps of one pixel
      // each, mean 1. A jump straight from 0 to 255 counts as no edge, and a run still open at the
      // row's end is dropped.
      if (v > 25 && v < 230) {
        ++run;
        continue;
      }
      if (run > 0) ++edges, ramps += run;
      run = 0;
    }
  }
  return edges ? double(ramps) / edges : 0;
}

class SharpLabels : public drawtest::Screen {
 protected:
  // A window of 200 × 120 pixels over a design of 100 × 60 units: two pixels a unit.
  SharpLabels() : Screen(200, 120) { engine().view().setDesignSize({100, 60}); }
  // Upright stems meet the pixel rows squarely; slanted or round strokes would give wider ramps
  // even when sharp.
  Label* letters() {
    auto l = Label::withSystemFont("HIH", "Arial", 30);
    l->setPosition({50, 30});
    return scene().addChild(l);
  }
};

TEST_F(SharpLabels, AtTwiceTheDesignSizeGlyphEdgesStayAboutOnePixelWide) {
  Label* l = letters();
  const Size measured = l->contentSize();
  EXPECT_LT(meanEdgeWidth(*frame()), 2.5) << "stretched from one pixel a unit, edges take 4";

  // The window grows to four pixels a unit: the glyphs are rasterised again.
  SDL_SetWindowSize(window_->sdl(), 400, 240);
  // The engine is told the new size separately from SDL; 400 / 100 gives the four pixels a unit.
  engine().setWindowSize({400, 240});
  const PicturePtr larger = frame();
  ASSERT_EQ(larger->width(), 400);
  EXPECT_LT(meanEdgeWidth(*larger), 2.5);
  EXPECT_EQ(l->contentSize(), measured) << "the label's size does not depend on the window";
}

}  // namespace
