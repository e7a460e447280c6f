/*
 * Plays the Ganpati_Sthapan stage by touch and checks its phases: ten tools dragged one after
 * another from the tray to their places, a tilak the hand applies while touches wait, three
 * offerings in a fixed order, and the plate's aarti that ends the stage. Progress is read from
 * picture tags, currentTool(), the hint hand's position, counted sound effects and the log. The
 * fixture's helpers drag and then wait just long enough for the stage to settle, so a run to the
 * end has to call them in the stage's own order.
 */
#include "scenes/ritual/ganpati_sthapan.h"

#include <ostream>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "menus/setting_panel.h"
#include "tests/ritual/puja_fixture.h"

namespace {

using Offering = Ganpati_Sthapan::Offering;
using eng::TouchPhase;
using eng::Vec2;

constexpr Vec2 kTray{100, 80}, kToolWaiting{-400, 80}, kToolHint{118, 50};
// A tool arrives 1.7 s after the call that brings it; the hand's tilak sweep takes 2.8 s.
constexpr float kToolIn = 1.75f, kSweep = 2.85f, kFlyBack = 0.25f;
// Tags on the stage's pictures. A tool's place goes from -1 to 1 when filled; the three that are
// offered later go on to 2 when offered and to 3 when the next step is taken.
constexpr int kNotPlaced = -1, kPlaced = 1, kOffered = 2, kPassedOn = 3;

class Ganpati : public PujaTest {
 protected:
  Ganpati_Sthapan& start() {
    Ganpati_Sthapan& g = play<Ganpati_Sthapan>(8);
    h.wait(kToolIn);
    return g;
  }
  // Needs tool k to be in the tray already. The wait covers the next tool's arrival, so calls for
  // k = 1, 2, 3 and on can follow each other directly.
  void placeTool(Ganpati_Sthapan& g, int k) {
    h.dragAt(g, kTray, g.use(k)->position());
    h.wait(kToolIn);
  }
  // The ten tools placed and the tilak applied: the offerings are next.
  void placeAllTools(Ganpati_Sthapan& g) {
    for (int k = 1; k <= Ganpati_Sthapan::kToolCount; ++k) placeTool(g, k);
    // The last placeTool has already waited through 1.75 s of the sweep, so 2.85 - 1.75 = 1.1 s
    // are left.
    h.wait(kSweep - kToolIn);
  }
  Vec2 sourceOf(Ganpati_Sthapan& g, Offering o) {
    // Indexed by Offering: the ladoos are taken from use picture 8, the banana from 7 and the
    // kalash from 3.
    static constexpr int kSources[] = {8, 7, 3};
    return g.use(kSources[o])->position();
  }
  void offer(Ganpati_Sthapan& g, Offering o) {
    h.dragAt(g, sourceOf(g, o), g.offeringPlace(o)->position());
    h.wait(kFlyBack);
  }
  Vec2 hintAt(Ganpati_Sthapan& g) { return g.hint()->tapHand()->position(); }
  int thaliMoves() {
    int n = 0;
    for (const auto& e : h.log().entries()) n += e.text.starts_with("Thali_Move=");
    return n;
  }
};

TEST_F(Ganpati, ToolsSlideInOneAfterAnotherAndEveryMoveSoundsTheWhoosh) {
  Ganpati_Sthapan& g = play<Ganpati_Sthapan>(8);
  h.wait(0.5f);
  h.tapAt(g, kTray);  // touches count from the start, but nothing is there yet
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 0);
  EXPECT_EQ(g.tool(1)->position(), kToolWaiting);
  h.wait(kToolIn - 0.5f);
  EXPECT_EQ(g.tool(1)->position(), kTray);
  EXPECT_EQ(effectCount("Tool_Exit.mp3"), 1);
  EXPECT_TRUE(g.hint()->tapHand()->visible());
  EXPECT_EQ(hintAt(g), kToolHint);

  placeTool(g, 1);
  EXPECT_EQ(g.use(1)->tag(), kPlaced);
  EXPECT_TRUE(g.use(1)->visible());
  EXPECT_EQ(g.use(1)->color(), eng::kWhite);
  EXPECT_EQ(g.currentTool(), 2);
  EXPECT_EQ(g.tool(1)->position(), kToolWaiting);
  EXPECT_EQ(g.tool(1)->pictureName(), "GS_Tool_0.png") << "the empty holder leaves";
  EXPECT_EQ(g.tool(2)->position(), kTray);
  EXPECT_EQ(effectCount("Tool_Exit.mp3"), 4) << "arrival, drop, leaving, arrival";
  EXPECT_EQ(sparkles(), 1);
}

