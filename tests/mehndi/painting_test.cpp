// The brushes, the marks the cream, cone and dryer leave, and the design strip.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "scenes/mehndi/mehndi_tools.h"
#include "tests/mehndi/mehndi_fixture.h"

namespace {

using eng::Vec2;
using mehndi::Paint;

// Records where the erasing stamps fall while a canvas is the target, and draws nothing.
class StampRecorder final : public eng::Renderer {
 public:
  // The middle of every stamp, in the target's pixels (origin top-left, y down).
  std::vector<Vec2> stamps;
  int strokeDraws = 0, flushes = 0;

  void drawTriangles(const eng::TextureRef&, std::span<const eng::Vertex> v,
                     eng::BlendFunc blend) override {
    if (targets_.empty() || blend != eng::kBlendEraseByAlpha) return;
    ++strokeDraws;
    for (size_t quad = 0; quad + 6 <= v.size(); quad += 6)  // opposite corners of each quad
      stamps.push_back(targets_.back().apply((v[quad].position + v[quad + 2].position) * 0.5f));
  }
  std::unique_ptr<eng::Canvas> createCanvas(int w, int h) override {
    return std::make_unique<Blank>(w, h, id());
  }
  void pushTarget(eng::Canvas&, const eng::Affine& toPixels) override {
    targets_.push_back(toPixels);
  }
  void popTarget() override { targets_.pop_back(); }
  void clear(eng::Canvas&, eng::Color4) override {}
  eng::PicturePtr read(eng::Canvas& c) override { return eng::blankPicture(c.width(), c.height()); }
  eng::PicturePtr readScreen() override { return eng::blankPicture(1, 1); }
  void flush() override { ++flushes; }

