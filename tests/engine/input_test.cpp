/*
 * Sends touches and key releases through the harness and compares what the listeners logged with
 * the expected order. A Screen gives two stacked layers to listen on. The first tests cover order,
 * claiming and the switches that silence input; the later ones cover how a scene fade holds input
 * back, and the coordinates a touch carries.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/harness/harness.h"

namespace {

using namespace eng;
using testkit::Harness;

// A listener that records its phases into a shared log, tagged with a name.
std::shared_ptr<TouchListener> recorder(std::string name, std::string& log, bool claim = true) {
  auto l = std::make_shared<TouchListener>();
  // The comma expression appends to the log and then returns claim, which decides whether the
  // later phases of this touch arrive. The name is copied because the lambdas outlive this call;
  // the log is held by reference and must outlast them.
  l->began = [&log, name, claim](const Touch&) { return log += name + "b ", claim; };
  l->moved = [&log, name](const Touch&) { log += name + "m "; };
  l->ended = [&log, name](const Touch&) { log += name + "e "; };
  return l;
}

// The popup layer has the higher order, 5 against 0, so it lies in front and hears a touch first.
struct Screen {
  Harness h;
  std::shared_ptr<Scene> scene = Scene::create();
  Layer* back = scene->addChild(Layer::create(), 0);
  Layer* popup = scene->addChild(Layer::create(), 5);
  Screen() { engine().runScene(scene); }
};

TEST(Input, EveryListenerSeesTheTouchFrontMostFirst) {
  Screen s;
  std::string log;
  s.back->addTouchListener(recorder("back", log));
  s.popup->addTouchListener(recorder("popup", log));
  s.h.tapView({100, 100});
  // The front listener's claim doesn't hide the touch from the one behind: both hear the beginning
  // and both get the end.
  EXPECT_EQ(log, "popupb backb popupe backe ");
}

TEST(Input, OnlyListenersThatClaimedTheTouchGetItsLaterPhases) {
  Screen s;
  std::string log;
  s.back->addTouchListener(recorder("back", log));
  s.popup->addTouchListener(recorder("popup", log, false));
  s.h.touchView(TouchPhase::Began, {1, 1});
  s.h.touchView(TouchPhase::Moved, {2, 2});
  s.h.touchView(TouchPhase::Ended, {2, 2});
  // The popup returned false at the beginning, so the move and the end go to the back layer alone.
  EXPECT_EQ(log, "popupb backb backm backe ");
}

TEST(Input, DisabledListenersAndTheGlobalSwitchKeepTouchesAndKeysAway) {
  Screen s;
  std::string log;
  auto* touch = s.back->addTouchListener(recorder("back", log));
  auto key = std::make_shared<KeyListener>();
  key->released = [&](int code) { log += "key" + std::to_string(code) + " "; };
  s.back->addKeyListener(key);

  // This flag silences one touch listener only; the key listener on the same layer still logs the
  // back key, code 6.
  touch->enabled = false;
  s.h.tapView({1, 1});
  s.h.back();
  EXPECT_EQ(log, "key6 ");

  touch->enabled = true;
  // The global switch stops touches and keys together, whatever the listeners' own flags say.
  engine().setDispatchEnabled(false);
  s.h.tapView({1, 1});
  s.h.back();
  EXPECT_EQ(log, "key6 ");

  engine().setDispatchEnabled(true);
  s.h.tapView({1, 1});
  EXPECT_EQ(log, "key6 backb backe ");
}

TEST(Input, AFadeTurnsDispatchOffForItsLengthAndRemovesTheOldSceneAtTheEnd) {
  Screen s;
  std::weak_ptr<Scene> old = s.scene;
  int oldTimer = 0;
  s.scene->schedule("late", 0.9f, [&] { ++oldTimer; });
  auto next = Scene::create();
  engine().replaceScene(next, 1.0f);
  // Drops the test's own reference, so that the weak pointer tells whether the engine still holds
  // the old scene.
  s.scene.reset();
  EXPECT_FALSE(engine().dispatchEnabled());
  // The new scene counts as running from the start of the fade, not from its end.
  EXPECT_EQ(engine().runningScene(), next.get());
  s.h.wait(0.95f);
  EXPECT_EQ(oldTimer, 1);  // both scenes tick during the fade
  EXPECT_FALSE(engine().dispatchEnabled());
  EXPECT_FALSE(old.expired());
  s.h.wait(0.05f);
  EXPECT_TRUE(engine().dispatchEnabled());
  EXPECT_TRUE(old.expired());
}

// The outgoing scene's timers still run during the fade; what they ask of the dispatch or of
// the scene is too late to count. The incoming scene's wishes hold once the fade ends.
TEST(Input, AReplacedSceneNeitherReopensInputNorReplacesTheSceneAgain) {
  Screen s;
  auto elsewhere = Scene::create();
  s.scene->schedule("enable", 0.5f, [] { engine().setDispatchEnabled(true); });
  s.scene->schedule("redirect", 0.6f, [&] { engine().replaceScene(elsewhere, 1.0f); });
  auto next = Scene::create();
  engine().replaceScene(next, 1.0f);
  // Both timers of the outgoing scene, at 0.5 and 0.6 s, have fired by now, while the fade runs
  // until 1.0 s.
  s.h.wait(0.7f);
  EXPECT_FALSE(engine().dispatchEnabled()) << "still fading in";
  EXPECT_EQ(engine().runningScene(), next.get());
  s.h.wait(0.4f);
  EXPECT_TRUE(engine().dispatchEnabled());
  EXPECT_EQ(engine().runningScene(), next.get());

  auto third = Scene::create();
  // Fires 0.2 s into the fade. The fade's end must apply this wish instead of simply switching
  // dispatch back on.
  third->schedule("deaf", 0.2f, [] { engine().setDispatchEnabled(false); });
  engine().replaceScene(third, 1.0f);
  s.h.wait(1.1f);
  EXPECT_FALSE(engine().dispatchEnabled()) << "the incoming scene asked for quiet";
}

TEST(Input, ATouchCarriesItsPreviousLocation) {
  Screen s;
  Touch last;
  auto l = std::make_shared<TouchListener>();
  // Returning true claims the touch; without that, the move below wouldn't be delivered.
  l->began = [&](const Touch& t) { return last = t, true; };
  l->moved = [&](const Touch& t) { last = t; };
  s.back->addTouchListener(l);
  // View y runs down and gl y runs up over a height of 1024, so view 1024 becomes gl 0 and view
  // 1014 becomes gl 10.
  s.h.touchView(TouchPhase::Began, {10, 1024});
  EXPECT_EQ(last.gl, (Vec2{10, 0}));
  s.h.touchView(TouchPhase::Moved, {20, 1014});
  EXPECT_EQ(last.previousGl, (Vec2{10, 0}));
  EXPECT_EQ(last.gl, (Vec2{20, 10}));
}

}  // namespace