struct DropCase {
  const char* name;
  Vec2 offset;  // from the place's centre, where the finger lets go
  bool placed;
};
void PrintTo(const DropCase& c, std::ostream* os) {
  *os << c.name;
}
class GanpatiDropZone : public Ganpati, public ::testing::WithParamInterface<DropCase> {};

// The idol's held picture is as big as its place; it counts once it meets the 30 by 30 square
// round the place's centre. The finger comes in from the side, so it crosses nothing on the way.
TEST_P(GanpatiDropZone, OnlyTheCentreSquarePlacesTheTool) {
  const DropCase& c = GetParam();
  Ganpati_Sthapan& g = start();
  const Vec2 to = g.use(1)->position() + c.offset;
  dragThrough(g, {kTray, {to.x, kTray.y}, to});
  // Shorter than the next tool's slide: currentTool() moves on at the drop, before tool 2 has
  // reached the tray.
  h.wait(kFlyBack);
  EXPECT_EQ(g.use(1)->tag(), c.placed ? kPlaced : kNotPlaced);
  EXPECT_EQ(g.currentTool(), c.placed ? 2 : 1);
  EXPECT_EQ(g.use(1)->visible(), c.placed);
}

// The square reaches 15 each way from the centre. With the held picture centred on the finger, 160
// to the side still meets it and 200 does not, so half the picture's width lies between 145 and
// 185.
INSTANTIATE_TEST_SUITE_P(Ganpati, GanpatiDropZone,
                         ::testing::Values(DropCase{"OnTheCentre", {0, 0}, true},
                                           DropCase{"MeetingTheSquare", {160, 0}, true},
                                           DropCase{"OnThePictureOffTheSquare", {200, 0}, false},
                                           DropCase{"BelowThePicture", {0, -420}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class GanpatiLetGo : public Ganpati, public ::testing::WithParamInterface<TouchPhase> {};

// A cancelled touch ends the drag exactly as a release does.
TEST_P(GanpatiLetGo, OffThePlaceSendsTheToolHomeIn02Seconds) {
  Ganpati_Sthapan& g = start();
  h.touchAt(g, TouchPhase::Began, kTray);
  EXPECT_EQ(g.tool(1)->pictureName(), "GS_Tool_0.png");
  EXPECT_NE(hintAt(g), kToolHint) << "the hint goes away";
  h.wait(0.2f);
  EXPECT_TRUE(g.use(1)->visible()) << "its place blinks";
  EXPECT_LT(g.use(1)->color().r, 100);
  h.touchAt(g, TouchPhase::Moved, {350, 80});
  h.frames(1);
  h.touchAt(g, TouchPhase::Moved, {600, 80});
  h.frames(1);
  h.touchAt(g, GetParam(), {600, 80});
  EXPECT_FALSE(g.dragging());
  EXPECT_FALSE(g.use(1)->visible());
  EXPECT_EQ(g.use(1)->color(), eng::kWhite);
  h.tapAt(g, kTray);  // still flying home: not picked up again
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 1);
  h.wait(kFlyBack);
  // By now the dragged picture has landed and is hidden, and the tray shows the tool again in
  // place of the empty holder.
  EXPECT_EQ(g.draggedPicture()->position(), kTray);
  EXPECT_FALSE(g.draggedPicture()->visible());
  EXPECT_EQ(g.tool(1)->pictureName(), "GS_Tool_1.png");
  EXPECT_EQ(g.use(1)->tag(), kNotPlaced);
  h.wait(0.5f);
  EXPECT_TRUE(g.hint()->tapHand()->visible());
  EXPECT_EQ(hintAt(g), kToolHint);

  placeTool(g, 1);  // and it can still be placed
  EXPECT_EQ(g.currentTool(), 2);
}

INSTANTIATE_TEST_SUITE_P(Ganpati, GanpatiLetGo,
                         ::testing::Values(TouchPhase::Ended, TouchPhase::Cancelled),
                         [](const auto& info) {
                           return info.param == TouchPhase::Ended ? "Released" : "Cancelled";
                         });

TEST_F(Ganpati, TheHandLeavesTheTilakWhileTouchesWait) {
  Ganpati_Sthapan& g = start();
  // Stops one short, since placeTool would wait through most of the sweep this test has to watch.
  for (int k = 1; k < Ganpati_Sthapan::kToolCount; ++k) placeTool(g, k);
  h.dragAt(g, kTray, g.use(10)->position());  // placed on the way, up to 0.25 s ago
  EXPECT_EQ(g.currentTool(), Ganpati_Sthapan::kAllPlaced);
  h.wait(0.5f);
  const int taps = effectCount("Tap_Sound.mp3");
  h.tapAt(g, sourceOf(g, Offering::Ladoo));
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), taps) << "the hand is moving";
  EXPECT_FALSE(g.dragging());
  EXPECT_FALSE(g.tilak()->visible());
  h.wait(1.0f);
  EXPECT_TRUE(g.tilak()->visible());
  EXPECT_EQ(g.tilak()->scale(), 1.05f);
  // 0.5 + 1.0 + 1.4 = 2.9 s after the drag, just past the 2.8 s sweep: the hand is back at about x
  // -397.57, out to the left.
  h.wait(1.4f);
  EXPECT_EQ(g.hand()->position(), (Vec2{1202.43f - 1600, 595.48f}));
  h.wait(0.5f);
  EXPECT_EQ(hintAt(g), sourceOf(g, Offering::Ladoo));
  h.touchAt(g, TouchPhase::Began, sourceOf(g, Offering::Ladoo));
  EXPECT_TRUE(g.dragging()) << "and now it is ready";
}

