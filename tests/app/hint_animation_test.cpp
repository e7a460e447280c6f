/*
 * Follows the tapping hint hand through its delay, its press cycle and its hiding by sampling
 * scale, position and visibility at chosen times.
 */
#include "app/hint_animation.h"

#include <gtest/gtest.h>

#include "tests/harness/harness.h"

namespace {

class Hint : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::engine().runScene(eng::Scene::create());
    hint = eng::engine().runningScene()->addChild(HintAnimation::make(), 10);
  }
  const eng::Sprite& hand() const { return *hint->tapHand(); }

  testkit::Harness h;
  HintAnimation* hint = nullptr;
};

TEST_F(Hint, AppearsAfterItsDelayAndPressesOnceASecond) {
  hint->ShowTapHintHand({200, 300}, 30, 1.5f);
  h.wait(1.45f);
  EXPECT_FALSE(hand().visible());
  // Now at 1.55 s, 0.05 s after the hand appeared. The samples below therefore fall at 0.35 s and
  // 0.75 s of each cycle, clear of the moments when the scale starts or stops changing.
  h.wait(0.1f);
  EXPECT_TRUE(hand().visible());
  EXPECT_EQ(hand().position(), (eng::Vec2{200, 300}));
  EXPECT_EQ(hand().anchor(), (eng::Vec2{0, 1}));
  EXPECT_EQ(hand().rotation(), 30);
  // Pressed at 0.3–0.4 s into each second, released by 0.7 s.
  for (int second = 0; second < 3; ++second) {
    h.wait(0.3f);
    EXPECT_NEAR(hand().scale(), 0.8f, 0.02f) << second;
    h.wait(0.4f);
    EXPECT_NEAR(hand().scale(), 1.0f, 0.02f) << second;
    h.wait(0.3f);
  }
}

TEST_F(Hint, HidingDuringTheDelayCancelsTheAppearance) {
  hint->ShowTapHintHand({200, 300}, 0, 1.0f);
  h.wait(0.5f);
  hint->HideHint();
  h.wait(2.0f);
  EXPECT_FALSE(hand().visible());
  EXPECT_EQ(hand().runningActions(), 0);
}

TEST_F(Hint, AnInterruptedPressKeepsItsScaleUntilTheNextPress) {
  hint->ShowTapHintHand({200, 300}, 0, 0);
  // Half way through the 0.3 s press from 1 to 0.8, so the scale is near 0.9.
  h.wait(0.15f);
  hint->HideHint();
  const float interrupted = hand().scale();
  EXPECT_GT(interrupted, 0.85f);
  EXPECT_LT(interrupted, 0.95f);
  EXPECT_EQ(hand().position(), (eng::Vec2{10000, 10000}));
  EXPECT_TRUE(hand().visible()) << "hidden by distance, not by visibility";

  hint->ShowTapHintHand({50, 60}, 0, 1.0f);
  EXPECT_FALSE(hand().visible());
  EXPECT_EQ(hand().scale(), interrupted);
  // The 1.0 s delay plus a full 0.3 s press: the hand still reaches 0.8 from the leftover scale.
  h.wait(1.3f);
  EXPECT_NEAR(hand().scale(), 0.8f, 0.02f);
}

}  // namespace
