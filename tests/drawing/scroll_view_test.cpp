/*
 * Drives a scroll view with simulated touches and checks its offset and the events its button
 * reports. The offset is 0 at the left end and falls to view width minus content width, 100 - 300
 * = -200, at the right end. Touch positions are given in the view's own coordinates, so they do
 * not shift as the content scrolls. Most tests need no window; only the last one looks at pixels.
 * Events are kept as numbers: 0 for the press, 2 for ended and 3 for cancelled.
 */
#include "engine/scroll_view.h"

#include <array>
#include <cmath>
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
    // The pixels stay blank, as only the picture's size matters here: it makes the button 30 × 30,
    // covering x 15 to 45.
    SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    auto b = Button::create("");
    b->setPicture(std::make_shared<Picture>(px), "thumb");
    b->setTag(7);
    // Added to the scale while pressed: 1 - 0.2 = 0.8.
    b->setPressedZoom(-0.2f);
    b->setPosition({30, 20});
    b->setTouchHandler([this](Button& sender, ButtonEvent e) {
      events.push_back(int(e));
      tags.push_back(sender.tag());
    });
    button = strip->container()->addChild(b);
  }

  // Built before the constructor's body runs, so the body can already use the engine.
  Harness h{{200, 100}};
  // Both pointers are borrowed: the running scene owns the view, and the view's container owns the
  // button.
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
  // Starts on the button, which therefore gets its press first and loses it once the drag scrolls.
  // From 30 to -30 the finger travels 60 to the left, and so does the content.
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
  // Starts at x 80, clear of the button, so this checks the scrolling by itself.
  h.dragAt(*strip, {80, 20}, {20, 20});
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(strip->offset(), 0);
}

