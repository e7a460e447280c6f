/*
 * Plays the mandap stage with scripted touches on the harness clock and checks its seven tools,
 * the places they fill and the times at which input is off. The Mandap fixture knows how a player
 * finishes each tool: doTool completes one and waits for the next to rise, and startAt chains
 * those calls so a test can begin at any tool. The timing constants must match the stage's
 * animations, because a touch sent before a tool stands on the tray is ignored. Two parameterised
 * fixtures repeat a test for both ways a touch ends and for the tools that play by themselves. The
 * last test sends random touches and checks that the stage can still be finished.
 */
#include "scenes/ritual/mandap_decoration.h"

#include <ostream>
#include <string>

#include "engine/progress.h"
#include "menus/setting_panel.h"
#include "tests/ritual/puja_fixture.h"

namespace {

using Place = Mandap_Decoration::Place;
using eng::TouchPhase;
using eng::Vec2;

// The current tool stands at the first point, where taps and drags begin. The others wait at the
// second, below the bottom edge of the screen.
constexpr Vec2 kOnTray{384, 120}, kWaiting{384, -380};
// A tool stands on the tray 1.7 s after the call that brings it.
constexpr float kToolIn = 1.75f, kFlyBack = 0.35f;
// Seconds from the tap on a tool to the call for the next one. Add kToolIn to find the next tool
// standing: after the blessing that is 1.4 + 1.75 = 3.15 s.
constexpr float kTilakSeconds = 3.2f, kBlessingOff = 1.4f, kSindoorOff = 1.4f, kPheraOff = 4.5f;
// A spot away from the places to be filled, so letting go here is a miss.
const Vec2 kEmptyFloor{384, 450};

class Mandap : public PujaTest {
 protected:
  // Returns with tool 1 standing on the tray and ready to be touched.
  Mandap_Decoration& start() {
    Mandap_Decoration& m = play<Mandap_Decoration>(13);
    h.wait(kToolIn);
    return m;
  }
  void dragTo(Mandap_Decoration& m, Place p) { h.dragAt(m, kOnTray, m.place(p)->position()); }
  // Tool k done the way a player does it, and the next tool risen.
  void doTool(Mandap_Decoration& m, int k) {
    // Tools 1, 4, 6 and 7 are tapped and play a show, while 2, 3 and 5 are dragged to a place.
    // Filling the last place of a dragged tool calls the next one at once, so those cases wait
    // only for the rise. Any other number does nothing.
    switch (k) {
      case 1:
        h.tapAt(m, kOnTray);
        return h.wait(kTilakSeconds + kToolIn);
      case 2:
        dragTo(m, Place::Garland1);
        dragTo(m, Place::Garland2);
        return h.wait(kToolIn);
      case 3:
        dragTo(m, Place::Bandhan);
        return h.wait(kToolIn);
      case 4:
        h.tapAt(m, kOnTray);
        return h.wait(kBlessingOff + kToolIn);
      case 5:
        dragTo(m, Place::Mangalsutra);
        return h.wait(kToolIn);
      case 6:
        h.tapAt(m, kOnTray);
        return h.wait(kSindoorOff + kToolIn);
      case 7:
        h.tapAt(m, kOnTray);
        return h.wait(kPheraOff + 1.1f);  // the tool sinks and the tray drops away
    }
  }
  // Tools 1 to k-1 done: tool k stands on the tray.
  Mandap_Decoration& startAt(int k) {
    // For k = 1 the loop does not run; for k = 3 it finishes tools 1 and 2. Sounds and sparkles
    // from those tools stay in the counts, so later totals must include them.
    Mandap_Decoration& m = start();
    for (int j = 1; j < k; ++j) doTool(m, j);
    return m;
  }
};

TEST_F(Mandap, TheSevenToolsRiseOneAfterAnotherAndTheLastOpensThePanel) {
  Mandap_Decoration& m = play<Mandap_Decoration>(13);
  h.wait(1.3f);
  // Aimed at where the tool is now and not at the tray, so the tap is ignored because the tool is
  // moving and not because it missed.
  h.tapAt(m, m.tool(1)->position());  // still rising
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 0);
  // Completes the same 1.75 s that start() would have waited.
  h.wait(kToolIn - 1.3f);
  for (int k = 1; k <= Mandap_Decoration::kToolCount; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(m.currentTool(), k);
    EXPECT_EQ(m.tool(k)->position(), kOnTray);
    EXPECT_EQ(m.tool(k)->pictureName(), "MD_Tool_" + std::to_string(k) + ".png");
    for (int j = 1; j <= Mandap_Decoration::kToolCount; ++j) {
      if (j == k) continue;
      EXPECT_EQ(m.tool(j)->position(), kWaiting) << "tool " << j;
    }
    EXPECT_FALSE(m.panel()->isFoldedOut());
    doTool(m, k);
  }
  EXPECT_EQ(m.currentTool(), Mandap_Decoration::kAllDone);
  EXPECT_EQ(m.tool(7)->position(), kWaiting);
  EXPECT_TRUE(m.finished());
  EXPECT_EQ(setting, m.panel()) << "the stage's panel global";
  EXPECT_TRUE(m.panel()->isFoldedOut());
  EXPECT_EQ(m.panel()->button(SettingPanel::Next)->opacity(), 255);
  EXPECT_EQ(m.tray()->position(), (Vec2{384, -500}));
  EXPECT_EQ(effectCount("cheer.mp3"), 1);
  EXPECT_EQ(effectCount("Tool_Exit.mp3"), 7 + 7 + 4 + 2)
      << "every rise and sink, every placement and the hand's two visits";
  // Two from the tilaks, four from the filled places, one from tools 4 and 6 together and one from
  // the pheras, eight in all.
  EXPECT_EQ(sparkles(), 2 + 4 + 1 + 1);
  for (Place p : {Place::Garland1, Place::Garland2, Place::Bandhan, Place::Mangalsutra}) {
    EXPECT_TRUE(m.filled(p));
    EXPECT_TRUE(m.place(p)->visible());
  }
  EXPECT_TRUE(m.tilak(1)->visible());
  EXPECT_TRUE(m.tilak(2)->visible());
  EXPECT_TRUE(m.sindoor()->visible());
}

