// The tray and the washing tools: strokes, counting, sound guards, fades and completions.
#include <functional>
#include <optional>
#include <string_view>

#include "scenes/mehndi/mehndi_tools.h"
#include "tests/mehndi/mehndi_fixture.h"

namespace {

TEST_F(HandMehndiTest, LiftingMidStrokeSendsTheToolHomeAndKeepsItsCount) {
  startStage();
  pickUp(1);
  for (int i = 0; i < 10; ++i) workOn(i);
  const int counted = stage().toolCounter(1);
  ASSERT_GT(counted, 0);
  ASSERT_LT(counted, 31);

  lift();
  EXPECT_FALSE(stage().holding());
  h.wait(0.25f);
  EXPECT_NEAR(stage().holder()->position().distance(mehndi::toolLook(1).trayAt), 0, 1e-3);
  EXPECT_FALSE(stage().holder()->visible());
  EXPECT_TRUE(stage().tool(1)->visible());
  EXPECT_EQ(stage().toolCounter(1), counted);

  pickUp(1);
  workOnAll();
  EXPECT_EQ(stage().toolCounter(1), 31);
  EXPECT_FALSE(stage().holding()) << "the second stroke finishes what the first began";
}

// The finger leaving the window ends the stroke as lifting it does: the loop stops, the shower
// flies home, nothing more is counted, and the next touch starts afresh.
TEST_F(HandMehndiTest, ACancelledTouchEndsTheStrokeAsALiftDoes) {
  startStage();
  finishTool(1);
  pickUp(2);
  for (int i = 0; i < 4; ++i) workOn(i);
  const int rinsed = stage().toolCounter(2);
  ASSERT_GT(rinsed, 0);

  h.touchAt(stage(), eng::TouchPhase::Cancelled, stage().lastTouchPoint());
  h.frames(1);
  EXPECT_FALSE(stage().holding());
  h.wait(0.25f);
  EXPECT_NEAR(stage().holder()->position().distance(mehndi::toolLook(2).trayAt), 0, 1e-3);
  EXPECT_FALSE(stage().holder()->visible());
  EXPECT_TRUE(stage().tool(2)->visible()) << "its tray place is filled again";
  h.wait(6);
  for (const auto& e : h.audio().effects())
    EXPECT_FALSE(e.name == "Shower.mp3" && e.playing()) << "the shower's loop still plays";

  // A touch that misses the tray moves nothing and counts nothing.
  h.touchAt(stage(), eng::TouchPhase::Began, point(10));
  h.frames(1);
  for (int i = 4; i < 10; ++i) workOn(i);
  lift();
  EXPECT_FALSE(stage().holding());
  EXPECT_EQ(stage().toolCounter(2), rinsed);
  EXPECT_FALSE(stage().holder()->visible());

  pickUp(2);
  workOnAll();
  EXPECT_EQ(stage().toolCounter(2), 31) << "the next stroke goes on from the kept count";
}

TEST_F(HandMehndiTest, TheSoapRubsOncePerGuardAndAgainAtOnceAfterALift) {
  startStage();
  pickUp(1);
  workOn(0);
  EXPECT_EQ(effectCount("Soap_Rub.mp3"), 1);
  for (int i = 1; i < 6; ++i) workOn(i);
  EXPECT_EQ(effectCount("Soap_Rub.mp3"), 1) << "new bubbles within 1.28 s are silent";
  h.wait(1.3f);
  workOn(6);
  EXPECT_EQ(effectCount("Soap_Rub.mp3"), 2) << "the guard has run out";

  lift();
  h.wait(0.25f);  // the soap flies home
  pickUp(1);
  workOn(12);
  EXPECT_EQ(effectCount("Soap_Rub.mp3"), 3) << "lifting cancelled the guard";
}

TEST_F(HandMehndiTest, APointCountsOncePerTool) {
  startStage();
  pickUp(1);
  for (int i = 0; i < 8; ++i) workOn(i);
  const int soaped = stage().toolCounter(1);
  for (int i = 0; i < 8; ++i) workOn(i);
  EXPECT_EQ(stage().toolCounter(1), soaped);
  lift();
  h.wait(0.25f);
  finishTool(1);
  finishTool(2);
  finishTool(3);
  finishTool(4);

  // The bubbles are gone by now; the second shower counts the points by their drops.
  for (int i = 0; i < pointCount(); ++i) ASSERT_FALSE(stage().bubble(i)->visible());
  pickUp(5);
  workOn(0);
  const int rinsed = stage().toolCounter(5);
  EXPECT_GT(rinsed, 0);
  workOn(0);
  EXPECT_EQ(stage().toolCounter(5), rinsed);
}

struct Threshold {
  Limb limb;
  int tool, needed;
  // Whether the reward (a sparkle and a burst) comes with the completing move or 0.3 s later.
  bool rewardAtOnce;
  eng::Vec2 burstAt;
};
class ToolThreshold : public MehndiTest, public testing::WithParamInterface<Threshold> {
 protected:
  std::optional<eng::Vec2> newestBurst() const {
    std::optional<eng::Vec2> at;
    for (const auto& c : stage().children())
      if (std::string_view(c->kind()) == "Particles") at = c->position();
    return at;
  }
};

// A tool completes on the move that brings its count to what it needs, never before: every
// point for the first soap, shower and towel, fewer for the later tools. The washing tools
// reward at once, the others when the next tool turns white.
TEST_P(ToolThreshold, AToolCompletesWhenItsCountReachesItsThreshold) {
  const auto [stageLimb, tool, needed, rewardAtOnce, burstAt] = GetParam();
  limb = stageLimb;
  startStage();
  playUpTo(tool);
  pickUp(tool);
  ASSERT_TRUE(stage().holding());
  const int sparklesBefore = sparkles();
  for (int pass = 0; pass < 2 && stage().holding(); ++pass) {
    for (int i = 0; i < pointCount() && stage().holding(); ++i) {
      ASSERT_LT(stage().toolCounter(tool), needed) << "still held at point " << i;
      workOn(i);
    }
  }
  ASSERT_FALSE(stage().holding()) << "tool " << tool << " never completed";
  EXPECT_GE(stage().toolCounter(tool), needed);
  if (needed == pointCount()) {
    EXPECT_EQ(stage().toolCounter(tool), needed);
  }
  EXPECT_EQ(sparkles() - sparklesBefore, rewardAtOnce ? 1 : 0);

  h.wait(0.35f);
  EXPECT_EQ(sparkles() - sparklesBefore, 1);
  EXPECT_EQ(newestBurst(), burstAt);
  EXPECT_EQ(stage().tool(tool)->color(), (eng::Color3{100, 100, 100}));
  if (tool < 9) {
    EXPECT_EQ(stage().tool(tool + 1)->color(), eng::kWhite);
  }
}

constexpr eng::Vec2 kSoapBurst{387, 493}, kShowerBurst{376, 453}, kPalmBurst{395, 435};
constexpr eng::Vec2 kSoles{400, 560.36f};  // every reward of the foot
INSTANTIATE_TEST_SUITE_P(AllTools, ToolThreshold,
                         testing::Values(Threshold{Limb::Hand, 1, 31, false, kSoapBurst},
                                         Threshold{Limb::Hand, 2, 31, true, kShowerBurst},
                                         Threshold{Limb::Hand, 3, 31, true, kPalmBurst},
                                         Threshold{Limb::Hand, 4, 25, false, kPalmBurst},
                                         Threshold{Limb::Hand, 5, 25, true, kShowerBurst},
                                         Threshold{Limb::Hand, 6, 25, true, kPalmBurst},
                                         Threshold{Limb::Hand, 7, 25, false, kPalmBurst},
                                         Threshold{Limb::Hand, 8, 25, true, kShowerBurst},
                                         Threshold{Limb::Hand, 9, 25, true, kSoapBurst},
                                         Threshold{Limb::Foot, 1, 49, false, kSoles},
                                         Threshold{Limb::Foot, 2, 49, true, kSoles},
                                         Threshold{Limb::Foot, 3, 49, true, kSoles},
                                         Threshold{Limb::Foot, 4, 40, false, kSoles},
                                         Threshold{Limb::Foot, 5, 30, true, kSoles},
                                         Threshold{Limb::Foot, 6, 30, true, kSoles},
                                         Threshold{Limb::Foot, 7, 37, false, kSoles},
                                         Threshold{Limb::Foot, 8, 37, true, kSoles},
                                         Threshold{Limb::Foot, 9, 37, true, kSoles}),
                         [](const auto& info) {
                           return std::string(info.param.limb == Limb::Hand ? "Hand" : "Foot") +
                                  "Tool" + std::to_string(info.param.tool);
                         });

// The soap needs every point: a stroke that misses one leaves it in the hand until that point
// is reached.
TEST_P(EveryLimb, TheSoapWaitsForTheOnePointItMissed) {
  startStage();
  pickUp(1);
  const int missed = limb == Limb::Hand ? 15 : 21;  // a point no other point's pass reaches
  for (int i = 0; i < pointCount(); ++i)
    if (i != missed) workOn(i);
  EXPECT_TRUE(stage().holding());
  EXPECT_EQ(stage().toolCounter(1), pointCount() - 1);
  EXPECT_FALSE(stage().bubble(missed)->visible());
  workOn(missed);
  EXPECT_FALSE(stage().holding()) << "the last point completes it";
}

struct Rinse {
  int shower;
  std::function<eng::Sprite*(const MehndiStage&)> picture;
};
class ShowerRinse : public HandMehndiTest, public testing::WithParamInterface<Rinse> {};

// The first shower fades the dust and the second the cream, 3 per move; what is left when the
// shower completes is gone at once.
TEST_P(ShowerRinse, FadesItsPictureWhileMovedAndClearsItOnCompletion) {
  const Rinse& rinse = GetParam();
  startStage();
  playUpTo(rinse.shower);
  const eng::Sprite* picture = rinse.picture(stage());
  ASSERT_EQ(picture->opacity(), 255);
  pickUp(rinse.shower);
  for (int i = 0; i < 10; ++i) moveInLayer({700, 1000.0f - float(i)});  // over no point
  EXPECT_EQ(picture->opacity(), 255 - 30);
  EXPECT_EQ(stage().toolCounter(rinse.shower), 0);
  workOnAll();
  ASSERT_FALSE(stage().holding());
  EXPECT_EQ(picture->opacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    DustAndCream, ShowerRinse,
    testing::Values(Rinse{2, [](const MehndiStage& s) { return s.dustPicture(); }},
                    Rinse{5, [](const MehndiStage& s) { return s.creamPicture(); }}),
    [](const auto& info) { return "Shower" + std::to_string(info.param.shower); });

TEST_F(HandMehndiTest, TheThirdShowerFadesNothing) {
  startStage();
  playUpTo(8);
  pickUp(8);
  for (int i = 0; i < 10; ++i) moveInLayer({700, 1000.0f - float(i)});
  EXPECT_EQ(stage().designPicture()->opacity(), 255);
  EXPECT_EQ(stage().dustPicture()->opacity(), 0);
  EXPECT_EQ(stage().creamPicture()->opacity(), 0);
}

TEST_F(HandMehndiTest, OnlyTheConeIsMirroredAndTurned) {
  startStage();
  playUpTo(7);
  pickUp(7);
  EXPECT_TRUE(stage().holder()->flipX());
  EXPECT_FLOAT_EQ(stage().holder()->rotation(), 30);
  workOnAll();
  lift();
  settle();
  pickUp(8);
  EXPECT_FALSE(stage().holder()->flipX());
  EXPECT_FLOAT_EQ(stage().holder()->rotation(), 0);
}

TEST_F(HandMehndiTest, NoToolIsPickedUpWhileACompletionIsPending) {
  startStage();
  pickUp(1);
  workOnAll();
  ASSERT_FALSE(stage().holding());
  lift();
  h.wait(0.25f);  // the soap is home and still white; the 0.3 s sequence runs
  ASSERT_TRUE(stage().tool(1)->visible());
  pickUp(1);
  EXPECT_FALSE(stage().holding());
  lift();
  h.wait(0.1f);
  pickUp(2);
  EXPECT_TRUE(stage().holding());
  EXPECT_EQ(stage().activeTool(), 2);
}

}  // namespace
