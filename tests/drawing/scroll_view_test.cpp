#include "engine/scroll_view.h"

#include <vector>

#include "engine/button.h"
#include "tests/drawing/screen.h"

namespace {

using namespace eng;
using testkit::Harness;

// A 100 × 40 strip onto a 300-wide container holding one 30 × 30 button at (30, 20).
class Scrolling : public testing::Test {
 protected:
  Scrolling() {
    auto scene = Scene::create();
    engine().runScene(scene);
    auto s = ScrollView::create({100, 40});
    s->setInnerContainerSize({300, 40});
    s->setPosition({20, 20});
    strip = scene->addChild(s);
    SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    auto b = Button::create("");
    b->setPicture(std::make_shared<Picture>(px), "thumb");
    b->setTag(7);
    b->setPressedZoom(-0.2f);
    b->setPosition({30, 20});
    b->setTouchHandler([this](Button& sender, ButtonEvent e) {
      events.push_back(int(e));
      tags.push_back(sender.tag());
    });
    button = strip->container()->addChild(b);
  }

  Harness h{{200, 100}};
  ScrollView* strip;
  Button* button;
  std::vector<int> events, tags;
};

TEST_F(Scrolling, ATapOnAButtonEndsWithTheEndedEventAndItsTag) {
  h.touchAt(*strip, TouchPhase::Began, {30, 20});
  EXPECT_FLOAT_EQ(button->scale(), 0.8f) << "pressed zoom";
  h.frames(1);
  h.touchAt(*strip, TouchPhase::Ended, {30, 20});
  EXPECT_EQ(events, (std::vector<int>{0, 2}));
  EXPECT_EQ(tags, (std::vector<int>{7, 7}));
  EXPECT_FLOAT_EQ(button->scale(), 1.0f);
}

TEST_F(Scrolling, ADragThatScrollsIsNoTap) {
  h.dragAt(*strip, {30, 20}, {-30, 20});
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), 0);
  EXPECT_EQ(events.back(), 3) << "cancelled, not ended";
  EXPECT_EQ(std::count(events.begin(), events.end(), 2), 0);
  EXPECT_NEAR(strip->offset(), -60, 1) << "the content followed the finger";
}

TEST_F(Scrolling, ADisabledViewNeitherScrollsNorPassesTaps) {
  strip->setEnabled(false);
  h.tapAt(*strip, {30, 20});
  h.dragAt(*strip, {80, 20}, {20, 20});
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(strip->offset(), 0);
}

TEST_F(Scrolling, BounceLetsADragPastTheEndSpringBack) {
  for (bool bounce : {true, false}) {
    strip->jumpToLeft();
    strip->setBounceEnabled(bounce);
    h.touchAt(*strip, TouchPhase::Began, {60, 10});
    for (float x = 70; x <= 100; x += 10) {
      h.frames(1);
      h.touchAt(*strip, TouchPhase::Moved, {x, 10});
    }
    EXPECT_EQ(strip->offset() > 0, bounce) << "bounce " << bounce;
    h.touchAt(*strip, TouchPhase::Ended, {100, 10});
    h.wait(0.5f);
    EXPECT_FLOAT_EQ(strip->offset(), 0) << "bounce " << bounce;
  }
}

TEST_F(Scrolling, JumpsToTheRightEndAndGlidesBackLeftEasingOut) {
  strip->jumpToRight();
  EXPECT_FLOAT_EQ(strip->offset(), -200);
  strip->scrollToLeft(1.0f);
  h.wait(0.5f);
  EXPECT_GT(strip->offset(), -90) << "well past half-way at half time";
  EXPECT_LT(strip->offset(), 0);
  h.wait(0.6f);
  EXPECT_FLOAT_EQ(strip->offset(), 0);
}

}  // namespace
