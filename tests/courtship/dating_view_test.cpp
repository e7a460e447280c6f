/*
 * Plays the dating stage with a simulated finger and clock, and checks what the scene shows,
 * sounds and records at chosen moments. The fixture builds the stage, waits until the tools have
 * popped in, and has a helper for each kind of move. Each helper also waits out its move, because
 * the stage turns input away in the meantime. Tests that look inside such a busy time send the
 * touches and waits themselves. Once all five tasks are done, the stage ends and its settings
 * panel opens.
 */
#include "scenes/courtship/dating_view.h"

#include <string>
#include <vector>

#include "menus/setting_panel.h"
#include "tests/harness/stage_test.h"

namespace {

using Place = Dating_View::Place;
using Button = SettingPanel::Button;

// Tools pop in one after another; the last is whole 2.25 s after the build.
constexpr float kToolsIn = 2.3f;
// Seconds a move needs to play out. The helpers add 0.05 s to each, so a carpet costs 0.75 s; if
// the scene's timings outgrow that margin, the next touch is lost and a later check fails.
constexpr float kCarpetBusy = 0.7f, kHeartBusy = 2.5f, kFlyBack = 0.3f;
// No place may take an item here: tests that let go at this point expect it to fly home.
const eng::Vec2 kEmptyFloor{400, 650};

class Date : public testkit::StageTest {
 protected:
  Dating_View& start() {
    Dating_View& date = play<Dating_View>(2);
    h.wait(kToolsIn);
    return date;
  }
  eng::Vec2 toolAt(Dating_View& d, int k) { return d.tool(k)->position(); }
  void tapTool(Dating_View& d, int k) { h.tapAt(d, toolAt(d, k)); }
  // Drags tool k's item from the tool to a point and lets go there.
  void dragItem(Dating_View& d, int k, eng::Vec2 to) {
    h.dragAt(d, toolAt(d, k), to);
    h.wait(kFlyBack + 0.05f);
  }
  void dragItem(Dating_View& d, int k, Place p) { dragItem(d, k, d.place(p)->position()); }
  void layCarpet(Dating_View& d) {
    tapTool(d, 1);
    h.wait(kCarpetBusy + 0.05f);
  }
  void fillHeart(Dating_View& d) {
    tapTool(d, 5);
    h.wait(kHeartBusy + 0.05f);
  }
  // One task by its tool, done the way a player does it.
  void doTask(Dating_View& d, int k) {
    // Tools 2 and 3 serve two places each, so their tasks take two drags. A number outside 1 to 5
    // does nothing.
    switch (k) {
      case 1:
        return layCarpet(d);
      case 2:
        dragItem(d, 2, Place::A);
        return dragItem(d, 2, Place::B);
      case 3:
        dragItem(d, 3, Place::C);
        return dragItem(d, 3, Place::D);
      case 4:
        return dragItem(d, 4, Place::Four);
      case 5:
        return fillHeart(d);
    }
  }
};

// At 1.1 s the first tool has begun to show while the fifth is still at scale 0, so a tap on its
// spot must make no sound. The second wait brings the total to 2.3 s, by when one pop sound per
// tool has played.
TEST_F(Date, ToolsPopInOneByOneWithTheHintOnTheCarpet) {
  Dating_View& date = play<Dating_View>(2);
  h.wait(1.1f);
  EXPECT_GT(date.tool(1)->scale(), 0);
  EXPECT_EQ(date.tool(5)->scale(), 0);
  tapTool(date, 5);  // still folded: cannot be hit
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 0);
  h.wait(kToolsIn - 1.1f);
  EXPECT_EQ(date.tool(5)->scale(), 1);
  EXPECT_EQ(effectCount("Button_Scale.mp3"), 5);
  EXPECT_TRUE(date.hint()->tapHand()->visible());
  EXPECT_EQ(date.hint()->tapHand()->position(), toolAt(date, 1));
}

// The designs run from 0 to 10, so twelve taps are the fewest that show the wrap: the eleventh
// lays design 10, the twelfth design 0 again. The carpet's tool keeps full opacity after its task
// is done, since it can still be used.
TEST_F(Date, CarpetDesignsCycleFromZeroToTenAndBack) {
  Dating_View& date = start();
  std::vector<std::string> laid;
  for (int tap = 0; tap < 12; ++tap) {
    layCarpet(date);
    laid.push_back(date.carpet()->pictureName());
  }
  std::vector<std::string> expected;
  for (int design : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0})
    expected.push_back("Dating_carpet_" + std::to_string(design) + ".png");
  EXPECT_EQ(laid, expected);
  EXPECT_TRUE(date.taskDone(1));
  EXPECT_EQ(date.tool(1)->opacity(), 255);
  EXPECT_EQ(date.carpet()->percentage(), 100);
  EXPECT_FALSE(date.hint()->tapHand()->position() == toolAt(date, 1));
}