TEST_F(Mandap, TheHandPutsATilakOnEachForeheadWhileTouchesWait) {
  Mandap_Decoration& m = start();
  h.tapAt(m, kOnTray);
  h.wait(1.0f);
  EXPECT_EQ(m.hand()->position(), (Vec2{610.30f, 783.74f}));
  EXPECT_TRUE(m.tilak(1)->visible());
  EXPECT_FALSE(m.tilak(2)->visible());
  // Falls between the two tilaks. If it were accepted, the tap count below would be 2.
  h.tapAt(m, kOnTray);
  h.wait(1.5f);
  EXPECT_EQ(m.hand()->position(), (Vec2{250.88f, 787.57f}));
  EXPECT_TRUE(m.tilak(2)->visible());
  // 1.0 + 1.5 s have passed, so this waits the last 0.7 s of the 3.2 s show.
  h.wait(kTilakSeconds - 2.5f);
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 1) << "taps while the hand moves are ignored";
  EXPECT_EQ(m.currentTool(), 2);
  EXPECT_TRUE(eng::engine().dispatchEnabled());
}

// The garland tool stays until both garlands are on; a filled place takes nothing more.
TEST_F(Mandap, TheGarlandToolStaysUntilBothGarlandsAreOn) {
  Mandap_Decoration& m = startAt(2);
  h.touchAt(m, TouchPhase::Began, kOnTray);
  EXPECT_EQ(m.draggedPicture()->pictureName(), "MD_Mala_1.png");
  EXPECT_TRUE(m.place(Place::Garland1)->visible());
  EXPECT_TRUE(m.place(Place::Garland2)->visible());
  h.touchAt(m, TouchPhase::Ended, kOnTray);
  // A new drag is ignored until the picture is back on the tool, so the next one has to wait for
  // it.
  h.wait(kFlyBack);

  dragTo(m, Place::Garland1);
  EXPECT_TRUE(m.filled(Place::Garland1));
  EXPECT_FALSE(m.place(Place::Garland2)->visible()) << "the empty one hides again";
  EXPECT_FALSE(m.draggedPicture()->visible());
  EXPECT_EQ(m.currentTool(), 2);
  h.wait(0.25f);
  EXPECT_EQ(m.place(Place::Garland1)->position(), (Vec2{559.88f, 662.76f})) << "settled";

  // Dropping on a filled place counts as a miss: the picture flies back and the other garland
  // stays empty.
  dragTo(m, Place::Garland1);
  EXPECT_FALSE(m.filled(Place::Garland2));
  EXPECT_EQ(m.currentTool(), 2);
  h.wait(kFlyBack);
  EXPECT_EQ(m.draggedPicture()->position(), kOnTray);
  EXPECT_FALSE(m.draggedPicture()->visible());
  EXPECT_TRUE(m.place(Place::Garland1)->visible());
  EXPECT_FALSE(m.place(Place::Garland2)->visible());

  dragTo(m, Place::Garland2);
  EXPECT_TRUE(m.filled(Place::Garland2));
  EXPECT_EQ(m.currentTool(), 3);
  // Two from the tilaks done by startAt and one for each garland.
  EXPECT_EQ(sparkles(), 2 + 2);
}

