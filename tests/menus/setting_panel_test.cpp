#include "menus/setting_panel.h"

#include <algorithm>
#include <utility>

#include "app/game_state.h"
#include "app/navigation.h"
#include "engine/actions.h"
#include "menus/level_screen.h"
#include "menus/splash_screen.h"
#include "tests/menus/menu_fixture.h"

namespace {

using Button = SettingPanel::Button;

class Panel : public MenuTest {
 protected:
  // Keeps the stage's address so that a test can later tell whether another one has taken its
  // place.
  SettingPanel& panelOf(int stage) {
    stage_ = &playStage(stage);
    return *stage_->panel();
  }
  // Aims at where the button is now. A folded-in button shares the toggle's position, so the row
  // must be out before any other button is tapped.
  void tap(SettingPanel& p, Button b) { h.tapAt(p, p.button(b)->position()); }
  // Where a folded-out button stands, whether or not it is there.
  void tapFoldOutPlace(SettingPanel& p, Button b) { h.tapAt(p, p.foldOutPosition(b)); }
  void finishStage(SettingPanel& p) {
    p.openSettingPanel();
    h.wait(0.6f);  // the row folds out
  }
  // The next button's whole run: overlay, advert, redirect and the 1 s fade.
  void next(SettingPanel& p) {
    tap(p, Button::Next);
    h.wait(4.1f);
  }
  int advertsShown() const { return int(std::ranges::count(hostCalls, "ShowFullScreenAd()V")); }