// The second tap comes 0.6 s after the first, inside the 0.7 s, and the third at 0.75 s, just
// outside. The index already stands at 1 before the third tap, so it names the design that tap
// will lay, not the one on the floor.
TEST_F(Date, ATapWhileTheCarpetIsLaidDoesNothing) {
  Dating_View& date = start();
  tapTool(date, 1);
  h.wait(0.6f);  // filled, resting
  tapTool(date, 1);
  h.wait(0.15f);
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 1);
  EXPECT_EQ(date.carpetIndex(), 1);
  tapTool(date, 1);
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 2);
  EXPECT_EQ(date.carpet()->pictureName(), "Dating_carpet_1.png");
}

struct PairCase {
  int tool;
  Place first, second;
};
class PairOrder : public Date, public ::testing::WithParamInterface<PairCase> {};

// Drops on the first place, on the first again, then on the second. For {2, A, B} the repeated
// drop on A must neither fill B nor finish task 2; the drop on B does both.
TEST_P(PairOrder, IsCompleteOnlyWithBothPlaces) {
  const auto [tool, first, second] = GetParam();
  Dating_View& date = start();
  dragItem(date, tool, first);
  EXPECT_TRUE(date.placed(first));
  EXPECT_TRUE(date.place(first)->visible());
  EXPECT_FALSE(date.place(second)->visible());
  EXPECT_FALSE(date.taskDone(tool));
  EXPECT_EQ(date.tool(tool)->opacity(), 255);
  EXPECT_EQ(date.tool(tool)->pictureName(), "Dating_Tool_" + std::to_string(tool) + ".png");

  // The filled place takes nothing more: the item comes home.
  dragItem(date, tool, first);
  EXPECT_FALSE(date.placed(second));
  EXPECT_FALSE(date.place(second)->visible());
  EXPECT_EQ(date.draggedPicture()->position(), toolAt(date, tool));

  dragItem(date, tool, second);
  EXPECT_TRUE(date.placed(second));
  EXPECT_TRUE(date.taskDone(tool));
  EXPECT_EQ(date.tool(tool)->opacity(), 150);
  // Which of the three sounds a landing plays is left open and only the total is fixed: two
  // landings make two, so the refused drop in between must stay silent.
  EXPECT_EQ(
      effectCount("Sparkle_2.mp3") + effectCount("Sparkle_3.mp3") + effectCount("Sparkle_4.mp3"),
      2);
}

INSTANTIATE_TEST_SUITE_P(Date, PairOrder,
                         ::testing::Values(PairCase{2, Place::A, Place::B},
                                           PairCase{2, Place::B, Place::A},
                                           PairCase{3, Place::C, Place::D},
                                           PairCase{3, Place::D, Place::C}));

TEST_F(Date, TheItemLandsAsSoonAsItTouchesAFreePlace) {
  Dating_View& date = start();
  const eng::Vec2 from = toolAt(date, 4), to = date.place(Place::Four)->position();
  EXPECT_FALSE(date.musicNotes()->emitting());
  h.touchAt(date, eng::TouchPhase::Began, from);
  EXPECT_EQ(date.tool(4)->pictureName(), "Dating_Blank_Btn.png");
  EXPECT_TRUE(date.place(Place::Four)->visible());
  h.wait(0.2f);  // blinking: darkened by now
  EXPECT_LT(date.place(Place::Four)->color().r, 100);
  // The finger advances a tenth of the way per frame, and the loop ends as soon as the scene lets
  // go of the item, so the landing is proved before the touch ends.
  for (float t = 0.1f; t <= 1.0f && date.holding(); t += 0.1f) {
    h.frames(1);
    h.touchAt(date, eng::TouchPhase::Moved, from + (to - from) * t);
  }
  EXPECT_TRUE(date.placed(Place::Four));
  EXPECT_TRUE(date.taskDone(4));
  EXPECT_TRUE(date.musicNotes()->emitting());
  // The blink darkens the picture, so a landing must also restore white; merely stopping the blink
  // could leave the place dark.
  EXPECT_EQ(date.place(Place::Four)->color(), eng::kWhite);
  h.touchAt(date, eng::TouchPhase::Ended, to);
  h.wait(0.5f);
  EXPECT_EQ(date.tool(4)->opacity(), 150);
  EXPECT_EQ(date.tool(4)->pictureName(), "Dating_Tool_4.png");
}

// The finger leaves the window while it holds the food: the food goes home as on a release,
// the places stop blinking, and the next touch starts afresh.
TEST_F(Date, ACancelledDragSendsTheItemHomeAsAReleaseDoes) {
  Dating_View& date = start();
  h.touchAt(date, eng::TouchPhase::Began, toolAt(date, 2));
  h.touchAt(date, eng::TouchPhase::Moved, kEmptyFloor);
  h.touchAt(date, eng::TouchPhase::Cancelled, kEmptyFloor);
  EXPECT_FALSE(date.holding());
  for (Place p : {Place::A, Place::B}) {
    EXPECT_FALSE(date.place(p)->visible());
    EXPECT_EQ(date.place(p)->runningActions(), 0) << "no longer blinking";
  }
  h.wait(kFlyBack + 0.05f);
  EXPECT_EQ(date.draggedPicture()->position(), toolAt(date, 2));
  EXPECT_FALSE(date.draggedPicture()->visible());
  h.touchAt(date, eng::TouchPhase::Moved, date.place(Place::A)->position());
  EXPECT_FALSE(date.placed(Place::A)) << "a later move carries nothing";
}

