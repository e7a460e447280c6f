// The stage from the first group to the settings panel, another design after it, and leaving.
#include <functional>

#include "app/game_state.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"
#include "tests/mehndi/mehndi_fixture.h"

namespace {

using eng::Vec2;
using mehndi::Paint;

// Design 1 is played to its end and design 2 after it, to show that the return to the strip can be
// repeated. Tools 7 to 9 belong to the design and are done again for the second one; the work
// before them is kept.
TEST_F(HandMehndiTest, EveryFinishedDesignBringsTheStripBackAndOpensThePanel) {
  startStage();
  playUpTo(7, 1);
  EXPECT_EQ(stage().designPicture()->pictureName(), "HM_Mehandi1.png");
  EXPECT_TRUE(stage().designPicture()->visible());
  finishTool(7);
  finishTool(8);
  EXPECT_EQ(stage().designPicture()->pictureName(), "HM_RedMehandi1.png");
  // The last tool is worked directly, so the waits below count from the end of its second pass.
  pickUp(9);
  workOnAll();
  workOnAll();
  ASSERT_FALSE(stage().holding());

  auto* panel = setting_HMV;
  ASSERT_NE(panel, nullptr);
  // At 0.35 s the step and the strip are already back while the panel is still folded; at 1.05 s
  // the panel is out. The two checks fix that order.
  h.wait(0.35f);
  EXPECT_EQ(stage().stepNumber(), 3);
  EXPECT_EQ(stage().designStrip()->position(), stage().config().strip.choosing);
  EXPECT_FALSE(panel->isFoldedOut());
  h.wait(0.7f);
  EXPECT_TRUE(panel->isFoldedOut());
  EXPECT_EQ(panel->button(SettingPanel::Next)->opacity(), 255);
  EXPECT_EQ(effectCount("cheer.mp3"), 1) << "the phase-complete burst";

  // The finger is lifted first, so the tap on the thumbnail starts as a new touch.
  lift();
  h.wait(1.0f);  // the strip has glided in
  tapThumbnail(2);
  EXPECT_EQ(stage().chosenDesign(), 2);
  EXPECT_EQ(stage().tool(7)->color(), eng::kWhite);
  // A new design clears the counters of its own three tools, but the cream marks stay on every
  // point, so play resumes at tool 7.
  for (int t = 7; t <= 9; ++t) EXPECT_EQ(stage().toolCounter(t), 0);
  EXPECT_EQ(stage().paintMarks().count(Paint::Creamed), pointCount());
  settle();
  EXPECT_EQ(stage().designPicture()->pictureName(), "HM_Mehandi2.png");
  EXPECT_TRUE(stage().tool(7)->visible());

  playUpTo(10);
  EXPECT_EQ(stage().designPicture()->pictureName(), "HM_RedMehandi2.png");
  // The count runs over the whole test: one cheer for each finished design.
  EXPECT_EQ(effectCount("cheer.mp3"), 2) << "the panel opens again";
}

TEST_F(HandMehndiTest, AThumbnailTapWhileTheStripIsDisabledDoesNothing) {
  startStage();
  playUpTo(7, 3);
  ASSERT_EQ(stage().chosenDesign(), 3);
  ASSERT_FALSE(stage().designStrip()->enabled());
  // With the strip back where thumbnails are normally tapped, its position cannot be why the tap
  // fails; only its disabled state is left.
  stage().designStrip()->setPosition(stage().config().strip.choosing);  // back in reach
  tapThumbnail(5);
  EXPECT_EQ(stage().chosenDesign(), 3);
  EXPECT_EQ(stage().stepNumber(), 4);
}

// The foot's panel folds out 1 s after each design is dried, alone: no burst and no sparkle
// come with it, as the dryer has had its own.
TEST_F(FootMehndiTest, EveryFinishedDesignOpensThePanelAloneASecondAfterTheDryer) {
  startStage();
  playUpTo(9, 3);
  pickUp(9);
  workOnAll();
  workOnAll();
  ASSERT_FALSE(stage().holding());
  // Earlier tools and the dryer have sparkled by now, so the later check compares with this count
  // and not with zero.
  const int rewarded = sparkles();
  SettingPanel* p = panel();
  ASSERT_NE(p, nullptr);
  // The waits add up to 0.9 s and then 1.05 s, one on each side of the 1 s delay.
  h.wait(0.9f);
  EXPECT_FALSE(p->isFoldedOut());
  h.wait(0.15f);
  EXPECT_TRUE(p->isFoldedOut());
  EXPECT_EQ(sparkles(), rewarded);
  EXPECT_EQ(effectCount("cheer.mp3"), 0) << "no phase-complete burst";

  // The panel is folded in again, or the last check would pass without a second opening. The tap
  // point is in the button's own units, so half its size is its centre.
  const eng::Sprite* toggle = p->button(SettingPanel::Toggle);
  h.tapAt(*toggle, {toggle->contentSize().width / 2, toggle->contentSize().height / 2});
  h.wait(1.0f);
  ASSERT_FALSE(p->isFoldedOut());
  tapThumbnail(2);
  settle();
  EXPECT_EQ(stage().designPicture()->pictureName(), "LM_Mehnadi2.png");
  playUpTo(10);
  EXPECT_EQ(stage().designPicture()->pictureName(), "LM_RedMehandi2.png");
  h.wait(1.1f);
  EXPECT_TRUE(p->isFoldedOut()) << "the second design opens it again";
}

// The foot leaves with the dispatch off: nothing reaches any listener during the fade.
TEST_F(FootMehndiTest, TheBackKeyStopsTheSoundsAndLeavesWithTheDispatchOff) {
  // Tool 2 is in use when the key comes, so the sounds are checked on a working stage and not an
  // idle one.
  startStage();
  finishTool(1);
  pickUp(2);
  workOn(3);
  h.back();
  EXPECT_TRUE(h.log().contains("Keyback Called"));
  // Checked before the wait, while the fade is still running.
  EXPECT_FALSE(eng::engine().dispatchEnabled());
  for (const auto& e : h.audio().effects()) EXPECT_FALSE(e.playing()) << e.name;
  h.wait(1.1f);
  ASSERT_NE(levelMap, nullptr);
  EXPECT_EQ(eng::engine().runningScene(), levelMap.get());
  EXPECT_EQ(setting_LMV, nullptr);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. `reach` runs on a freshly started stage and brings it to the state in which the key
// is pressed.
struct Moment {
  const char* name;
  std::function<void(HandMehndiTest&)> reach;
};

// Deriving from the fixture lets the test pass itself to `reach`. The lambdas stand outside the
// class, so the fixture helpers they call must be public.
class BackKeyAt : public HandMehndiTest, public testing::WithParamInterface<Moment> {};

// The back key leaves for the level map through a 1 s fade whatever the stage is doing and
// stops every sound.
TEST_P(BackKeyAt, LeavesForTheLevelMap) {
  startStage();
  GetParam().reach(*this);
  h.back();
  EXPECT_TRUE(h.log().contains("Keyback Called"));
  for (const auto& e : h.audio().effects()) EXPECT_FALSE(e.playing()) << e.name;
  h.wait(1.1f);
  ASSERT_NE(levelMap, nullptr);
  EXPECT_EQ(eng::engine().runningScene(), levelMap.get());
  EXPECT_EQ(setting_HMV, nullptr) << "the stage's panel is gone with it";
}

INSTANTIATE_TEST_SUITE_P(Moments, BackKeyAt,
                         testing::Values(Moment{"NothingHeld", [](HandMehndiTest&) {}},
                                         Moment{"ShowerRunning",
                                                [](HandMehndiTest& t) {
                                                  t.finishTool(1);
                                                  t.pickUp(2);
                                                  t.workOn(3);
                                                }},
                                         Moment{"StepChangePending",
                                                [](HandMehndiTest& t) {
                                                  t.finishTool(1);
                                                  t.finishTool(2);
                                                  // Tool 3 goes through completeTool, unlike the two
                                                  // before it, as the key must come before the step
                                                  // change has happened.
                                                  t.completeTool(3);
                                                }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
