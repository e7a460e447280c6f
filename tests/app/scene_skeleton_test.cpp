/*
 * Drives two minimal screens with simulated taps, keys and waiting time, and counts the events
 * that reach them. show() parks a test's setup in a file-wide variable, builds the scene and makes
 * it the running one; the tests create their harness before calling it. Leaving is observed
 * through the level map factory that the fixture installs: it counts its calls and keeps the scene
 * it made, to be compared with the engine's running scene.
 */
#include <gtest/gtest.h>

#include "app/effects.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "app/scene_base.h"
#include "engine/actions.h"
#include "tests/harness/harness.h"

namespace {

using eng::TouchPhase;

// Each test sets the setup its screen is built with.
SceneSetup nextSetup;

struct Counts {
  int began = 0, moved = 0, ended = 0, back = 0;
};

class ListenerScreen final : public Screen<ListenerScreen, ListenerGated> {
 public:
  // scene() and make() are called without a setup, so the constructor reads nextSetup, which must
  // be assigned before either call.
  ListenerScreen() : Screen(nextSetup) {}
  Counts counts;
  eng::Node* guard() const { return guardNode; }

 private:
  // The guarded back variants watch this node; a test makes it busy by running an action on it.
  void build() override { guardNode = createSprite(this, "bg.png", {384, 512}); }
  bool touchBegan(const eng::Touch&) override { return ++counts.began, true; }
  void touchMoved(const eng::Touch&) override { ++counts.moved; }
  void touchEnded(const eng::Touch&) override { ++counts.ended; }
  void backPressed() override { ++counts.back; }
};

class DispatchScreen final : public Screen<DispatchScreen, DispatchGated> {
 public:
  DispatchScreen() : Screen(nextSetup) {}
  Counts counts;
  void View_Done() override {}

 private:
  void build() override {}
  bool touchBegan(const eng::Touch&) override { return ++counts.began, true; }
  void touchEnded(const eng::Touch&) override { ++counts.ended; }
};

class Skeleton : public ::testing::Test {
 protected:
  void SetUp() override {
    // The flag is global and one test clears it, so it is set afresh before each test.
    isIphone5 = true;
    sceneTable().levelMap = [this] {
      ++levelMapsMade;
      levelMap = eng::Scene::create();
      return levelMap;
    };
  }
  // The factory captures this fixture, so the table must be emptied before the fixture is
  // destroyed.
  void TearDown() override { sceneTable() = {}; }

  template <class S>
  S& show(SceneSetup setup) {
    nextSetup = setup;
    auto scene = S::scene();
    // The layer is fetched before the scene is moved into the engine. The returned reference is
    // good only while that scene lives, and the cast is unchecked: S must be the type its scene()
    // builds.
    auto* layer = static_cast<S*>(scene->mainLayer());
    eng::engine().runScene(std::move(scene));
    return *layer;
  }
  void tapCentre(testkit::Harness& h) { h.tapView({384, 512}); }

