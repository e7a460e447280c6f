/*
 * Opens the main menu, acts on it with taps, touches and the back key, and checks what reaches the
 * host, the audio, the log and the running scene. Apart from the test of building the scene, the
 * tests go through openMenu(), which runs a fresh menu and empties hostCalls, so later checks see
 * only what the test itself caused. Taps land on a sprite's own position in the menu layer. The
 * menu ignores taps for a while after some actions, so waits are chosen to fall just inside or
 * just past those busy times.
 */
#include "menus/main_screen.h"

#include <algorithm>
#include <fstream>

#include "app/game_state.h"
#include "engine/actions.h"
#include "engine/sources/folder_source.h"
#include "menus/exit_popup.h"
#include "tests/menus/menu_fixture.h"

namespace {

class Menu : public MenuTest {
 protected:
  // The layer's address is taken before the scene is moved into the engine, since the local
  // pointer is empty afterwards. Clearing hostCalls drops the advert request made while the menu
  // was being built.
  MainScreen& openMenu() {
    auto scene = MainScreen::scene();
    menu_ = static_cast<MainScreen*>(scene->mainLayer());
    eng::engine().runScene(std::move(scene));
    hostCalls.clear();
    h.wait(1);  // the title has grown from nothing
    return *menu_;
  }
  void tap(const eng::Sprite* s) { h.tapAt(*menu_, s->position()); }
  // Counts by name prefix, so it does not matter which of the sparkle sounds was played.
  int sparkles() {
    const auto names = h.audio().effectNames();
    return int(
        std::ranges::count_if(names, [](const auto& n) { return n.starts_with("Sparkle_"); }));
  }
  // Looked up by tag on each call, so a closed popup gives null and not a stale pointer. Needs
  // openMenu() first, as menu_ is null until then.
  ExitPopup* popup() const {
    return dynamic_cast<ExitPopup*>(menu_->childByTag(MainScreen::kExitPopupTag));
  }

