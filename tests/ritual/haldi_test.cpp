// The turmeric application: one continuous stroke paints, any number of strokes wipe, each
// checkpoint counts once, and the sounds are rationed.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sources/changed_source.h"
#include "menus/setting_panel.h"
#include "tests/ritual/haldi_fixture.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;
using Application = TurmericTest;
using Paint = Haldi::Paint;

// Where the remover has come to rest 1.05 s after the last checkpoint was painted; the wipe that
// starts a removal begins here.
constexpr Vec2 kRemoverAtRest{672, 223};

// The times at which an effect was started.
std::vector<double> startTimes(testkit::Harness& h, const std::string& name) {
  std::vector<double> times;
  // The log's own order is kept, and expectApart relies on it when it subtracts neighbouring
  // times.
  for (const auto& e : h.audio().effects())
    if (e.name == name) times.push_back(e.time);
  return times;
}

// The path comes in by value, so the shared constant keeps its order and only the copy is
// reversed.
std::vector<Vec2> backOver(std::vector<Vec2> path) {
  std::ranges::reverse(path);
  return path;
}

void expectApart(const std::vector<double>& times, double seconds) {
  // Starting at 1 compares each start with the one before, so an empty list or a single start
  // passes. The 1e-6 absorbs rounding: with 0.73, starts at 2.00 and 2.73 pass, while 2.00 and
  // 2.70 fail.
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], seconds - 1e-6);
}

TEST_F(Application, TouchesInTheFirstTwoSecondsAreIgnored) {
  // The scene is run directly so that the test itself decides how long to wait before the first
  // touch.
  eng::engine().runScene(Haldi::scene());
  auto& app = runningLayer<Haldi>();
  h.wait(1.5f);
  paint(app, kFaceAndRightArm, /*lift=*/false);
  EXPECT_FALSE(app.applying());
  EXPECT_EQ(app.progress(), 0);
  // The ignored stroke has to end before another can begin; the waits then add up to 1.5 + 0.6 =
  // 2.1 s, just past the limit.
  h.touchAt(app, TouchPhase::Ended, app.lastTouchPoint());
  h.wait(0.6f);
  paint(app, kFaceAndRightArm, /*lift=*/false);
  EXPECT_TRUE(app.applying());
  EXPECT_GT(app.progress(), 0);
}

TEST_F(Application, OneStrokeOverEveryCheckpointPaintsTheBride) {
  Haldi& app = startApplication();
  // The finger stays down so that brushThrough carries on the same stroke; a lift here would throw
  // the coat away.
  paint(app, kFaceAndRightArm, /*lift=*/false);
  EXPECT_TRUE(app.leafInHand()->visible());
  EXPECT_FALSE(app.leafInBowl()->visible());
  EXPECT_EQ(app.leafInHand()->position(), (app.lastTouchPoint() + Vec2{0, 100}));
  EXPECT_EQ(app.turmeric()->opacity(), 255) << "waiting under the copy";
  brushThrough(app, kLegsMidriffAndLeftArm);

  // The last checkpoint ends the stroke by itself: the leaf is already gone from the hand although
  // the finger has not been lifted.
  EXPECT_EQ(app.progress(), Haldi::kApplied);
  EXPECT_EQ(app.checkpoints().count(Paint::Painted), Haldi::kCheckpointCount);
  EXPECT_FALSE(app.applying());
  EXPECT_FALSE(app.leafInHand()->visible());
  // The reward may be any of the three sparkles, so their counts are added and the sum has to be
  // exactly one.
  EXPECT_EQ(
      effectCount("Sparkle_2.mp3") + effectCount("Sparkle_3.mp3") + effectCount("Sparkle_4.mp3"),
      1);
  EXPECT_GE(effectCount("wax liquid rub.mp3"), 1);
  h.touchAt(app, TouchPhase::Ended, app.lastTouchPoint());
  EXPECT_EQ(app.progress(), Haldi::kApplied) << "lifting afterwards loses nothing";
  h.wait(1.05f);
  EXPECT_GT(app.bowlFront()->position().x, 2000) << "the bowl has left";
  EXPECT_EQ(app.remover()->position(), kRemoverAtRest);
}

