// The tray's relay of tools, on a plain layer in a running scene.
#include "scenes/kit/tool_relay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "tests/harness/harness.h"

namespace {

using eng::Vec2;

// Steps through the relay's timeline with short waits, reading positions and counting whooshes on
// the way. One node stands in the tray at x 100 and the other waits 500 to its left, so a full
// relay swaps their places.
struct Tray {
  testkit::Harness h;
  std::shared_ptr<eng::Scene> scene = eng::Scene::create();
  eng::Node* leaving = scene->addChild(eng::Node::create());
  eng::Node* arriving = scene->addChild(eng::Node::create());
  Tray() {
    leaving->setPosition({100, 80});
    arriving->setPosition({-400, 80});
    eng::engine().runScene(scene);
  }
  int whooshes() { return int(std::ranges::count(h.audio().effectNames(), "Tool_Exit.mp3")); }
};

TEST(ToolRelay, TheTrayEmptiesBeforeTheNextToolSlidesIn) {
  Tray t;
  // The leaving tool goes against the shift, 100 - 500 = -400, and the arriving one along it, -400
  // + 500 = 100.
  kit::relayTools(t.leaving, t.arriving, {500, 0});
  t.h.wait(0.15f);
  EXPECT_EQ(t.whooshes(), 0);
  EXPECT_EQ(t.leaving->position(), (Vec2{100, 80}));
  t.h.wait(0.1f);
  EXPECT_EQ(t.whooshes(), 1);
  EXPECT_LT(t.leaving->position().x, 100);
  t.h.wait(0.7f);
  EXPECT_EQ(t.leaving->position(), (Vec2{-400, 80}));
  EXPECT_EQ(t.arriving->position(), (Vec2{-400, 80})) << "the tray stays empty a moment";
  t.h.wait(0.1f);
  EXPECT_EQ(t.whooshes(), 2);
  t.h.wait(0.7f);
  EXPECT_EQ(t.arriving->position(), (Vec2{100, 80}));
}

TEST(ToolRelay, TheFirstToolArrivesAlone) {
  Tray t;
  // With no tool to leave there is one whoosh, and the shift now acts on y: 80 + 500 = 580.
  kit::relayTools(nullptr, t.arriving, {0, 500});
  t.h.wait(1.75f);
  EXPECT_EQ(t.whooshes(), 1);
  EXPECT_EQ(t.arriving->position(), (Vec2{-400, 580}));
}

}  // namespace
