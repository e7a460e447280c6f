/*
 * Runs the splash screen and checks its loading bar and its departure against the clock.
 */
#include "menus/splash_screen.h"

#include "app/game_state.h"
#include "tests/menus/menu_fixture.h"

namespace {

using Splash = MenuTest;

TEST_F(Splash, TheBarIsFullAt2point5Seconds) {
  auto scene = SplashScreen::scene();
  const auto* splash = static_cast<SplashScreen*>(scene->mainLayer());
  eng::engine().runScene(std::move(scene));
  // Half of 2.5 s gives 50 percent, give or take a frame; 1.3 s more makes 2.55 s, just past full.
  h.wait(1.25f);
  EXPECT_NEAR(splash->loadingBar()->percentage(), 50, 1);
  h.wait(1.3f);
  EXPECT_FLOAT_EQ(splash->loadingBar()->percentage(), 100);
}

TEST_F(Splash, LeavesFor3point3SecondsOnlyWhileNoStageIsChosen) {
  struct Case {
    int stage;
    const char* after;
  };
  for (const Case c : {Case{0, "MainScreen"}, Case{5, "SplashScreen"}}) {
    whichLevel = c.stage;
    eng::engine().runScene(SplashScreen::scene());
    // 3.25 s and then 3.35 s bracket the moment of leaving.
    h.wait(3.25f);
    EXPECT_EQ(running(), "SplashScreen") << "stage " << c.stage;
    h.wait(0.1f);
    EXPECT_EQ(running(), c.after) << "stage " << c.stage;
  }
}

}  // namespace