TEST_F(Date, LettingGoOffAFreePlaceSendsTheItemHomeAndHidesTheEmptyPlaces) {
  Dating_View& date = start();
  dragItem(date, 2, Place::A);
  h.dragAt(date, toolAt(date, 2), kEmptyFloor);
  EXPECT_FALSE(date.holding());
  EXPECT_TRUE(date.place(Place::A)->visible());
  EXPECT_FALSE(date.place(Place::B)->visible());
  tapTool(date, 3);  // the item is still flying home: ignored
  // A tool whose item is held shows the blank button, so the unchanged picture proves that the tap
  // picked nothing up.
  EXPECT_EQ(date.tool(3)->pictureName(), "Dating_Tool_3.png");
  h.wait(kFlyBack + 0.05f);
  EXPECT_EQ(date.draggedPicture()->position(), toolAt(date, 2));
  EXPECT_FALSE(date.draggedPicture()->visible());
  EXPECT_EQ(date.tool(2)->pictureName(), "Dating_Tool_2.png");

  for (Place p : {Place::C, Place::D, Place::Four}) {
    h.dragAt(date, toolAt(date, p == Place::Four ? 4 : 3), kEmptyFloor);
    h.wait(kFlyBack + 0.05f);
    EXPECT_FALSE(date.place(p)->visible());
    EXPECT_FALSE(date.placed(p));
  }
}

TEST_F(Date, TheHeartToolDimsAfterASecondAndTheHeartFillsOverTheNext) {
  Dating_View& date = start();
  tapTool(date, 5);
  struct Moment {
    float at;
    uint8_t toolOpacity;
    float percent;
  };
  // The moments count from the tap, while a wait takes a span, so each round waits only the
  // difference: 0.9, 0.2, 0.9 and 0.6 s.
  float waited = 0;
  for (const Moment m : {Moment{0.9f, 255, 0}, {1.1f, 150, 0}, {2.0f, 150, 50}, {2.6f, 150, 100}}) {
    h.wait(m.at - waited);
    waited = m.at;
    SCOPED_TRACE(m.at);
    EXPECT_EQ(date.tool(5)->opacity(), m.toolOpacity);
    EXPECT_NEAR(date.heart()->percentage(), m.percent, 3);
  }
  EXPECT_TRUE(date.taskDone(5));
}

// The first back key falls 0.5 s into the heart's 2.5 s. Waiting 2.5 s more passes the end of the
// filling, which shows the key to be dropped, not kept for later; the second key leaves, and just
// one map is made.
TEST_F(Date, TheBackKeyWaitsWhileTheHeartFills) {
  Dating_View& date = start();
  tapTool(date, 5);
  h.wait(0.5f);
  h.back();
  h.wait(kHeartBusy);
  EXPECT_EQ(running(), "Dating_View");
  EXPECT_EQ(date.heart()->percentage(), 100);
  EXPECT_EQ(date.tool(5)->opacity(), 150);
  EXPECT_TRUE(date.taskDone(5));
  EXPECT_TRUE(eng::engine().dispatchEnabled());

  h.back();
  h.wait(1.1f);
  EXPECT_EQ(running(), "LevelScreen");
  EXPECT_EQ(levelMapsMade, 1);
}

class TaskOrder : public Date, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(TaskOrder, ThePanelOpensOnceWhenTheLastTaskIsDone) {
  Dating_View& date = start();
  const std::vector<int>& order = GetParam();
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_FALSE(date.finished()) << "before task " << order[i];
    doTask(date, order[i]);
  }
  h.wait(0.6f);
  EXPECT_TRUE(date.finished());
  EXPECT_TRUE(date.panel()->isFoldedOut());
  EXPECT_EQ(date.panel()->button(Button::Next)->opacity(), 255);
  EXPECT_EQ(effectCount("cheer.mp3"), 1);

  layCarpet(date);  // still usable, but the stage ends only once
  EXPECT_EQ(effectCount("cheer.mp3"), 1);
}

// The orders end on the heart, the carpet and the drag of tool 4, so the panel is seen to open
// after each of these kinds of move.
INSTANTIATE_TEST_SUITE_P(Date, TaskOrder,
                         ::testing::Values(std::vector<int>{1, 2, 3, 4, 5},
                                           std::vector<int>{5, 4, 3, 2, 1},
                                           std::vector<int>{3, 1, 5, 2, 4}));

TEST_F(Date, NextLeavesForTheFollowingStage) {
  Dating_View& date = start();
  for (int k = 1; k <= Dating_View::kToolCount; ++k) doTask(date, k);
  h.wait(2.1f);  // the panel listens from 2 s after the build; long past
  h.tapAt(*date.panel(), date.panel()->button(Button::Next)->position());
  h.wait(4.1f);
  EXPECT_EQ(whichLevel, 3);
  EXPECT_NE(running(), "Dating_View");
}

}  // namespace