  MainScreen* menu_ = nullptr;
};

TEST_F(Menu, BuildingTheMenuForgetsTheStageAndAsksForAnAdvert) {
  whichLevel = 6;
  auto scene = MainScreen::scene();
  // The scene is never run here, so the reset and the advert request both belong to building it.
  EXPECT_EQ(whichLevel, 0);
  EXPECT_EQ(hostCalls, std::vector<std::string>{"requestNewInterstitial()V"});
}

TEST_F(Menu, PlayLeadsToTheLevelMapAndKeepsTheMenuBusyMeanwhile) {
  MainScreen& m = openMenu();
  tap(m.playButton());
  EXPECT_EQ(hostCalls, std::vector<std::string>{"ShowFullScreenAd()V"});
  // At 0.2 s the menu has not yet given way to the map, but a second play tap must make no second
  // advert call and the sound tap must leave Music at 1.
  h.wait(0.2f);
  tap(m.playButton());
  tap(m.soundButton());
  EXPECT_EQ(hostCalls.size(), 1u);
  EXPECT_EQ(Music, 1);
  h.wait(0.4f);
  EXPECT_EQ(running(), "LevelScreen");
}

TEST_F(Menu, PlayLeadsOnEvenWhenItsPictureCannotBeLoaded) {
  // An empty file in a folder searched before the pack stands for a damaged picture.
  std::ofstream(h.storeFolder() + "/MainScreen_Play.png");
  // The source has to be in front before the menu is built, because the pictures are looked up
  // then.
  eng::engine().assets().prependSource(std::make_shared<eng::FolderSource>(h.storeFolder()));
  MainScreen& m = openMenu();
  // The button keeps its size without a picture, which leaves it an area to tap.
  EXPECT_EQ(m.playButton()->contentSize(), (eng::Size{190, 190})) << "the pack's size for it";
  tap(m.playButton());
  h.wait(0.6f);
  EXPECT_EQ(running(), "LevelScreen");
  EXPECT_EQ(eng::engine().assets().missing(), std::vector<std::string>{"MainScreen_Play.png"});
}

TEST_F(Menu, TheTitleSparklesOnceIn2Seconds) {
  MainScreen& m = openMenu();
  tap(m.title());
  EXPECT_EQ(sparkles(), 1);
  // One step below full opacity goes with the title being busy. At 1.8 s a tap still adds no
  // sparkle; at 1.8 + 0.3 = 2.1 s the opacity is back at 255 and the next tap counts.
  EXPECT_EQ(m.title()->opacity(), 254);
  h.wait(1.8f);
  tap(m.title());
  EXPECT_EQ(sparkles(), 1);
  h.wait(0.3f);
  EXPECT_EQ(m.title()->opacity(), 255);
  tap(m.title());
  EXPECT_EQ(sparkles(), 2);
}

TEST_F(Menu, TheSoundButtonSwitchesOnlyTheMusic) {
  MainScreen& m = openMenu();
  auto& audio = h.audio();
  tap(m.soundButton());
  EXPECT_EQ(Music, 0);
  EXPECT_EQ(audio.musicVolume(), 0.0f);
  EXPECT_EQ(m.soundButton()->pictureName(), "MS_SoundOff.png");
  // The button is still busy 0.2 s after the first tap and free again at 0.2 + 0.3 = 0.5 s.
  h.wait(0.2f);
  tap(m.soundButton());  // still busy
  EXPECT_EQ(Music, 0);
  h.wait(0.3f);
  tap(m.soundButton());
  EXPECT_EQ(Music, 1);
  EXPECT_EQ(audio.musicVolume(), 1.0f);
  EXPECT_EQ(m.soundButton()->pictureName(), "MS_SoundOn.png");
  EXPECT_EQ(audio.effectsVolume(), 1.0f);
  // Three taps but two sounds: the one made while busy is dropped without a sound.
  EXPECT_EQ(std::ranges::count(audio.effectNames(), "TapSound.mp3"), 2);
}

TEST_F(Menu, AMenuBuiltWithTheMusicOffShowsItOff) {
  // Must come before openMenu(), since the menu takes its picture and volume from Music when it is
  // built; SetUp() has set it to 1.
  Music = 0;
  MainScreen& m = openMenu();
  EXPECT_EQ(m.soundButton()->pictureName(), "MS_SoundOff.png");
  EXPECT_EQ(h.audio().musicVolume(), 0.0f);
}

TEST_F(Menu, TheHostButtonsReachTheHostWithoutATapSound) {
  struct Case {
    // A pointer to the getter, so that the table names a button without needing a menu to take it
    // from.
    eng::Sprite* (MainScreen::*button)() const;
    const char* call;
  };
  MainScreen& m = openMenu();
  for (const Case c : {Case{&MainScreen::rateButton, "RateUs()V"},
                       Case{&MainScreen::moreGamesButton, "openURL()V"},
                       Case{&MainScreen::shareButton, "openShare()V"}}) {
    hostCalls.clear();
    tap((m.*c.button)());
    EXPECT_EQ(hostCalls, std::vector<std::string>{c.call});
  }
  EXPECT_TRUE(h.audio().effectNames().empty());
}

TEST_F(Menu, ShareWaitsWhileTheButtonRunsMoreThanItsPulse) {
  MainScreen& m = openMenu();
  // The delay changes nothing on screen; it is there as one more running action on the button,
  // which is enough for the tap to be dropped.
  m.shareButton()->run(eng::act::delay(1));
  tap(m.shareButton());
  EXPECT_TRUE(hostCalls.empty());
}

TEST_F(Menu, AnEndedTouchLogsItsPointAndACancelledOneSaysSo) {
  struct Case {
    eng::TouchPhase last;
    const char* logged;
    const char* notLogged;
  };
  MainScreen& m = openMenu();
  for (const Case c : {Case{eng::TouchPhase::Ended, "(600, 500)", "touch cancelled"},
                       Case{eng::TouchPhase::Cancelled, "touch cancelled", "(600, 500)"}}) {
    // Without this the point logged in the first case would still be there and fail the second,
    // which expects it to be absent.
    h.log().clear();
    // Fractions show that the log rounds: 499.7 is written as 500, where cutting it off would give
    // 499.
    h.touchAt(m, eng::TouchPhase::Began, {600.2f, 499.7f});
    h.touchAt(m, c.last, {600.2f, 499.7f});
    EXPECT_TRUE(h.log().contains(c.logged)) << c.logged;
    EXPECT_FALSE(h.log().contains(c.notLogged)) << c.logged;
  }
}

TEST_F(Menu, BackOpensAndClosesTheExitPopup) {
  openMenu();
  // Set after openMenu(), because building the menu already puts it to 0 and would hide whether
  // the back key does.
  whichLevel = 3;
  h.back();
  EXPECT_EQ(whichLevel, 0);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->z(), 1000);
  h.back();
  EXPECT_EQ(popup(), nullptr);
  EXPECT_FALSE(eng::engine().ended());
  // A third press must open a popup again, so closing the first one has to leave the menu ready
  // for another.
  h.back();
  EXPECT_NE(popup(), nullptr);
}

}  // namespace