TEST_F(Scrolling, BounceLetsADragPastTheEndSpringBack) {
  for (bool bounce : {true, false}) {
    strip->jumpToLeft();
    strip->setBounceEnabled(bounce);
    h.touchAt(*strip, TouchPhase::Began, {60, 10});
    // Pulls right from the left end, where the offset is already 0. Any offset above 0 is
    // therefore past the end, which only the bouncing view may show.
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
  // At an even speed the glide would be at -100 by now; being beyond -90 shows that it runs faster
  // at first.
  EXPECT_GT(strip->offset(), -90) << "well past half-way at half time";
  EXPECT_LT(strip->offset(), 0);
  // Brings the total to 1.1 s, just over the glide's 1 s.
  h.wait(0.6f);
  EXPECT_FLOAT_EQ(strip->offset(), 0);
}

// A flick coasts on after the finger lets go and slows to a stop short of the end; a slow drag,
// or one whose finger rested before letting go, stops where the finger left it.
TEST_F(Scrolling, AFlickCoastsOnAndSlowsToAStop) {
  struct Case {
    const char* what;
    float unitsPerFrame;
    float restBeforeRelease;  // seconds the finger holds still before it lets go
    bool coasts;
  };
  // Twelve moves of 5 units scroll 60 of the 200 available, which leaves a flick 140 to coast
  // through before the end.
  const std::array<Case, 3> cases{{
      {"a flick", 5, 0, true},
      {"a slow drag", 1, 0, false},
      {"a flick held still", 5, 0.2f, false},
  }};
  for (const Case& c : cases) {
    strip->jumpToLeft();
    float x = 90;
    h.touchAt(*strip, TouchPhase::Began, {x, 20});
    for (int i = 0; i < 12; ++i) {
      // A frame passes before each move, so the finger has a speed of unitsPerFrame; moves without
      // time between them would have none.
      h.frames(1);
      h.touchAt(*strip, TouchPhase::Moved, {x -= c.unitsPerFrame, 20});
    }
    h.wait(c.restBeforeRelease);
    h.frames(1);
    h.touchAt(*strip, TouchPhase::Ended, {x, 20});
    // Read before another frame runs, so the first step below holds only movement made after the
    // release.
    const float released = strip->offset();
    h.frames(1);
    const float firstStep = strip->offset() - released;
    h.wait(0.2f);
    const float later = strip->offset();
    h.frames(1);
    const float lateStep = strip->offset() - later;
    h.wait(1);
    const float rest = strip->offset();
    // Two readings half a second apart must agree, which tells a full stop from a very slow crawl.
    h.wait(0.5f);
    EXPECT_FLOAT_EQ(strip->offset(), rest) << c.what << ": at rest";
    if (c.coasts) {
      EXPECT_LT(firstStep, 0) << c.what << ": goes on the way it was flicked";
      EXPECT_LT(std::abs(lateStep), std::abs(firstStep)) << c.what << ": slowing";
      EXPECT_LT(rest, released - 20) << c.what;
      EXPECT_GT(rest, strip->minOffset()) << c.what << ": short of the end";
    } else {
      EXPECT_FLOAT_EQ(rest, released) << c.what;
    }
  }
}

TEST_F(Scrolling, ATouchStopsACoastAndAFlickStopsAtTheEnd) {
  h.dragAt(*strip, {90, 20}, {60, 20});  // 10 units a frame
  h.wait(0.1f);
  h.touchAt(*strip, TouchPhase::Began, {50, 20});
  const float caught = strip->offset();
  h.wait(0.3f);
  EXPECT_FLOAT_EQ(strip->offset(), caught) << "held where the finger caught it";
  // The finger has not moved since it came down, so letting go adds no speed for the next drag to
  // start with.
  h.touchAt(*strip, TouchPhase::Ended, {50, 20});

  h.dragAt(*strip, {90, 20}, {30, 20});
  h.wait(1.5f);
  EXPECT_FLOAT_EQ(strip->offset(), strip->minOffset()) << "a hard flick stops at the end";
}

TEST_F(Scrolling, AButtonOutsideTheWindowTakesNoTap) {
  button->setPosition({130, 20});  // beyond the 100-wide window
  h.tapAt(*strip, {130, 20});
  EXPECT_TRUE(events.empty());
  // Shifting the container by -100 brings the button from 130 to 30 in the view. The container's y
  // is kept so that only the horizontal place changes.
  const Vec2 scrolled{-100, strip->container()->position().y};
  strip->container()->setPosition(scrolled);  // the button is in the window now
  h.tapAt(*strip, {30, 20});
  EXPECT_EQ(events, (std::vector<int>{0, 2}));
}

class ScrollViewPixels : public drawtest::Screen {};

// Only the part of the content inside the window shows.
TEST_F(ScrollViewPixels, TheContentIsCutOffAtTheWindow) {
  auto view = ScrollView::create({32, 16});
  view->setInnerContainerSize({64, 16});
  view->setPosition({8, 24});
  ScrollView* strip = scene().addChild(view);
  Sprite* content =
      strip->container()->addChild(Sprite::create(drawtest::solid({200, 40, 40}, 64, 16), "wide"));
  // Centred on 32, the 64-wide sprite fills the container exactly. The view covers x 8 to 40 on
  // screen, while the content would run on to 72 if it were not cut, so x 50 tests the right edge.
  content->setPosition({32, 8});
  EXPECT_TRUE(drawtest::near(frameAt(20, 30), {200, 40, 40, 255})) << "inside the window";
  EXPECT_TRUE(drawtest::near(frameAt(50, 30), {0, 0, 0, 255})) << "past its right edge";
  // The content now starts at 8 - 32 = -24, so without the cut it would also cover x 4.
  strip->jumpToRight();
  EXPECT_TRUE(drawtest::near(frameAt(20, 30), {200, 40, 40, 255})) << "the rest scrolled in";
  EXPECT_TRUE(drawtest::near(frameAt(4, 30), {0, 0, 0, 255})) << "nothing left of the window";
}

}  // namespace