  StandInStage* stage_ = nullptr;
};

// The row runs along the top edge, above what a stage shows.
TEST_F(Panel, SitsInTheTopLeftCornerWithTheRowFoldedUnderIt) {
  SettingPanel& p = panelOf(3);
  EXPECT_EQ(p.button(Button::Toggle)->position(), eng::Vec2(60, 1095));
  EXPECT_EQ(p.foldOutPosition(Button::Next), eng::Vec2(460, 1095));
  for (Button b : {Button::Replay, Button::LevelMap, Button::Video, Button::Next})
    EXPECT_EQ(p.button(b)->scale(), 0);
  // Next is hidden by its opacity as well as by the folding; finishing a stage raises it to 255.
  EXPECT_EQ(p.button(Button::Next)->opacity(), 0);
}

// A landscape window shows the portrait layout, the row in its place.
TEST_F(Panel, LandscapeKeepsTheRowWhereThePortraitLayoutHasIt) {
  // The panel must be made after the landscape harness and isIphone5 are in place, so that it is
  // laid out for that window. It needs no stage, as its positions can be read without running it.
  testkit::Harness wide({1024, 768});
  isIphone5 = true;
  auto panel = SettingPanel::make();
  EXPECT_EQ(panel->button(Button::Toggle)->position(), eng::Vec2(60, 1095));
  EXPECT_EQ(panel->foldOutPosition(Button::Replay), eng::Vec2(160, 1095));
}

TEST_F(Panel, TheToggleFoldsTheRowOutAndIn) {
  SettingPanel& p = panelOf(3);
  tap(p, Button::Toggle);
  h.wait(0.6f);
  EXPECT_TRUE(p.isFoldedOut());
  EXPECT_EQ(p.button(Button::Video)->position(), p.foldOutPosition(Button::Video));
  EXPECT_FLOAT_EQ(p.button(Button::Video)->scale(), 1);
  EXPECT_EQ(h.audio().effectNames(), std::vector<std::string>{"TapSound.mp3"});

  tap(p, Button::Toggle);
  h.wait(0.6f);
  EXPECT_FALSE(p.isFoldedOut());
  EXPECT_EQ(p.button(Button::Video)->position(), p.button(Button::Toggle)->position());
  EXPECT_FLOAT_EQ(p.button(Button::Video)->scale(), 0);
}

TEST_F(Panel, ASecondQuickTapOnTheToggleIsIgnored) {
  SettingPanel& p = panelOf(3);
  tap(p, Button::Toggle);
  // Too soon for the toggle to listen again. The second tap is dropped, not kept for later, so the
  // row ends folded out and one sound is heard.
  h.wait(0.2f);
  tap(p, Button::Toggle);
  h.wait(0.6f);
  EXPECT_TRUE(p.isFoldedOut());
  EXPECT_EQ(h.audio().effectNames().size(), 1u);
}

TEST_F(Panel, DuringAStageTheNextButtonCannotBeTapped) {
  SettingPanel& p = panelOf(3);
  tap(p, Button::Toggle);
  h.wait(0.6f);
  tapFoldOutPlace(p, Button::Next);
  // Longer than the 4.1 s a whole next run takes, so a redirect started by mistake would have
  // shown by now.
  h.wait(5);
  EXPECT_EQ(whichLevel, 3);
  EXPECT_EQ(running(), "StandInStage");
  EXPECT_TRUE(hostCalls.empty());
}

TEST_F(Panel, AFinishedStageShowsTheNextButtonEvenAfterFoldingInAndOut) {
  SettingPanel& p = panelOf(3);
  finishStage(p);
  EXPECT_TRUE(p.isFoldedOut());
  EXPECT_EQ(p.button(Button::Next)->opacity(), 255);
  // Folding in and out again must not take the next button away once the stage is finished.
  tap(p, Button::Toggle);
  h.wait(0.6f);
  tap(p, Button::Toggle);
  h.wait(0.6f);
  next(p);
  EXPECT_EQ(stagesMade, std::vector<int>{4});
  EXPECT_EQ(whichLevel, 4);
}

TEST_F(Panel, NextShowsTheWaitingOverlayThenStartsTheFollowingStage) {
  SettingPanel& p = panelOf(2);
  finishStage(p);
  tap(p, Button::Next);
  // The stage number moves on at the tap itself, from 2 to 3, about 3 s before stage 3 is built.
  EXPECT_EQ(whichLevel, 3);
  EXPECT_EQ(hostCalls, std::vector<std::string>{"requestNewInterstitial()V"});
  h.wait(0.5f);
  ASSERT_NE(p.childByTag(1), nullptr);
  EXPECT_STREQ(p.childByTag(1)->gameClass(), "SplashScreen");
  // It covers the screen as the launch splash does, not squeezed a second time by the stage.
  EXPECT_FLOAT_EQ(p.childByTag(1)->nodeToWorld().d, 0.8f);
  EXPECT_TRUE(h.log().contains("whichLevel3"));
  // 0.5 + 2.6 = 3.1 s after the tap, just past the redirect.
  h.wait(2.6f);
  EXPECT_EQ(stagesMade, std::vector<int>{3});
  EXPECT_EQ(running(), "StandInStage");
  EXPECT_NE(runningLayer<StandInStage>(), stage_);
}

// In either shape of window the overlay stands on the window as the launch splash does, over
// the whole screen and not shifted by the stage's layer.
TEST_F(Panel, TheWaitingOverlayStandsWhereTheLaunchSplashDoes) {
  for (const eng::Size window : kShapes) {
    SCOPED_TRACE(window.width);
    testkit::Harness shaped(window);
    // playStage() would work with the fixture's own window, so the stage is run directly and the 2
    // s before its panel listens are waited out on the new harness.
    SettingPanel& p = *runInTheWindow<StandInStage>().panel();
    shaped.wait(2.1f);
    p.openSettingPanel();
    shaped.wait(0.6f);
    shaped.tapAt(p, p.button(Button::Next)->position());
    shaped.wait(0.5f);
    const eng::Node* overlay = p.childByTag(1);
    ASSERT_NE(overlay, nullptr);
    const eng::Affine shown = overlay->nodeToWorld();
    // The splash scene lives only to the end of this statement, so its transform is copied out,
    // not referred to.
    const eng::Affine launch = SplashScreen::scene()->mainLayer()->nodeToWorld();
    for (const auto& [got, wanted] :
         {std::pair{shown.a, launch.a}, std::pair{shown.d, launch.d},
          std::pair{shown.tx, launch.tx}, std::pair{shown.ty, launch.ty}})
      EXPECT_NEAR(got, wanted, 1e-3);
  }
}

TEST_F(Panel, AFullScreenAdvertFollowsOnlyTheStagesOfTheAdvertSet) {
  struct Case {
    int finished;
    bool advert;
  };
  // Stages 1, 13 and 2 lie outside the set, and 2 comes last to show that an advert after an
  // earlier stage does not carry over.
  for (const Case c : {Case{1, false}, Case{6, true}, Case{9, true}, Case{12, true},
                       Case{13, false}, Case{2, false}}) {
    hostCalls.clear();
    SettingPanel& p = panelOf(c.finished);
    finishStage(p);
    tap(p, Button::Next);
    // The advert is due about 1 s after the tap: none at 0.9 s, and one at 0.9 + 0.2 = 1.1 s if
    // the stage is in the set.
    h.wait(0.9f);
    EXPECT_EQ(advertsShown(), 0) << "stage " << c.finished;
    h.wait(0.2f);
    EXPECT_EQ(advertsShown(), c.advert ? 1 : 0) << "stage " << c.finished;
    // Brings the run to 4.1 s, so that its change of scene is over before the next case starts a
    // stage.
    h.wait(3);
  }
}

// The back key leaves for the map just before next's redirect is due: the redirect, still
// scheduled on the outgoing panel, must not take the player to the next stage after all.
TEST_F(Panel, ALeaveJustBeforeNextsRedirectKeepsThePlayerOnTheMap) {
  SettingPanel& p = panelOf(1);
  finishStage(p);
  tap(p, Button::Next);
  h.wait(2.8f);
  // The fade lasts from 2.8 to 3.3 s, so the outgoing panel still exists when its redirect falls
  // due near 3 s. That overlap is what the test needs; leaving much earlier would miss it.
  eng::engine().replaceScene(makeLevelMapScene(), 0.5f);
  h.wait(2.0f);
  EXPECT_EQ(running(), "LevelScreen");
  EXPECT_TRUE(stagesMade.empty()) << "the next stage is not even built";
}

TEST_F(Panel, NextAfterTheLastStagePlaysItAgain) {
  // There is no stage 15 to go on to, so whichLevel stays 14 and that stage is built once more.
  SettingPanel& p = panelOf(14);
  finishStage(p);
  next(p);
  EXPECT_EQ(whichLevel, 14);
  EXPECT_EQ(stagesMade, std::vector<int>{14});
}

TEST_F(Panel, TheVideoButtonAsksTheHostAndGrantsNothing) {
  SettingPanel& p = panelOf(3);
  finishStage(p);
  tap(p, Button::Video);
  // Overlay up at 0.5 s, host asked by 1.1 s, overlay gone again by 3.1 s, with the same stage
  // still running.
  h.wait(0.5f);
  EXPECT_NE(p.childByTag(1), nullptr);
  h.wait(0.6f);
  EXPECT_EQ(hostCalls, std::vector<std::string>{"ShowRewardedVideo()V"});
  h.wait(2);
  EXPECT_EQ(p.childByTag(1), nullptr);
  EXPECT_EQ(running(), "StandInStage");
  EXPECT_EQ(whichLevel, 3);
  EXPECT_EQ(p.button(Button::Toggle)->runningActions(), 0);
}

TEST_F(Panel, StagesFiveEightAndTenAreReachedThroughTheMap) {
  struct Case {
    int stage;
    Button button;
  };
  for (const Case c :
       {Case{4, Button::Next}, Case{7, Button::Next}, Case{9, Button::Next},
        Case{5, Button::Replay}, Case{8, Button::Replay}, Case{10, Button::Replay}}) {
    SettingPanel& p = panelOf(c.stage);
    finishStage(p);
    tap(p, c.button);
    h.wait(4.1f);
    // Next moves on by one and replay stays: next after 4 and replay of 5 both show stage 5, which
    // is page 4 because pages count from 0.
    const int shown = c.button == Button::Next ? c.stage + 1 : c.stage;
    ASSERT_EQ(running(), "LevelScreen") << "stage " << c.stage;
    EXPECT_EQ(runningLayer<LevelScreen>()->page(), shown - 1) << "stage " << c.stage;
  }
  EXPECT_TRUE(stagesMade.empty());
}

TEST_F(Panel, AnUnlockedStageEightIsPlayedStraightAway) {
  // With this key set, next after stage 7 builds stage 8; without it, as in the test above, it
  // stops at the map.
  eng::engine().store().setBool("VideoLock_2", true);
  SettingPanel& p = panelOf(7);
  finishStage(p);
  next(p);
  EXPECT_EQ(stagesMade, std::vector<int>{8});
}

TEST_F(Panel, TheMapButtonOpensTheMapOnTheCurrentStage) {
  SettingPanel& p = panelOf(6);
  tap(p, Button::Toggle);
  h.wait(0.6f);
  tap(p, Button::LevelMap);
  h.wait(0.6f);
  ASSERT_EQ(running(), "LevelScreen");
  EXPECT_EQ(runningLayer<LevelScreen>()->page(), 5);
}

TEST_F(Panel, NextToAStageNotBuiltYetOpensTheMap) {
  unbuiltStages = {3};
  SettingPanel& p = panelOf(2);
  finishStage(p);
  next(p);
  EXPECT_EQ(running(), "LevelScreen");
  EXPECT_TRUE(h.log().contains("no scene for stage 3"));
}

}  // namespace