TEST_F(Application, WithoutTheBrushPictureTheStrokeStillPaintsTheBride) {
  // The wrapper takes the place of the whole source list and hides the brush before the scene
  // starts, so the stroke below runs without the picture from its first touch.
  auto& assets = eng::engine().assets();
  auto withoutBrush = std::make_shared<eng::ChangedSource>(assets.sources().front());
  withoutBrush->hide("brush.png");
  assets.setSources({withoutBrush});

  Haldi& app = startApplication();
  paint(app, kFaceAndRightArm, /*lift=*/false);
  brushThrough(app, kLegsMidriffAndLeftArm);
  EXPECT_EQ(app.progress(), Haldi::kApplied) << "the placeholder brush marks the checkpoints";
  EXPECT_EQ(std::ranges::count(assets.missing(), std::string("brush.png")), 1);
}

// The finger leaving the window ends the stroke as lifting it does.
TEST_F(Application, LiftingBeforeTheEndLosesTheWholeCoat) {
  // Each pass starts the application afresh, so the second ending does not inherit marks from the
  // first.
  for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
    Haldi& app = startApplication();
    paint(app, kFaceAndRightArm, /*lift=*/false);
    ASSERT_GT(app.progress(), 0);
    h.touchAt(app, end, app.lastTouchPoint());
    EXPECT_EQ(app.progress(), 0);
    EXPECT_FALSE(app.applying());
    EXPECT_EQ(app.checkpoints().count(Paint::Bare), Haldi::kCheckpointCount);
    EXPECT_TRUE(app.leafInBowl()->visible());
    EXPECT_FALSE(app.leafInHand()->visible());
    h.frames(1);
    // No touch has begun since the last one ended, so this move belongs to no stroke.
    h.touchAt(app, TouchPhase::Moved, {300, 300});
    EXPECT_EQ(app.progress(), 0) << "a move after the stroke paints nothing";

    paint(app, kWholeBride);
    EXPECT_EQ(app.progress(), Haldi::kApplied) << "a second stroke can still do it all";
  }
}

TEST_F(Application, WipingTakesAnyNumberOfStrokesAndCountsEachCheckpointOnce) {
  Haldi& app = startApplication();
  paintAll(app);
  wipe(app, kRemoverAtRest, kFaceAndRightArm);
  const int afterFirst = app.progress();
  EXPECT_TRUE(app.removing()) << "a lifted finger keeps the removal going";
  EXPECT_EQ(app.turmeric()->opacity(), 0) << "copied into the cover";
  // Progress counts on from kApplied by one for each cleaned checkpoint: with four cleaned it
  // stands at kApplied + 4.
  EXPECT_EQ(afterFirst - Haldi::kApplied, app.checkpoints().count(Paint::Cleaned));

  // Anywhere, once wiping has begun; back over cleaned places nothing counts again.
  wipe(app, app.lastTouchPoint(), backOver(kFaceAndRightArm));
  EXPECT_EQ(app.progress(), afterFirst);
  EXPECT_EQ(app.remover()->position(), (app.lastTouchPoint() + Vec2{0, 100}));
  // This stroke begins far from the remover and still wipes, because the removal is already under
  // way.
  wipe(app, {100, 100}, kLegsMidriffAndLeftArm);

  EXPECT_EQ(app.progress(), Haldi::kRemoved);
  EXPECT_FALSE(app.removing());
  EXPECT_TRUE(app.panel()->isFoldedOut());
  EXPECT_EQ(effectCount("cheer.mp3"), 1);
  h.wait(1.05f);
  EXPECT_GT(app.remover()->position().x, 1000) << "the remover has left";
}

