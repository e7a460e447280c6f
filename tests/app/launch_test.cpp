/*
 * Starts the game through wedding_main and checks what the launch leaves behind: the view, the
 * splash, the music and the stored defaults. The fixture puts a counting factory in the scene
 * table, so an empty scene stands in for the splash. Each test makes its own harness, once per
 * case where it loops, so that every launch begins with a fresh engine and the chosen window.
 */
#include <gtest/gtest.h>

#include "app/game_application.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "engine/engine.h"
#include "tests/harness/harness.h"

namespace {

class Launch : public ::testing::Test {
 protected:
  void SetUp() override {
    Music = 1;
    splashesMade = 0;
    sceneTable().splash = [this] {
      ++splashesMade;
      return eng::Scene::create();
    };
  }
  // The splash lambda captures this, so the table is emptied before the fixture goes away.
  void TearDown() override { sceneTable() = {}; }

  void launch() {
    wedding_main();
    // ASSERT only leaves this helper; the calling test carries on after a failure.
    ASSERT_TRUE(eng::engine().application()->launched());
  }

  int splashesMade = 0;
};

struct WindowCase {
  eng::Size window;
  eng::Size design;
};

// Only the shape counts, not the size: 1280 by 720 is wider than high and gets 1024 by 768, while
// 1000 by 1000 falls to the portrait side.
TEST_F(Launch, DesignSizeFollowsTheWindowShapeAndSquareIsPortrait) {
  for (const WindowCase& c :
       {WindowCase{{768, 1024}, {768, 1024}}, WindowCase{{1000, 1000}, {768, 1024}},
        WindowCase{{1280, 720}, {1024, 768}}}) {
    testkit::Harness h(c.window);
    launch();
    EXPECT_EQ(eng::engine().view().designSize(), c.design) << c.window.width;
    EXPECT_EQ(eng::engine().view().name(), "gameView");
  }
}

TEST_F(Launch, SetsUpTheEngineAndRunsTheSplashWithMusic) {
  testkit::Harness h;
  launch();
  auto& e = eng::engine();
  EXPECT_TRUE(isIphone5);
  EXPECT_FLOAT_EQ(e.frameInterval(), 1.0f / 60.0f);
  EXPECT_EQ(splashesMade, 1);
  EXPECT_NE(e.runningScene(), nullptr);
  ASSERT_TRUE(h.audio().music());
  EXPECT_EQ(h.audio().music()->name, "music.mp3");
  EXPECT_TRUE(h.audio().music()->loop);
  EXPECT_TRUE(h.log().contains("creating the game application"));
}

TEST_F(Launch, KeepsAViewTheHostAlreadyMade) {
  testkit::Harness h;
  // The view has to exist before the launch, which then leaves it alone instead of making
  // gameView.
  eng::engine().createView("hostView");
  launch();
  EXPECT_EQ(eng::engine().view().name(), "hostView");
}

TEST_F(Launch, WritesTheStoredDefaultsOnAFreshAndOnAUsedStore) {
  for (bool used : {false, true}) {
    testkit::Harness h;
    // The used store holds the opposite of each default, so the launch must overwrite it and not
    // merely fill in missing keys.
    if (used) {
      auto& store = eng::engine().store();
      for (const char* lock : keys::kVideoLocks) store.setBool(lock, true);
      store.setBool(keys::kVideoCompleted, true);
      store.setBool(keys::kVideoClosed, true);
      store.setBool("VideoLock_8", true);
      store.setFloat(keys::kAdScaleRatio, 3.0f);
      store.flush();
    }
    launch();
    // Read back from disk: what the next run will find.
    eng::SettingsStore onDisk(eng::engine().store().path());
    // The fallbacks here, 0 and true, differ from the expected values, so a key that was never
    // written fails as well.
    EXPECT_FLOAT_EQ(onDisk.floatValue(keys::kAdScaleRatio, 0), 1.0f);
    for (const char* lock : keys::kVideoLocks) EXPECT_FALSE(onDisk.boolValue(lock, true)) << lock;
    EXPECT_FALSE(onDisk.boolValue(keys::kVideoCompleted, true));
    // Only these carry over from one run to the next.
    EXPECT_EQ(onDisk.boolValue(keys::kVideoClosed), used);
    EXPECT_EQ(onDisk.boolValue("VideoLock_8"), used);
  }
}

TEST_F(Launch, BackgroundSilencesAndForegroundFollowsTheMusicSwitch) {
  for (int music : {0, 1}) {
    testkit::Harness h;
    launch();
    // Set after the launch, so the volumes below show that the switch is read on returning to the
    // foreground. With 0 the engine resumes but stays silent.
    Music = music;
    auto& app = *eng::engine().application();
    app.enteredBackground();
    EXPECT_TRUE(eng::engine().paused());
    EXPECT_EQ(h.audio().musicVolume(), 0.0f);
    EXPECT_EQ(h.audio().effectsVolume(), 0.0f);
    app.enteringForeground();
    EXPECT_FALSE(eng::engine().paused());
    const float expected = music == 1 ? 1.0f : 0.0f;
    EXPECT_EQ(h.audio().musicVolume(), expected) << "music " << music;
    EXPECT_EQ(h.audio().effectsVolume(), expected) << "music " << music;
  }
}

TEST_F(Launch, StartingAgainReplacesTheApplicationObject) {
  testkit::Harness h;
  wedding_main();
  const eng::Application* first = eng::engine().application();
  wedding_main();
  // The first pointer is only compared, never followed, because its object is gone by now, as the
  // instance count of 1 confirms.
  EXPECT_NE(eng::engine().application(), first);
  EXPECT_EQ(GameApplication::instances(), 1);
}

}  // namespace
