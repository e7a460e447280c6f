// The brushes, the marks the cream, cone and dryer leave, and the design strip.
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "scenes/mehndi/mehndi_tools.h"
#include "tests/mehndi/mehndi_fixture.h"

namespace {

using eng::Vec2;
using mehndi::Paint;

// Counts the erasing stamps drawn while a canvas is the target, and draws nothing.
class StampCounter final : public eng::Renderer {
 public:
  int stamps = 0;

  void drawTriangles(const eng::TextureRef&, std::span<const eng::Vertex>,
                     eng::BlendFunc blend) override {
    if (targets_ > 0 && blend == eng::kBlendEraseByAlpha) ++stamps;
  }
  std::unique_ptr<eng::Canvas> createCanvas(int w, int h) override {
    return std::make_unique<Blank>(w, h, id());
  }
  void pushTarget(eng::Canvas&, const eng::Affine&) override { ++targets_; }
  void popTarget() override { --targets_; }
  void clear(eng::Canvas&, eng::Color4) override {}
  eng::PicturePtr read(eng::Canvas& c) override { return eng::blankPicture(c.width(), c.height()); }
  eng::PicturePtr readScreen() override { return eng::blankPicture(1, 1); }

 private:
  struct Blank final : eng::Canvas {
    Blank(int w, int h, uint64_t owner) : w_(w), h_(h), owner_(owner) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    uint64_t rendererId() const override { return owner_; }
    int w_, h_;
    uint64_t owner_;
  };
  int targets_ = 0;
};

class BrushTest : public HandMehndiTest {
 protected:
  void SetUp() override {
    HandMehndiTest::SetUp();
    auto counter = std::make_unique<StampCounter>();
    counter_ = counter.get();
    eng::engine().setRenderer(std::move(counter));
  }
  StampCounter* counter_ = nullptr;
};

TEST_F(BrushTest, StampsFallOneUnitApartAndAShortMoveDrawsNone) {
  startStage();
  playUpTo(4);
  pickUp(4);
  const Vec2 start{300, 300};
  moveInWindow(start);
  const Vec2 holderAtStart = stage().holder()->position();

  counter_->stamps = 0;
  moveInWindow(start + Vec2{0.6f, 0.8f});  // exactly 1 unit
  EXPECT_EQ(counter_->stamps, 0);
  EXPECT_EQ(stage().holder()->position(), holderAtStart) << "the cream stays put";
  EXPECT_EQ(count("cream_apply.mp3"), 1) << "the sound guard starts on the first move";

  const Vec2 from = start + Vec2{0.6f, 0.8f}, to = from + Vec2{6, 8};  // 10 units
  moveInWindow(to);
  EXPECT_EQ(counter_->stamps, 10);
  // The last stamp is nine units back toward the previous point; the cream rests beside it.
  const Vec2 lastStamp = to + (from - to) * 0.9f;
  EXPECT_NEAR(stage().holder()->position().x, lastStamp.x - 20, 1e-3);
  EXPECT_NEAR(stage().holder()->position().y, lastStamp.y + 35, 1e-3);

  counter_->stamps = 0;
  moveInWindow(to + Vec2{7.5f, 0});
  EXPECT_EQ(counter_->stamps, 7) << "the integer part of the distance";
}

TEST_F(HandMehndiTest, TheConeCountsWhatAChoiceResetAndTheDryerOnlyWhatTheConeDrew) {
  startStage();
  playUpTo(4);
  pickUp(4);
  workOnAll();
  ASSERT_FALSE(stage().holding());
  int neverCreamed = -1;
  for (int i = 0; i < pointCount(); ++i)
    if (stage().paintMarks().mark(i) == Paint::Bare) neverCreamed = i;
  ASSERT_GE(neverCreamed, 0) << "the cream stops at 25 of 31";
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
  ASSERT_GE(untouched, 0) << "the cone stops at 25 of 31";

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