// Runs its test once with a released and once with a cancelled touch.
class MandapLetGo : public Mandap, public ::testing::WithParamInterface<TouchPhase> {};

// A cancelled touch ends the drag exactly as a release does.
TEST_P(MandapLetGo, OffThePlaceFliesThePictureBackToTheTool) {
  Mandap_Decoration& m = startAt(3);
  h.touchAt(m, TouchPhase::Began, kOnTray);
  h.wait(0.2f);
  EXPECT_TRUE(m.place(Place::Bandhan)->visible()) << "the place blinks";
  // The blink darkens the colour of the place, and letting go must restore it to white, as checked
  // below.
  EXPECT_LT(m.place(Place::Bandhan)->color().r, 100);
  h.touchAt(m, TouchPhase::Moved, kEmptyFloor);
  h.frames(1);
  h.touchAt(m, GetParam(), kEmptyFloor);
  EXPECT_FALSE(m.dragging());
  EXPECT_FALSE(m.place(Place::Bandhan)->visible());
  EXPECT_EQ(m.place(Place::Bandhan)->color(), eng::kWhite);
  h.tapAt(m, kOnTray);  // still flying back: ignored
  // Three taps come from startAt: one on tool 1 and one for each garland picked up. The fourth is
  // this pick-up, and the tap during the flight adds none.
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 3 + 1);
  h.wait(kFlyBack);
  EXPECT_EQ(m.draggedPicture()->position(), kOnTray);
  EXPECT_FALSE(m.draggedPicture()->visible());
  EXPECT_FALSE(m.filled(Place::Bandhan));

  dragTo(m, Place::Bandhan);
  EXPECT_TRUE(m.filled(Place::Bandhan));
  // The cast is unchecked, so this place has to remain a Progress node for the percentage to be
  // readable.
  auto* bandhan = static_cast<eng::Progress*>(m.place(Place::Bandhan));
  EXPECT_LT(bandhan->percentage(), 50) << "it ties from the left";
  h.wait(1.0f);
  EXPECT_EQ(bandhan->percentage(), 100);
}

INSTANTIATE_TEST_SUITE_P(Mandap, MandapLetGo,
                         ::testing::Values(TouchPhase::Ended, TouchPhase::Cancelled),
                         [](const auto& info) {
                           return info.param == TouchPhase::Ended ? "Released" : "Cancelled";
                         });

TEST_F(Mandap, TheMangalsutraSettlesFromBelow) {
  Mandap_Decoration& m = startAt(5);
  const Vec2 place = m.place(Place::Mangalsutra)->position();
  h.touchAt(m, TouchPhase::Began, kOnTray);
  // No release follows: reaching the place with a move is enough to fill it.
  h.touchAt(m, TouchPhase::Moved, place);
  EXPECT_TRUE(m.filled(Place::Mangalsutra));
  // The picture first drops 100 units below its place and then rises into it within the quarter
  // second waited next.
  EXPECT_EQ(m.place(Place::Mangalsutra)->position(), (place - Vec2{0, 100}));
  h.wait(0.25f);
  EXPECT_EQ(m.place(Place::Mangalsutra)->position(), (Vec2{205.75f, 726}));
  EXPECT_EQ(m.currentTool(), 6);
}

// One tool with the time its show keeps input off. The name becomes part of the test name, so it
// may hold only letters, digits and underscores.
struct OffCase {
  const char* name;
  int tool;
  float offSeconds;
};
// Found by GoogleTest when it prints a parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const OffCase& c, std::ostream* os) {
  *os << c.name;
}
class MandapInputOff : public Mandap, public ::testing::WithParamInterface<OffCase> {};

