/*
 * Runs actions on nodes and checks their state after exact stretches of harness time. A test
 * builds a Stage, starts actions on its node, then steps the clock by frames or seconds; a frame
 * is 1/60 s, so 0.5 s is 30 frames. The NodeLife tests use the same setup to show what becomes of
 * actions, timers and listeners when a node leaves the tree or the engine pauses.
 */
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/engine.h"
#include "tests/harness/harness.h"

namespace {

using namespace eng;
using testkit::Harness;

// A running scene with one plain node in it.
struct Stage {
  // Members initialise in this order: the scene and node are made once the harness exists, and are
  // released before it.
  Harness h;
  std::shared_ptr<Scene> scene = Scene::create();
  // A plain pointer into the tree: once the node is removed, it stays valid only while something
  // else holds the node.
  Node* node = scene->addChild(Node::create());
  Stage() { engine().runScene(scene); }
};

TEST(Actions, FinishOnTheFirstFrameAtOrAfterTheirDurationWithExactEndValues) {
  Stage s;
  s.node->run(act::moveTo(0.5f, {30, 60}));
  // The move is linear from 0, so after 29 of its 30 frames x is about 29 and the action still
  // counts as running.
  s.h.frames(29);
  EXPECT_EQ(s.node->runningActions(), 1);
  EXPECT_LT(s.node->position().x, 30);
  s.h.frames(1);
  EXPECT_EQ(s.node->runningActions(), 0);
  // Compared exactly, so the last step has to land on the target itself and not on a rounded
  // interpolation.
  EXPECT_EQ(s.node->position(), (Vec2{30, 60}));
}

TEST(Actions, ToActionsReadTheirStartValueWhenTheyStart) {
  Stage s;
  s.node->setScale(2);
  s.node->run(act::sequence(act::delay(0.5f), act::scaleTo(0.5f, 1.0f)));
  s.node->setScale(4);  // changed after building, before the scale starts
  s.h.wait(0.75f);
  // The scale starts at 0.5 s from 4, so at 0.75 s it is halfway to 1: 2.5. Had it read its start
  // when built, it would go from 2 and stand at 1.5.
  EXPECT_NEAR(s.node->scaleX(), 2.5f, 0.02f);
  s.h.wait(0.25f);
  EXPECT_FLOAT_EQ(s.node->scaleX(), 1.0f);
}

TEST(Actions, InstantStepsRunInTheFrameTheStepBeforeEnds) {
  Stage s;
  std::vector<double> calls;
  s.node->run(act::sequence(act::delay(0.1f), act::call([&] { calls.push_back(engine().time()); }),
                            act::hide(), act::delay(0.1f),
                            act::call([&] { calls.push_back(engine().time()); })));
  // The first delay ends in frame 6, and the call and the hide after it take no frame of their
  // own. The second delay therefore ends in frame 12, at 0.2 s.
  s.h.frames(6);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], 0.1, 1e-6);
  EXPECT_FALSE(s.node->visible());
  s.h.frames(6);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NEAR(calls[1], 0.2, 1e-6);
}

TEST(Actions, LeftoverTimeCarriesSoLongChainsDoNotDrift) {
  Stage s;
  int done = 0;
  std::vector<ActionPtr> steps;
  for (int i = 0; i < 30; ++i) steps.push_back(act::delay(0.025f));  // 1.5 frames each
  steps.push_back(act::call([&] { ++done; }));
  s.node->run(act::sequence(std::move(steps)));
  // If each delay were rounded up to whole frames, 30 delays of 2 frames would take 60 frames and
  // the call would come 15 frames late.
  s.h.frames(44);
  EXPECT_EQ(done, 0);
  s.h.frames(1);  // 30 × 0.025 s = 0.75 s = 45 frames
  EXPECT_EQ(done, 1);
}

TEST(Actions, TogetherLastsAsLongAsItsLongestMemberAndRepeatsCount) {
  Stage s;
  int ends = 0;
  // The move is over after 0.2 s, but a round lasts until the 0.5 s fade ends, so three rounds
  // take 1.5 s.
  auto pair = act::together(act::moveBy(0.2f, {10, 0}), act::fadeTo(0.5f, 0));
  EXPECT_FLOAT_EQ(pair->duration(), 0.5f);
  s.node->run(act::sequence(act::repeat(std::move(pair), 3), act::call([&] { ++ends; })));
  s.h.wait(1.45f);
  EXPECT_EQ(ends, 0);
  s.h.wait(0.05f);
  EXPECT_EQ(ends, 1);
  // moveBy adds its offset to wherever the node stands when a round starts: 3 × 10 = 30.
  EXPECT_FLOAT_EQ(s.node->position().x, 30);
  EXPECT_EQ(s.node->opacity(), 0);
}

