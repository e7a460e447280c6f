/*
 * Opens the exit popup over a running menu and checks how it takes taps and the back key, how it
 * lies over the menu, and what its two answers do. SetUp() runs the menu and presses back, so a
 * test body starts with the popup only just opened and has to let time pass before a tap counts.
 * Closing is seen as popup() turning null, while sounds and host calls show which taps got
 * through.
 */
#include "menus/exit_popup.h"

#include <algorithm>

#include "menus/main_screen.h"
#include "tests/menus/menu_fixture.h"

namespace {

class Popup : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    auto scene = MainScreen::scene();
    menu_ = static_cast<MainScreen*>(scene->mainLayer());
    eng::engine().runScene(std::move(scene));
    h.frames(1);
    h.back();
  }
  // Looked up afresh on each call, so it is null once the popup has left the menu; tap() needs it
  // open.
  ExitPopup* popup() const {
    return dynamic_cast<ExitPopup*>(menu_->childByTag(MainScreen::kExitPopupTag));
  }
  void tap(const eng::Sprite* button) { h.tapAt(*popup()->panel(), button->position()); }

  MainScreen* menu_ = nullptr;
};

TEST_F(Popup, ATapInItsFirstTenthOfASecondIsNotDelivered) {
  tap(popup()->noButton());
  h.wait(0.5f);
  ASSERT_NE(popup(), nullptr);
  tap(popup()->noButton());
  // Two taps but one sound: the first was dropped.
  EXPECT_EQ(h.audio().effectNames(), std::vector<std::string>{"TapSound.mp3"});
  // No takes effect with a delay: the popup still stands after 0.15 s and is gone after 0.25 s.
  h.wait(0.15f);
  EXPECT_NE(popup(), nullptr);
  h.wait(0.1f);
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(Popup, BackRightAfterNoClosesItAtOnceAndItCanOpenAgain) {
  h.wait(0.2f);
  tap(popup()->noButton());
  h.wait(0.1f);
  // Back comes 0.1 s after no, while the popup is still waiting to close.
  h.back();
  EXPECT_EQ(popup(), nullptr);
  h.wait(0.5f);
  h.back();
  EXPECT_NE(popup(), nullptr);
  // A close left over from the first popup would take this one away during the wait.
  h.wait(0.5f);
  EXPECT_NE(popup(), nullptr);
}

// The left end of no lies over the play button: no closes the popup and presses nothing beneath
// it, and once the popup is gone the play button works again.
TEST_F(Popup, NoOverThePlayButtonOnlyClosesThePopup) {
  h.wait(1);  // the play button has grown
  hostCalls.clear();
  const eng::Sprite* no = popup()->noButton();
  const eng::Vec2 leftEnd{no->boundingBox().minX() + 10, no->position().y};
  // The button's place is in the panel's coordinates and the play button's box in the menu's, so
  // the point goes through world space.
  const eng::Vec2 onMenu = menu_->toNodeSpace(popup()->panel()->toWorldSpace(leftEnd));
  ASSERT_TRUE(menu_->playButton()->boundingBox().contains(onMenu));
  h.tapAt(*popup()->panel(), leftEnd);
  EXPECT_EQ(h.audio().effectNames(), std::vector<std::string>{"TapSound.mp3"});
  h.wait(0.3f);
  EXPECT_EQ(popup(), nullptr);
  h.wait(1);
  EXPECT_EQ(running(), "MainScreen");
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(hostCalls.empty()) << "no asked the host for " << hostCalls.front();

  h.tapAt(*menu_, menu_->playButton()->position());
  EXPECT_EQ(hostCalls, std::vector<std::string>{"ShowFullScreenAd()V"});
}

// While the popup is open a dark, see-through sheet lies over the whole menu, under the panel.
TEST_F(Popup, DimsTheMenuBehindIt) {
  const eng::Sprite* sheet = popup()->dimSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->color(), eng::kBlack);
  EXPECT_GT(sheet->opacity(), 0);
  EXPECT_LT(sheet->opacity(), 255);
  EXPECT_LT(sheet->z(), popup()->panel()->z());
  const eng::Size size = sheet->contentSize();
  const eng::Vec2 lowLeft = sheet->toWorldSpace({0, 0});
  const eng::Vec2 upRight = sheet->toWorldSpace({size.width, size.height});
  const eng::Size window = eng::engine().windowSize();
  EXPECT_LE(lowLeft.x, 0);
  EXPECT_LE(lowLeft.y, 0);
  EXPECT_GE(upRight.x, window.width);
  EXPECT_GE(upRight.y, window.height);
}

// The panel stands in the middle of the window in either shape, the menu's layer around it.
TEST_F(Popup, StandsInTheMiddleOfTheWindow) {
  for (const eng::Size window : kShapes) {
    SCOPED_TRACE(window.width);
    // Each shape runs under its own harness, so the loop uses shaped and opened instead of h and
    // popup().
    testkit::Harness shaped(window);
    MainScreen& menu = runInTheWindow<MainScreen>();
    shaped.frames(1);
    shaped.back();
    const auto* opened = dynamic_cast<ExitPopup*>(menu.childByTag(MainScreen::kExitPopupTag));
    ASSERT_NE(opened, nullptr);
    const eng::Size size = opened->panel()->contentSize();
    const eng::Vec2 middle = opened->panel()->toWorldSpace({size.width / 2, size.height / 2});
    EXPECT_NEAR(middle.x, window.width / 2, 0.01);
    EXPECT_NEAR(middle.y, window.height / 2, 0.01);
  }
}

TEST_F(Popup, YesFlushesTheStoreAndEndsTheGame) {
  eng::engine().store().setBool("unflushed", true);
  h.wait(0.2f);
  tap(popup()->yesButton());
  h.frames(1);
  EXPECT_TRUE(eng::engine().ended());
  // A second store read from the same path sees only what reached the file.
  EXPECT_TRUE(eng::SettingsStore(eng::engine().store().path()).boolValue("unflushed"));
}

}  // namespace