 private:
  struct Blank final : eng::Canvas {
    Blank(int w, int h, uint64_t owner) : w_(w), h_(h), owner_(owner) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    uint64_t rendererId() const override { return owner_; }
    int w_, h_;
    uint64_t owner_;
  };
  std::vector<eng::Affine> targets_;
};

class BrushTest : public HandMehndiTest {
 protected:
  void SetUp() override {
    HandMehndiTest::SetUp();
    auto recorder = std::make_unique<StampRecorder>();
    recorder_ = recorder.get();
    eng::engine().setRenderer(std::move(recorder));
  }
  // The last stamp in the layer's coordinates, where the cover lies.
  Vec2 lastStamp() const {
    const eng::RenderTarget& cover = *stage().coverLayer();
    const Vec2 pixel = recorder_->stamps.back();
    return cover.nodeToParent().apply(Vec2{pixel.x, cover.contentSize().height - pixel.y});
  }
  // A finger moving in steps of `step` units along x, `units` far in all.
  void slide(Vec2 from, float units, float step) {
    for (int i = 1; i <= int(units / step); ++i) moveInLayer(from + Vec2{step * float(i), 0});
  }
  StampRecorder* recorder_ = nullptr;
};

// The cream lays one stamp per unit the finger travels, whether the way is one fast move or
// many moves of a unit or less.
TEST_F(BrushTest, AStrokeStampsOncePerUnitOfTravelAtAnySpeed) {
  startStage();
  playUpTo(4);
  struct Case {
    const char* what;
    float step;
  };
  for (const Case c : {Case{"one fast move", 20}, Case{"unit moves", 1}, Case{"half units", 0.5f},
                       Case{"quarter units", 0.25f}}) {
    pickUp(4);
    const Vec2 start{300, 300};
    moveInLayer(start);
    recorder_->stamps.clear();
    slide(start, 20, c.step);
    EXPECT_NEAR(double(recorder_->stamps.size()), 20, 1) << c.what;
    lift();
    h.wait(0.25f);  // the cream flies home
  }
}

// A finger's frame may bring many moves; their stamps all go into the cover in one draw, and
// nothing makes the renderer stop to carry them out.
TEST_F(BrushTest, AFrameOfManyMovesStampsInOneDrawWithoutFlushing) {
  startStage();
  playUpTo(4);
  pickUp(4);
  moveInLayer({300, 300});
  recorder_->stamps.clear();
  recorder_->strokeDraws = recorder_->flushes = 0;
  for (int i = 1; i <= 8; ++i) h.touchAt(stage(), eng::TouchPhase::Moved, {300 + 5.0f * i, 300});
  h.frames(1);
  EXPECT_NEAR(double(recorder_->stamps.size()), 40, 1);
  EXPECT_EQ(recorder_->strokeDraws, 1);
  EXPECT_EQ(recorder_->flushes, 0);
}

class HeldBrush : public BrushTest, public testing::WithParamInterface<int> {};

// The cream and the cone keep their place from the finger in the layer, and their stamps keep
// theirs from the tool, fast or slow, high or low on the screen.
TEST_P(HeldBrush, KeepsItsOffsetFromTheFingerAndItsStampsAtItsTip) {
  const int tool = GetParam();
  startStage();
  playUpTo(tool);
  pickUp(tool);
  moveInLayer({200, 300});
  const Vec2 fromFinger = stage().holder()->position() - stage().lastTouchPoint();
  const Vec2 stampFromTool = lastStamp() - stage().holder()->position();
  auto expectSamePlaces = [&](const char* after) {
    EXPECT_LT((stage().holder()->position() - stage().lastTouchPoint()).distance(fromFinger), 1e-3)
        << after;
    EXPECT_LT((lastStamp() - stage().holder()->position()).distance(stampFromTool), 1) << after;
  };
  slide({200, 300}, 40, 1);
  expectSamePlaces("forty unit moves");
  moveInLayer({300, 800});
  expectSamePlaces("a fast move up the screen");
  slide({300, 800}, 10, 0.5f);
  expectSamePlaces("half-unit moves high up");
}

INSTANTIATE_TEST_SUITE_P(CreamAndCone, HeldBrush, testing::Values(4, 7),
                         [](const auto& info) { return info.param == 4 ? "Cream" : "Cone"; });

// The cone counts where its tip draws. A player who lays the tip on each point of the design
// sees every one counted; one fast move counts the points it passed over on the way, not just
// where it ended.
TEST_P(EveryLimb, TheConeCountsThePointsUnderItsTip) {
  startStage();
  playUpTo(7);
  const Vec2 tipFromFinger = mehndi::toolLook(7).stampFromFinger;
  pickUp(7);
  for (int i = 0; i < pointCount() && stage().holding(); ++i) {
    moveInLayer(point(i) - tipFromFinger);
    EXPECT_EQ(stage().paintMarks().mark(i), Paint::Drawn) << "point " << i << " under the tip";
  }
  EXPECT_FALSE(stage().holding()) << "the whole design traced, yet the cone is not done";
  lift();
  settle();
  playUpTo(10);
  tapThumbnail(2);  // a second design: every mark back to creamed
  settle();
  ASSERT_EQ(stage().paintMarks().count(Paint::Creamed), pointCount());
  // The longest way between two points, taken in one move.
  int from = 0, to = 0;
  for (int i = 0; i < pointCount(); ++i)
    for (int j = 0; j < pointCount(); ++j)
      if (point(i).distance(point(j)) > point(from).distance(point(to))) from = i, to = j;
  pickUp(7);
  moveInLayer(point(from) - tipFromFinger);
  ASSERT_TRUE(stage().holding()) << "the way to the first point finished the cone";
  moveInLayer(point(to) - tipFromFinger);
  const Vec2 way = point(to) - point(from);
  int passed = 0;
  for (int i = 0; i < pointCount(); ++i) {
    const Vec2 p = point(i) - point(from);
    const float along = (p.x * way.x + p.y * way.y) / (way.x * way.x + way.y * way.y);
    const float aside = std::abs(p.x * way.y - p.y * way.x) / way.length();
    if (along <= 0.1f || along >= 0.9f || aside > 15) continue;
    ++passed;
    EXPECT_EQ(stage().paintMarks().mark(i), Paint::Drawn) << "point " << i << " passed over";
  }
  EXPECT_GT(passed, 0) << "the move passes over no point between its ends";
}

TEST_P(EveryLimb, TheConeCountsWhatAChoiceResetAndTheDryerOnlyWhatTheConeDrew) {
  startStage();
  playUpTo(4);
  pickUp(4);
  workOnAll();
  ASSERT_FALSE(stage().holding());
  int neverCreamed = -1;
  for (int i = 0; i < pointCount(); ++i)
    if (stage().paintMarks().mark(i) == Paint::Bare) neverCreamed = i;
  ASSERT_GE(neverCreamed, 0) << "the cream stops short of every point";
  lift();
  settle();

  playUpTo(7);  // the second shower and towel, then the design
  EXPECT_EQ(stage().paintMarks().count(Paint::Creamed), pointCount());
  pickUp(7);
  workOn(neverCreamed);
  EXPECT_EQ(stage().paintMarks().mark(neverCreamed), Paint::Drawn);
  workOnAll();
  ASSERT_FALSE(stage().holding());
  const int coned = stage().toolCounter(7);
  lift();
  settle();
  finishTool(8);

  std::vector<Paint> before;
  for (int i = 0; i < pointCount(); ++i) before.push_back(stage().paintMarks().mark(i));
  int untouched = -1;
  for (int i = 0; i < pointCount(); ++i)
    if (before[size_t(i)] == Paint::Creamed) untouched = i;
  ASSERT_GE(untouched, 0) << "the cone stops short of every point";

  pickUp(9);
  workOn(untouched);
  EXPECT_EQ(stage().paintMarks().mark(untouched), Paint::Creamed);
  workOnAll();
  workOnAll();
  ASSERT_FALSE(stage().holding());
  int dried = 0;
  for (int i = 0; i < pointCount(); ++i) {
    if (stage().paintMarks().mark(i) != Paint::Dried) continue;
    ++dried;
    EXPECT_EQ(before[size_t(i)], Paint::Drawn) << "point " << i << " was dried without being coned";
  }
  EXPECT_EQ(dried, stage().toolCounter(9));
  EXPECT_LE(dried, coned);
}

}  // namespace
