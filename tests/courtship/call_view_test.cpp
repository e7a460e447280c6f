#include "scenes/courtship/call_view.h"

#include <map>
#include <vector>

#include "menus/setting_panel.h"
#include "tests/harness/stage_test.h"

namespace {

using Button = SettingPanel::Button;
constexpr double kFrameTolerance = 0.02;
constexpr double kEndOfCall = 35.2;

class Call : public testkit::StageTest {
 protected:
  CallView& start() { return play<CallView>(1); }
  // The button's position is in the panel's own coordinates, so the tap goes through the panel and
  // not through the call's layer.
  void tap(SettingPanel& p, Button b) { h.tapAt(p, p.button(b)->position()); }
  // Plays the call to its end and lets the panel fold out.
  void playThrough() { h.wait(float(kEndOfCall) + 0.7f); }
};

// When each line appears: two seconds after the scene is shown comes line 1, then each line stays
// for its reading time, 1.5 s below 11 bytes and 0.1 s a byte plus 0.5 s from there on.
struct LineStart {
  int line;
  double at;
};
constexpr LineStart kTimeline[] = {
    {0, 0.0},   {1, 2.0},   {2, 4.3},  {3, 7.6},
    {4, 9.4},   {5, 11.5},  // "Nothing special…" is 18 bytes, not 16 characters: 2.3 s
    {6, 13.8},  {7, 17.1},  {8, 19.2}, {9, 22.7},  // the 53-byte line stays 5.8 s
    {10, 28.5},                                    // "Why Not!" is 8 bytes: 1.5 s
    {11, 30.0}, {12, 32.8},
};

TEST_F(Call, EachLineAppearsInItsSpeakersBubbleAfterThePreviousLinesReadingTime) {
  CallView& call = start();
  std::map<int, double> shownAt{{0, 0.0}};
  double endedAt = -1;
  while (sincePlay() < kEndOfCall + 0.5) {
    h.frames(1);
    // Keeps the time of the first frame that shows a line. Stepping one frame at a time is what
    // makes the small tolerance possible.
    if (!shownAt.contains(call.lineIndex())) shownAt[call.lineIndex()] = sincePlay();
    if (endedAt < 0 && call.panel()->isFoldedOut()) endedAt = sincePlay();
  }

  for (const LineStart& row : kTimeline) {
    SCOPED_TRACE(call.dialogue()[row.line]);
    // A line that never showed must stop the test here, because operator[] below would quietly
    // insert it with a time of 0.
    ASSERT_TRUE(shownAt.contains(row.line));
    EXPECT_NEAR(shownAt[row.line], row.at, kFrameTolerance);
  }
  EXPECT_NEAR(endedAt, kEndOfCall, kFrameTolerance);
}

// Mid-pop, a bubble stands in the screen's layout where it stands in a portrait window, also in
// a landscape one: it grows from the same point.
TEST_F(Call, ABubblePopsTheSameWayInEitherShapeOfWindow) {
  std::vector<eng::Rect> midPop;
  for (const eng::Size window : {eng::Size{768, 1024}, eng::Size{1024, 768}}) {
    SCOPED_TRACE(window.width);
    testkit::Harness shaped(window);
    eng::engine().view().setDesignSize(window);
    CallView& call = play<CallView>(1);
    shaped.wait(2.1f);  // line 1 is growing
    const float scale = call.bubbleLayer(1)->scale();
    EXPECT_TRUE(scale > 0 && scale != 1) << "mid-pop";
    const eng::Sprite& bubble = *call.bubble(1);
    const eng::Size size = bubble.contentSize();
    midPop.push_back((call.worldToNode() * bubble.nodeToWorld())
                         .apply(eng::Rect{0, 0, size.width, size.height}));
  }
  EXPECT_NEAR(midPop[1].minX(), midPop[0].minX(), 0.01);
  EXPECT_NEAR(midPop[1].minY(), midPop[0].minY(), 0.01);
  EXPECT_NEAR(midPop[1].size.width, midPop[0].size.width, 0.01);
}

TEST_F(Call, TheShownBubbleGrowsWhileTheOtherShrinks) {
  CallView& call = start();
  EXPECT_EQ(call.bubbleLayer(0)->scale(), 1);
  EXPECT_EQ(call.bubbleLayer(1)->scale(), 0);
  EXPECT_EQ(call.bubbleText(0)->text(), "Hey");

  h.wait(2.6f);  // line 1 and its 0.5 s growth
  EXPECT_EQ(call.bubbleText(1)->text(), "Hello,How are you?");
  EXPECT_NEAR(call.bubbleLayer(1)->scale(), 1, 1e-3);
  EXPECT_EQ(call.bubbleLayer(0)->scale(), 0);

  h.wait(2.3f);  // line 2 back in the upper-left bubble
  EXPECT_EQ(call.bubbleText(0)->text(), "Am fine, and what about you?");
  EXPECT_NEAR(call.bubbleLayer(0)->scale(), 1, 1e-3);
  EXPECT_EQ(call.bubbleLayer(1)->scale(), 0);
}

TEST_F(Call, TheEndHidesBothBubblesBurstsOnceAndOpensThePanel) {
  CallView& call = start();
  h.wait(float(kEndOfCall) - 0.1f);
  EXPECT_FALSE(call.panel()->isFoldedOut());
  h.wait(0.8f);
  EXPECT_EQ(call.bubbleLayer(0)->scale(), 0);
  EXPECT_EQ(call.bubbleLayer(1)->scale(), 0);
  EXPECT_TRUE(call.panel()->isFoldedOut());
  EXPECT_EQ(call.panel()->button(Button::Next)->opacity(), 255);
  EXPECT_EQ(effectCount("cheer.mp3"), 1);
  // Well past the end, the index rests on the last line and the burst's sound has not come again.
  h.wait(5);
  EXPECT_EQ(call.lineIndex(), 12);
  EXPECT_EQ(effectCount("cheer.mp3"), 1);
}

TEST_F(Call, TouchesAndTheBackKeyArriveOnlyFromTwoSecondsOn) {
  CallView& call = start();
  const eng::Vec2 p{700, 100};
  h.wait(1.8f);
  h.tapAt(call, p);
  h.back();
  EXPECT_NE(call.lastTouchPoint(), p);
  h.wait(0.8f);
  // At 2.6 s the scene is listening, yet the early back key has had no effect: it was dropped, not
  // put off.
  EXPECT_EQ(running(), "CallView");
  EXPECT_EQ(levelMapsMade, 0);
  h.tapAt(call, p);
  EXPECT_NEAR(call.lastTouchPoint().x, p.x, 0.01);
  EXPECT_NEAR(call.lastTouchPoint().y, p.y, 0.01);
}

TEST_F(Call, TapsAnywhereChangeNothing) {
  CallView& call = start();
  h.wait(2.2f);  // listening from 2 s on
  for (eng::Vec2 p : {eng::Vec2{195, 804}, {562, 349}, {384, 512}, {700, 100}}) {
    h.dragAt(call, p, p + eng::Vec2{30, -20});
    h.tapAt(call, p);
  }
  EXPECT_EQ(call.lineIndex(), 1);
  h.wait(4.3f - float(sincePlay()) + 0.05f);
  EXPECT_EQ(call.lineIndex(), 2);
  EXPECT_TRUE(h.audio().effects().empty());
  EXPECT_EQ(running(), "CallView");
}

TEST_F(Call, BackLeavesForTheLevelMapOnce) {
  start();
  h.wait(5);
  h.back();
  h.frames(6);
  // The second press comes while the first is still leading away, and must not make a second map.
  h.back();
  h.wait(2.5f);
  EXPECT_EQ(running(), "LevelScreen");
  EXPECT_EQ(levelMapsMade, 1);
}

TEST_F(Call, ReplayStartsTheCallAgainFromTheFirstLine) {
  CallView& call = start();
  playThrough();
  tap(*call.panel(), Button::Replay);
  h.wait(1.1f);
  ASSERT_EQ(running(), "CallView");
  // The replay runs a new scene, so the checks go on with its layer; call belongs to the scene
  // that was left. The cast relies on the class name asserted just above.
  auto* again = static_cast<CallView*>(eng::engine().runningScene()->mainLayer());
  EXPECT_EQ(again->lineIndex(), 0);
  EXPECT_EQ(again->bubbleText(0)->text(), "Hey");
  EXPECT_EQ(again->bubbleLayer(0)->scale(), 1);
  h.wait(2.05f);
  EXPECT_EQ(again->lineIndex(), 1);
  EXPECT_EQ(whichLevel, 1);
}

TEST_F(Call, NextLeadsToTheDinnerDate) {
  CallView& call = start();
  playThrough();
  tap(*call.panel(), Button::Next);
  h.wait(4.1f);
  EXPECT_EQ(whichLevel, 2);
  EXPECT_EQ(running(), "Dating_View");
}

}  // namespace
