#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "desktop/session.h"
#include "tests/desktop/probe_scene.h"

namespace {

// Run only under a real X server (tests/desktop/under_xvfb.sh).
bool onRealDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return std::getenv("DISPLAY") && driver && std::strcmp(driver, "x11") == 0;
}

TEST(RealWindow, AMouseClickInTheWindowArrivesAsATouch) {
  ASSERT_TRUE(onRealDisplay()) << "needs an X display: run it through under_xvfb.sh";
  std::ostringstream out;
  desktop::Session session(desktop::Display::Window, out, probe::launchProbe);
  session.config.window = {384, 512};
  const auto bad = session.launch();
  ASSERT_FALSE(bad) << *bad;
  session.wait(0.3);  // let the window map

  const int status =
      std::system("xdotool search --sync --name '^Wedding$' mousemove --window %1 100 150 click 1");
  ASSERT_EQ(status, 0) << "xdotool could not click the window";
  const auto& seen = probe::layer().seen;
  for (int i = 0; i < 300 && seen.size() < 2; ++i) {
    session.frame();
    SDL_Delay(5);
  }
  ASSERT_EQ(seen.size(), 2u) << "a press and a release";
  EXPECT_EQ(seen[0].phase, eng::TouchPhase::Began);
  EXPECT_EQ(seen[1].phase, eng::TouchPhase::Ended);
  const eng::Vec2 expected = probe::layer().toNodeSpace(eng::engine().view().viewToGl({100, 150}));
  EXPECT_NEAR(seen[0].at.x, expected.x, 0.5);
  EXPECT_NEAR(seen[0].at.y, expected.y, 0.5);
}

}  // namespace