TEST_F(Application, AfterTheRemovalTouchesDoNothing) {
  Haldi& app = startApplication();
  paintAll(app);
  wipe(app, kRemoverAtRest, kWholeBride);
  ASSERT_EQ(app.progress(), Haldi::kRemoved);
  h.wait(1.1f);
  // The count is taken after the wait, so sounds from the end of the removal are in it and any
  // later one must come from the touches below.
  const size_t sounds = h.audio().effects().size();
  paint(app, kWholeBride);
  wipe(app, app.remover()->position(), kWholeBride);
  EXPECT_EQ(app.progress(), Haldi::kRemoved);
  EXPECT_FALSE(app.applying());
  EXPECT_FALSE(app.removing());
  EXPECT_EQ(h.audio().effects().size(), sounds);
}

// Only the bowl, its leaf and a remover at rest start anything; a touch on the bowl as it
// leaves must not throw away a finished coat.
TEST_F(Application, WhereAStrokeMayBegin) {
  Haldi& app = startApplication();
  wipe(app, {100, 900}, kFaceAndRightArm);
  EXPECT_FALSE(app.applying());
  EXPECT_FALSE(app.removing());
  EXPECT_EQ(app.progress(), 0);

  paint(app, kWholeBride);
  ASSERT_EQ(app.progress(), Haldi::kApplied);
  // The remover needs about a second to arrive, so after 0.2 s both it and the bowl are still
  // moving when they are tapped.
  h.wait(0.2f);
  h.tapAt(app, app.bowlFront()->position());
  h.tapAt(app, app.remover()->position());
  EXPECT_FALSE(app.applying());
  EXPECT_FALSE(app.removing()) << "the remover is still sliding in";
  EXPECT_EQ(app.progress(), Haldi::kApplied);
  EXPECT_EQ(app.checkpoints().count(Paint::Painted), Haldi::kCheckpointCount);
}

TEST_F(Application, TheRubSoundsAreRationedAndOnlyForNewCheckpoints) {
  Haldi& app = startApplication();
  paintAll(app);
  expectApart(startTimes(h, "wax liquid rub.mp3"), 0.73);
  wipe(app, kRemoverAtRest, kFaceAndRightArm);
  const int wipes = effectCount("applying_mask.mp3");
  EXPECT_GE(wipes, 1);
  // A full second is longer than the 0.86 s ration, so silence on the way back can only mean that
  // no new checkpoint was reached.
  h.wait(1);
  wipe(app, app.lastTouchPoint(), backOver(kFaceAndRightArm));
  EXPECT_EQ(effectCount("applying_mask.mp3"), wipes) << "nothing new under the remover";
  wipe(app, {100, 100}, kLegsMidriffAndLeftArm);
  expectApart(startTimes(h, "applying_mask.mp3"), 0.86);
}

// Moves of under a unit still reach checkpoints: they are tested wherever the brush is.
TEST_F(Application, ASlowStrokeCountsLikeAFastOne) {
  Haldi& app = startApplication();
  h.touchAt(app, TouchPhase::Began, {672, 73});
  // The brush does not sit at the finger. Taking this offset from the checkpoint gives the finger
  // position that puts the brush right on it.
  const Vec2 reach = app.brushPoint() - app.lastTouchPoint();
  const Vec2 target = Vec2{396, 834} - reach;
  h.frames(1);
  h.touchAt(app, TouchPhase::Moved, target + Vec2{0, -70});
  // The jump to 70 units below must not mark the checkpoint already, or the slow approach would
  // prove nothing.
  ASSERT_EQ(app.checkpoints().mark(2), Paint::Bare);
  for (int i = 1; i <= 100; ++i) {
    h.frames(1);
    // Each move is 0.7 units: step 50 is still 35 short, and step 100 arrives, since 100 * 0.7 =
    // 70.
    h.touchAt(app, TouchPhase::Moved, target + Vec2{0, -70 + 0.7f * float(i)});
  }
  EXPECT_EQ(app.checkpoints().mark(2), Paint::Painted) << "the checkpoint at (396, 834)";
}

TEST_F(Application, TheBackKeyLeavesForTheLevelMapOnce) {
  startApplication();
  h.back();
  // The second press comes while the first is still being carried out and must not make another
  // level map.
  h.back();
  h.wait(0.6f);
  EXPECT_EQ(running(), "LevelScreen");
  EXPECT_EQ(levelMapsMade, 1);
}

}  // namespace