TEST_F(Ganpati, OfferingsAndTheAartiGoOnlyInTheirOrder) {
  Ganpati_Sthapan& g = start();
  placeAllTools(g);
  const int taps = effectCount("Tap_Sound.mp3");
  // Banana, kalash and plate are tried before their turn. The taps are counted from after the
  // tools, so an unchanged count shows that none was picked up.
  offer(g, Offering::Banana);
  offer(g, Offering::Kalash);
  h.tapAt(g, g.use(4)->position());
  h.wait(0.5f);
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), taps) << "none is ready before the ladoos";
  EXPECT_EQ(thaliMoves(), 0);

  struct Step {
    Offering offering;
    std::vector<std::pair<int, int>> marks;  // use picture, tag after the offering
    Vec2 hint;
  };
  const Vec2 plateHint = g.use(4)->position() + Vec2{0, -25};
  // Each offering marks its own use picture 2 and moves the one before it to 3, while the hint
  // goes on to what comes next: the banana at 7, the kalash at 3, then a point 25 below the
  // plate's centre.
  for (const Step& step :
       {Step{Offering::Ladoo, {{8, kOffered}}, g.use(7)->position()},
        Step{Offering::Banana, {{7, kOffered}, {8, kPassedOn}}, g.use(3)->position()},
        Step{Offering::Kalash, {{3, kOffered}, {7, kPassedOn}}, plateHint}}) {
    SCOPED_TRACE(step.offering);
    offer(g, step.offering);
    EXPECT_EQ(g.offeringPlace(step.offering)->tag(), kPlaced);
    EXPECT_TRUE(g.offeringPlace(step.offering)->visible());
    for (auto [use, mark] : step.marks) EXPECT_EQ(g.use(use)->tag(), mark) << "use " << use;
    h.wait(0.5f);
    EXPECT_EQ(hintAt(g), step.hint);
  }
  EXPECT_EQ(sparkles(), 10 + 1 + 3);
}

TEST_F(Ganpati, TheKalashLetGoOffItsPlaceGoesBackOnItsStand) {
  Ganpati_Sthapan& g = start();
  placeAllTools(g);
  offer(g, Offering::Ladoo);
  offer(g, Offering::Banana);
  const Vec2 stand = sourceOf(g, Offering::Kalash);
  h.touchAt(g, TouchPhase::Began, stand);
  EXPECT_FALSE(g.use(3)->visible()) << "lifted";
  EXPECT_TRUE(g.offeringPlace(Offering::Kalash)->visible());
  h.touchAt(g, TouchPhase::Moved, {150, 600});
  h.frames(1);
  h.touchAt(g, TouchPhase::Ended, {150, 600});
  // The stand stays empty during the flight home and is filled again once it ends. The tag is
  // still 1, not 2, and the hint asks for the kalash once more.
  EXPECT_FALSE(g.offeringPlace(Offering::Kalash)->visible());
  EXPECT_FALSE(g.use(3)->visible());
  h.wait(kFlyBack);
  EXPECT_TRUE(g.use(3)->visible());
  EXPECT_FALSE(g.draggedPicture()->visible());
  EXPECT_EQ(g.use(3)->tag(), kPlaced);
  h.wait(0.5f);
  EXPECT_EQ(hintAt(g), stand);
}