TEST(Actions, ForeverKeepsTheNodeBusyUntilStopped) {
  Stage s;
  // run returns the action as a plain pointer, which serves as the handle for stopAction.
  auto* a =
      s.node->run(act::forever(act::sequence(act::scaleTo(0.3f, 0.8f), act::scaleTo(0.3f, 1))));
  s.node->run(act::delay(0.1f));
  s.h.wait(10);
  // The 0.1 s delay is long over, so the one action left is the endless one.
  EXPECT_EQ(s.node->runningActions(), 1);
  s.node->stopAction(a);
  EXPECT_EQ(s.node->runningActions(), 0);
}

TEST(Actions, CallBacksRunInOrderAcrossNodes) {
  Stage s;
  Node* other = s.scene->addChild(Node::create());
  std::string order;
  // The end times 0.1, 0.2 and 0.3 s decide the order, not the order of the run calls or which
  // node an action is on.
  s.node->run(act::sequence(act::delay(0.2f), act::call([&] { order += "b"; })));
  other->run(act::sequence(act::delay(0.1f), act::call([&] { order += "a"; })));
  s.node->run(act::sequence(act::delay(0.3f), act::call([&] { order += "c"; })));
  s.h.wait(0.5f);
  EXPECT_EQ(order, "abc");
}

TEST(Actions, JumpEndsAtTheTargetAndRotateToTurnsTheShortWay) {
  Stage s;
  s.node->setRotation(350);
  s.node->run(act::jumpTo(0.5f, {100, 0}, 40, 2));
  s.node->run(act::rotateTo(0.5f, 10));
  // Two jumps in 30 frames are 15 frames each, so frame 8 lies just past the first peak of 40.
  s.h.frames(8);
  EXPECT_GT(s.node->position().y, 35);  // near the top of the first jump
  s.h.frames(22);
  EXPECT_EQ(s.node->position(), (Vec2{100, 0}));
  // From 350 to 10 the short way is 20 degrees onward. The angle isn't wrapped at 360, so it ends
  // at 370.
  EXPECT_FLOAT_EQ(s.node->rotation(), 370);
}

TEST(NodeLife, RemovingANodeStopsItsActionsTimersAndListeners) {
  Stage s;
  Node* child = s.node->addChild(Node::create());
  int fired = 0;
  child->run(act::sequence(act::delay(0.1f), act::call([&] { ++fired; })));
  child->schedule("t", 0.1f, [&] { ++fired; });
  auto listener = std::make_shared<TouchListener>();
  listener->began = [&](const Touch&) { return ++fired, true; };
  child->addTouchListener(listener);
  auto keep = child->shared_from_this();  // the test looks at it after the tree lets go
  // The parent is what leaves the tree, so the child's own work has to stop along with it.
  s.node->removeFromParent();
  s.h.wait(0.5f);
  s.h.tapView({10, 10});
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(child->runningActions(), 0);
  EXPECT_TRUE(child->touchListeners().empty());
}

TEST(NodeLife, ANodeRemovedByItsOwnCallBackSurvivesUntilTheCallBackReturns) {
  Stage s;
  std::weak_ptr<Node> watch;
  bool sawItAlive = false;
  {
    auto victim = Node::create();
    watch = victim;
    Node* raw = s.scene->addChild(std::move(victim));
    // The sequence still has a move to go when the call takes the node out, so the engine must
    // stop halfway through it. raw is captured by value because the enclosing block has ended by
    // the time the call runs.
    raw->run(act::sequence(act::delay(0.1f), act::call([&, raw] {
                             raw->removeFromParent();
                             raw->setPosition({1, 2});  // still a valid object here
                             sawItAlive = !watch.expired();
                           }),
                           act::moveTo(1, {5, 5})));
  }
  s.h.wait(0.2f);
  EXPECT_TRUE(sawItAlive);
  EXPECT_TRUE(watch.expired());
}

TEST(NodeLife, RemoveSelfTakesTheNodeOutAtTheEndOfItsSequence) {
  Stage s;
  s.node->run(act::sequence(act::fadeOut(0.2f), act::removeSelf()));
  // The removal is an instant step, so it happens in the frame that ends the fade.
  s.h.wait(0.2f);
  EXPECT_TRUE(s.scene->children().empty());
}

TEST(NodeLife, PausedEngineFreezesActionsAndTimers) {
  Stage s;
  int fired = 0;
  s.node->schedule("t", 0.5f, [&] { ++fired; });
  s.node->run(act::moveTo(1, {60, 0}));
  s.h.wait(0.25f);
  engine().pause();
  s.h.wait(2);
  EXPECT_EQ(fired, 0);
  EXPECT_NEAR(s.node->position().x, 15, 0.1f);
  engine().resume();
  // With the 2 s pause not counted, the timer has now waited 0.25 + 0.25 = 0.5 s and fires.
  s.h.wait(0.25f);
  EXPECT_EQ(fired, 1);
}

}  // namespace