  int levelMapsMade = 0;
  std::shared_ptr<eng::Scene> levelMap;
};

TEST_F(Skeleton, ADelayedScreenHearsNothingUntilItsListenersExist) {
  testkit::Harness h;
  auto& s = show<ListenerScreen>({.registerAfter = 2.0f, .back = BackKey::Own});
  // The two waits straddle the 2 s delay: the first tap and key come at 1.9 s, the second pair at
  // 2.1 s.
  h.wait(1.9f);
  tapCentre(h);
  h.back();
  EXPECT_EQ(s.counts.began, 0);
  EXPECT_EQ(s.counts.back, 0);
  h.wait(0.2f);
  tapCentre(h);
  h.back();
  EXPECT_EQ(s.counts.began, 1);
  EXPECT_EQ(s.counts.ended, 1);
  EXPECT_EQ(s.counts.back, 1);
}

TEST_F(Skeleton, TouchPointIsInTheSqueezedLayersOwnCoordinates) {
  struct Case {
    eng::Size window;
    // Layer y 200 is squeezed to 512 - 312 * 0.8 = 262.4, and pixels count down from the top,
    // hence 1024 - 262.4. In landscape x is 512 - 284 * 0.75 = 299, and y is 384 - 249.6 * 0.75 =
    // 196.8 from the bottom, or 571.2 from the top.
    eng::Vec2 pixels;  // where layer point (100, 200) lands on screen
  };
  // Portrait squeezes y about 512; landscape shows the same layout at 0.75, its middle (384, 512)
  // at the window's middle.
  for (const Case& c : {Case{{768, 1024}, {100, 1024 - 262.4f}}, Case{{1024, 768}, {299, 571.2f}},
                        Case{{384, 512}, {50, 512 - 131.2f}}}) {
    testkit::Harness h(c.window);
    // The 384 by 512 window keeps the 768 by 1024 design, so its pixels are half the portrait
    // ones.
    eng::engine().view().setDesignSize(c.window.width > c.window.height ? eng::Size{1024, 768}
                                                                        : eng::Size{768, 1024});
    auto& s = show<ListenerScreen>({});
    EXPECT_FLOAT_EQ(s.wideLayoutMargin(), 130);
    h.tapView(c.pixels);
    EXPECT_NEAR(s.lastTouchPoint().x, 100, 0.01) << c.window.width;
    EXPECT_NEAR(s.lastTouchPoint().y, 200, 0.01) << c.window.width;
  }
}

TEST_F(Skeleton, WithoutTheWideFlagTheLayerIsNotSqueezed) {
  testkit::Harness h;
  isIphone5 = false;
  auto& s = show<ListenerScreen>({});
  EXPECT_EQ(s.scaleY(), 1.0f);
  EXPECT_EQ(s.wideLayoutMargin(), 0.0f);
}

TEST_F(Skeleton, HoldTouchOffRestartsItsWaitFromTheLatestCall) {
  testkit::Harness h;
  auto& s = show<ListenerScreen>({});
  // The second call at 0.5 s moves the end of the wait from 1.0 s to 1.5 s, so a tap at 1.1 s is
  // still lost and one at 1.6 s arrives.
  s.HoldTouchOFF(1.0f);
  h.wait(0.5f);
  s.HoldTouchOFF(1.0f);
  h.wait(0.6f);  // 1.1 s after the first call
  tapCentre(h);
  EXPECT_EQ(s.counts.began, 0);
  h.wait(0.5f);  // 1.6 s
  tapCentre(h);
  EXPECT_EQ(s.counts.began, 1);
  EXPECT_TRUE(eng::engine().dispatchEnabled());
}

TEST_F(Skeleton, TheTwoGatesSwitchDifferentThings) {
  testkit::Harness h;
  auto& own = show<ListenerScreen>({.back = BackKey::Own});
  // With the default gate only the screen's touches go quiet; the engine's dispatch flag stays on.
  own.DisableTouch();
  tapCentre(h);
  h.back();
  EXPECT_EQ(own.counts.began, 0);
  EXPECT_EQ(own.counts.back, 1) << "the key listener stays on";
  EXPECT_TRUE(eng::engine().dispatchEnabled());

  // Under this gate the same calls switch the engine's own flag. It is on again before the next
  // screen is shown, which needs it for its taps.
  auto& global = show<ListenerScreen>({.gate = TouchGate::GlobalDispatch});
  global.DisableTouch();
  EXPECT_FALSE(eng::engine().dispatchEnabled());
  global.EnableTouch();
  EXPECT_TRUE(eng::engine().dispatchEnabled());

  auto& dispatch = show<DispatchScreen>({});
  dispatch.Disable_touch();
  tapCentre(h);
  EXPECT_EQ(dispatch.counts.began, 0);
  dispatch.Enable_touch();
  tapCentre(h);
  EXPECT_EQ(dispatch.counts.began, 1);
}

// A finger that leaves the window must not leave a tool hanging in any screen.
TEST_F(Skeleton, ACancelledTouchEndsLikeAReleaseInEveryFamily) {
  testkit::Harness h;
  // The centre suits the log check: it reads (384, 512) whether y runs up or down, and the squeeze
  // about it leaves it in place.
  auto& listener = show<ListenerScreen>({.logTouchEnds = true});
  h.touchView(TouchPhase::Began, {384, 512});
  h.touchView(TouchPhase::Cancelled, {384, 512});
  EXPECT_EQ(listener.counts.ended, 1);
  EXPECT_TRUE(h.log().contains("0: (384.00, 512.00)"));

  auto& dispatch = show<DispatchScreen>({});
  h.touchView(TouchPhase::Began, {384, 512});
  h.touchView(TouchPhase::Cancelled, {384, 512});
  EXPECT_EQ(dispatch.counts.ended, 1);
}

TEST_F(Skeleton, APopupTapAlsoReachesTheScreenBeneath) {
  testkit::Harness h;
  auto& scene = show<ListenerScreen>({});
  // The popup is made without show(), so its setup is assigned by hand. It starts listening after
  // 0.1 s, which the 0.2 s wait covers.
  nextSetup = {.wideLayout = false, .registerAfter = 0.1f};
  auto* popup = scene.addChild(ListenerScreen::make(), 10);
  h.wait(0.2f);
  tapCentre(h);
  // The popup's touchBegan returns true, yet that does not keep the touch from the screen: one tap
  // counts once in each.
  EXPECT_EQ(popup->counts.began, 1);
  EXPECT_EQ(scene.counts.began, 1);
}

TEST_F(Skeleton, GuardedBackIsIgnoredWhileTheGuardNodeIsBusy) {
  for (BackKey variant : {BackKey::GuardedFade, BackKey::GuardedCut}) {
    testkit::Harness h;
    // The fixture outlives the rounds of this loop, so the count has to start again for each
    // variant.
    levelMapsMade = 0;
    auto& s = show<ListenerScreen>({.back = variant});
    // The delay does nothing but keep the node busy for 2 s: back is pressed at 1.9 s, when it
    // must be ignored, and at 2.1 s, when it must work.
    s.guard()->run(eng::act::delay(2.0f));
    h.wait(1.9f);
    h.back();
    EXPECT_EQ(levelMapsMade, 0);
    h.wait(0.2f);
    h.back();
    EXPECT_EQ(levelMapsMade, 1);
    if (variant == BackKey::GuardedFade) {
      // The fade already turns dispatch off; with it on again the guard alone must hold.
      eng::engine().setDispatchEnabled(true);
      h.back();
      EXPECT_EQ(levelMapsMade, 1) << "a second press during the guard delay";
      h.wait(0.5f);
    }
    EXPECT_EQ(eng::engine().runningScene(), levelMap.get());
    EXPECT_TRUE(eng::engine().dispatchEnabled());
  }
}

TEST_F(Skeleton, EachBackVariantLeavesForTheLevelMapThroughItsOwnFade) {
  struct Case {
    BackKey back;
    float fadeSeconds;  // 0: a cut
  };
  for (const Case& c : {Case{BackKey::GuardedFade, 0.5f}, Case{BackKey::GuardedCut, 0},
                        Case{BackKey::UnguardedFade, 0.5f}, Case{BackKey::Leave, 1.0f},
                        Case{BackKey::LeaveDispatchOn, 1.0f}}) {
    testkit::Harness h;
    show<ListenerScreen>({.back = c.back});
    h.back();
    // The level map is the running scene as soon as back is handled, without waiting for the fade.
    EXPECT_EQ(eng::engine().runningScene(), levelMap.get());
    const eng::Transition* fade = eng::engine().transition();
    // A cut leaves no transition, so a null pointer counts as 0 seconds.
    EXPECT_FLOAT_EQ(fade ? fade->duration : 0, c.fadeSeconds) << int(c.back);
  }
}

TEST_F(Skeleton, OtherKeysDoNothing) {
  testkit::Harness h;
  show<ListenerScreen>({.back = BackKey::UnguardedFade});
  eng::engine().keyReleased(eng::kKeyBack + 1);
  EXPECT_EQ(levelMapsMade, 0);
  h.back();
  EXPECT_EQ(levelMapsMade, 1);
}

TEST_F(Skeleton, LeavingStopsEffectsAndFadesForOneSecond) {
  for (BackKey variant : {BackKey::Leave, BackKey::LeaveDispatchOn}) {
    testkit::Harness h;
    show<DispatchScreen>({.back = variant});
    // A looping effect does not end by itself, so its silence after back shows that leaving
    // stopped it.
    eng::engine().audio().playEffect("loop.mp3", true);
    h.back();
    EXPECT_FALSE(h.audio().effects().back().playing());
    EXPECT_TRUE(h.log().contains("Keyback Called"));
    // The checks at 0.95 s and 1.05 s enclose the end of the 1 s fade; by then dispatch must be on
    // for both variants.
    h.wait(0.95f);
    EXPECT_NE(eng::engine().runningScene(), nullptr);
    EXPECT_NE(eng::engine().transition(), nullptr);
    h.wait(0.1f);
    EXPECT_EQ(eng::engine().transition(), nullptr);
    EXPECT_EQ(eng::engine().runningScene(), levelMap.get());
    EXPECT_TRUE(eng::engine().dispatchEnabled());
  }
}

TEST_F(Skeleton, LeavingWithoutALevelMapKeepsInputOn) {
  testkit::Harness h;
  // With no factory there is nowhere to go: the screen's own scene must stay the running one and
  // still take input.
  sceneTable().levelMap = nullptr;
  auto& s = show<DispatchScreen>({.back = BackKey::Leave});
  h.back();
  EXPECT_TRUE(eng::engine().dispatchEnabled());
  EXPECT_EQ(eng::engine().runningScene(), s.parent());
}

TEST_F(Skeleton, SetTouchRegisterRegistersOnce) {
  testkit::Harness h;
  auto& s = show<ListenerScreen>({});
  // The screen already listens once shown; a second registration would count the single tap twice.
  s.setTouchRegister();
  tapCentre(h);
  EXPECT_EQ(s.counts.began, 1);
}

}  // namespace