TEST_F(Ganpati, TheAartiCirclesTwiceThroughAllEightPointsThenTheStageEnds) {
  Ganpati_Sthapan& g = start();
  placeAllTools(g);
  for (Offering o : {Offering::Ladoo, Offering::Banana, Offering::Kalash}) offer(g, o);
  const Vec2 home = g.use(4)->position();
  const std::vector<Vec2> ring{{364.54f, 321.06f}, {210.94f, 393.98f}, {173.06f, 497.61f},
                               {251.90f, 597.40f}, {381.95f, 605.07f}, {508.93f, 572.45f},
                               {562.18f, 471.70f}, {531.46f, 342.17f}};
  h.touchAt(g, TouchPhase::Began, home);
  EXPECT_EQ(g.use(4)->z(), 2);
  EXPECT_EQ(g.use(3)->tag(), kPassedOn);
  // Two rounds of eight points, 18 frames each. At i = 4 the tap uses up one frame itself, so 17
  // are left.
  for (int i = 0; i < 16; ++i) {
    if (i == 4) {
      h.tapAt(g, g.use(4)->position());  // a second tap during the aarti is nothing
      h.frames(17);
    } else {
      h.frames(18);  // 0.3 s a point
    }
    SCOPED_TRACE(i);
    // The second bell is heard from i = 7 because the second round opens as the plate reaches the
    // eighth point.
    EXPECT_EQ(effectCount("Aarti_Bell.mp3"), i < 7 ? 1 : 2) << "the bell opens each round";
    EXPECT_NEAR(g.use(4)->position().x, ring[i % 8].x, 0.5f);
    EXPECT_NEAR(g.use(4)->position().y, ring[i % 8].y, 0.5f);
  }
  EXPECT_EQ(thaliMoves(), 16);
  // Ten tools, three offerings and one for the plate; the tap at i = 4 added none.
  EXPECT_EQ(effectCount("Tap_Sound.mp3"), 10 + 3 + 1);
  // The 17th leg leads home: 17 × 0.3 = 5.1 s since the touch.
  h.frames(18);
  EXPECT_EQ(g.use(4)->position(), home);
  EXPECT_EQ(g.plateStep(), 1);

  // Up to 5.9 s, where the stage must still be running; the 0.15 s after it lead to 6.05 s, just
  // past the end at 6 s.
  h.wait(6.0f - 5.1f - 0.1f);
  EXPECT_FALSE(g.finished());
  h.wait(0.15f);
  EXPECT_TRUE(g.finished());
  EXPECT_TRUE(g.panel()->isFoldedOut());
  EXPECT_EQ(g.panel()->button(SettingPanel::Next)->opacity(), 255);
  EXPECT_EQ(effectCount("cheer.mp3"), 1);
  int flowers = 0;
  for (const auto& child : g.children())
    if (auto* p = dynamic_cast<eng::ParticleSystem*>(child.get()))
      flowers += p->fileName().starts_with("Flower_Particle_") && p->position() == Vec2{384, 1250};
  EXPECT_EQ(flowers, 3);

  h.tapAt(g, home);
  h.wait(1.0f);
  EXPECT_EQ(thaliMoves(), 16) << "the plate circles once a stage";
}

TEST_F(Ganpati, TheBackKeyLeavesForTheLevelMapWithInputOffUntilTheFade) {
  Ganpati_Sthapan& g = start();
  // A drag is under way when the key comes, so leaving has to work with a tool in hand.
  h.touchAt(g, TouchPhase::Began, kTray);
  expectBackKeyLeaves();
}

// A player who keeps tapping and dragging everywhere while the stage animates still gets the
// stage done, and input is on whenever the stage has settled.
TEST_F(Ganpati, RestlessFingersNeverLeaveInputOffAndTheStageStillEnds) {
  Ganpati_Sthapan& g = play<Ganpati_Sthapan>(8);
  for (int turn = 0; turn < 60 && !g.finished(); ++turn) {
    fidget(g, 1.5f);
    h.wait(0.5f);
    ASSERT_TRUE(eng::engine().dispatchEnabled()) << "turn " << turn;
    // While the hand sweeps or a picture is held, a deliberate drag would not count, so this turn
    // is passed over.
    if (g.hand()->runningActions() > 0 || g.dragging()) continue;
    if (g.currentTool() <= Ganpati_Sthapan::kToolCount) {
      if (g.tool(g.currentTool())->position() == kTray)
        h.dragAt(g, kTray, g.use(g.currentTool())->position());
      continue;
    }
    for (Offering o : {Offering::Ladoo, Offering::Banana, Offering::Kalash})
      if (g.offeringPlace(o)->tag() != kPlaced) {
        // One offering a turn, the first not yet placed, which keeps to the order the stage asks
        // for.
        h.dragAt(g, sourceOf(g, o), g.offeringPlace(o)->position());
        break;
      }
    // Tag 2 lasts only until the plate is taken, so this does not tap the plate again once the
    // aarti has begun.
    if (g.use(3)->tag() == kOffered) h.tapAt(g, g.use(4)->position());
  }
  // The aarti may have started as late as the last turn, and the stage ends 6 s after the plate is
  // touched.
  h.wait(6.5f);
  EXPECT_TRUE(g.finished());
  EXPECT_TRUE(g.panel()->isFoldedOut());
  EXPECT_TRUE(eng::engine().dispatchEnabled());
  EXPECT_EQ(thaliMoves(), 16);
}

}  // namespace