// The tapped tools that play by themselves switch input off for their show: no touch and no
// back key arrives, and input comes back on as the next tool is called.
TEST_P(MandapInputOff, WhileTheToolPlaysByItself) {
  const OffCase& c = GetParam();
  Mandap_Decoration& m = startAt(c.tool);
  h.tapAt(m, kOnTray);
  EXPECT_FALSE(eng::engine().dispatchEnabled());
  // Pressed while dispatch is off, so the key must not even reach the handler that writes the log
  // line.
  h.back();
  EXPECT_FALSE(h.log().contains("Keyback Called"));
  // Checks both sides of the switch: for the pheras, input is still off at 4.4 s and on again at
  // 4.55 s.
  h.wait(c.offSeconds - 0.1f);
  EXPECT_FALSE(eng::engine().dispatchEnabled());
  EXPECT_EQ(m.currentTool(), c.tool);
  h.wait(0.15f);
  EXPECT_TRUE(eng::engine().dispatchEnabled());
  EXPECT_EQ(m.currentTool(), c.tool + 1);
  EXPECT_EQ(running(), "Mandap_Decoration");
}

INSTANTIATE_TEST_SUITE_P(Mandap, MandapInputOff,
                         ::testing::Values(OffCase{"Blessing", 4, kBlessingOff},
                                           OffCase{"Sindoor", 6, kSindoorOff},
                                           OffCase{"Pheras", 7, kPheraOff}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mandap, ThePherasFillTheScreenThenFallAwayTileByTile) {
  Mandap_Decoration& m = startAt(7);
  h.tapAt(m, kOnTray);
  // Seven sparkles belong to tools 1 to 6, finished by startAt, and the eighth to this tap.
  EXPECT_EQ(sparkles(), 7 + 1) << "the pheras' burst comes at once";
  h.wait(0.6f);
  EXPECT_EQ(m.pheraGrid()->position(), (Vec2{0, 0}));
  h.wait(2.4f);
  // Tile scales mean something only once the grid has been split, so the test stops here if it has
  // not. This is 3.0 s after the tap.
  ASSERT_TRUE(m.pheraGrid()->tiled());
  // Compares the lowest and the highest tile of the first column; the lower one has already shrunk
  // further.
  EXPECT_LT(m.pheraGrid()->tileScale(0, 0), m.pheraGrid()->tileScale(0, 49))
      << "the bottom goes first";
  h.wait(0.7f);
  EXPECT_NE(m.pheraGrid()->position(), (Vec2{0, 0}));
}

TEST_F(Mandap, TheBackKeyLeavesForTheLevelMap) {
  Mandap_Decoration& m = start();
  // Leaves a finger down on the tool, so leaving must also work in the middle of a touch.
  h.touchAt(m, TouchPhase::Began, kOnTray);
  expectBackKeyLeaves();
}

// A player who keeps tapping and dragging everywhere while the stage animates still gets the
// stage done, and input is back on whenever the stage has settled.
TEST_F(Mandap, RestlessFingersNeverLeaveInputOffAndTheStageStillEnds) {
  Mandap_Decoration& m = play<Mandap_Decoration>(13);
  // The limit of 60 turns makes a stuck stage fail at the finished check below instead of looping
  // for ever.
  for (int turn = 0; turn < 60 && !m.finished(); ++turn) {
    fidget(m, 1.5f);
    h.wait(5.0f);  // longer than any show that switches input off
    ASSERT_TRUE(eng::engine().dispatchEnabled()) << "turn " << turn;
    const int k = m.currentTool();
    // The random touches may have finished a tool or left the next one still rising, so this turn
    // is skipped unless a tool stands ready.
    if (k > Mandap_Decoration::kToolCount || m.tool(k)->position() != kOnTray) continue;
    // Random drags may already have placed the first garland, and a filled place takes nothing
    // more.
    if (k == 2)
      dragTo(m, m.filled(Place::Garland1) ? Place::Garland2 : Place::Garland1);
    else if (k == 3)
      dragTo(m, Place::Bandhan);
    else if (k == 5)
      dragTo(m, Place::Mangalsutra);
    else
      h.tapAt(m, kOnTray);
    fidget(m, 2.0f);  // during the show it starts
  }
  EXPECT_TRUE(m.finished());
  EXPECT_TRUE(m.panel()->isFoldedOut());
  EXPECT_TRUE(eng::engine().dispatchEnabled());
}

}  // namespace
