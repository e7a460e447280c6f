#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "desktop/session.h"
#include "engine/picture_file.h"
#include "tests/harness/harness.h"
#include "tests/player/probe_scene.h"

namespace {

// Run only under a real X server (tests/desktop/under_xvfb.sh).
bool onRealDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return std::getenv("DISPLAY") && driver && std::strcmp(driver, "x11") == 0;
}

// SDL's video stays up between the tests: opening the X display again right after closing it
// fails now and then on a busy machine.
class KeepVideoUp : public testing::Environment {
 public:
  void SetUp() override { SDL_InitSubSystem(SDL_INIT_VIDEO); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};
const auto* const kVideo = testing::AddGlobalTestEnvironment(new KeepVideoUp);

// The probe screen in a small real window.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(onRealDisplay()) << "needs an X display: run it through under_xvfb.sh";
    session.config.window = {384, 512};
    const auto bad = session.launch();
    ASSERT_FALSE(bad) << *bad;
  }
  std::ostringstream out;
  desktop::Session session{desktop::Display::Window, out, probe::launchProbe};
};

TEST_F(RealWindow, AMouseClickInTheWindowArrivesAsATouch) {
  session.wait(0.3);  // let the window map

  const int status = std::system(
      "xdotool search --sync --name '^Wedding Day$' mousemove --window %1 100 150 click 1");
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

// Xvfb has no window manager, so the X window itself keeps its size in full screen: the test
// sees the player fit the game into the screen's size and take touches there; how the bars
// draw is a drawing test of its own.
TEST_F(RealWindow, F11GoesFullScreenKeepingTheDesignsShapeAndBack) {
  session.wait(0.3);

  ASSERT_EQ(std::system("xdotool search --sync --name '^Wedding Day$' key --window %1 F11"), 0);
  for (int i = 0; i < 300 && session.gameArea().h != 768; ++i) {
    session.frame();
    SDL_Delay(5);
  }
  // The screen of Xvfb is 1024 x 768: the portrait game is 576 wide in its middle.
  const SDL_Rect area = session.gameArea();
  EXPECT_EQ(area.x, 224);
  EXPECT_EQ(area.y, 0);
  EXPECT_EQ(area.w, 576);
  EXPECT_EQ(area.h, 768);
  EXPECT_EQ(eng::engine().view().frameSize(), (eng::Size{576, 768}));

  // The middle of the screen is the middle of the game, bars or not.
  session.touch(eng::TouchPhase::Began, {512, 384});
  const auto& seen = probe::layer().seen;
  ASSERT_EQ(seen.size(), 1u);
  const eng::Vec2 expected = probe::layer().toNodeSpace({384, 512});
  EXPECT_NEAR(seen[0].at.x, expected.x, 0.5);
  EXPECT_NEAR(seen[0].at.y, expected.y, 0.5);

  // Back in a window the game fills it again (whatever size the window manager gives it).
  session.toggleFullscreen();
  session.wait(0.3);
  int w = 0, h = 0;
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
  EXPECT_EQ(session.gameArea().x, 0);
  EXPECT_EQ(eng::engine().view().frameSize(), (eng::Size{float(w), float(h)}));
}

// The self-playing demo's finger: the mouse pointer goes, and the hand is drawn at the touch,
// its fingertip on the point and the hand below it.
TEST_F(RealWindow, TheDemosFingerHidesThePointerAndShowsWhereTheGameIsTouched) {
  session.showFinger();
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

  const std::string folder = testkit::makeTempFolder();
  const auto shot = [&](const char* name) {
    session.frame();
    const std::string path = folder + "/" + name;
    EXPECT_FALSE(session.screenshot(path));
    std::string why;
    return eng::loadPicture(path, why);
  };
  const eng::PicturePtr before = shot("before.png");
  const eng::Vec2 touched{100, 150};
  session.touch(eng::TouchPhase::Began, touched);
  const eng::PicturePtr after = shot("after.png");
  testkit::removeFolder(folder);
  ASSERT_TRUE(before && after);

  // The box of the pixels the finger changed.
  int left = after->width(), top = after->height(), right = -1, bottom = -1;
  const SDL_Surface* a = before->surface();
  const SDL_Surface* b = after->surface();
  for (int y = 0; y < b->h; ++y)
    for (int x = 0; x < b->w; ++x) {
      const auto* p = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
      const auto* q = static_cast<const uint8_t*>(b->pixels) + y * b->pitch + x * 4;
      if (std::memcmp(p, q, 3) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  ASSERT_GE(right, 0) << "no finger drawn";
  EXPECT_NEAR(top, touched.y, 12);
  EXPECT_LE(left, touched.x);
  EXPECT_GT(right, touched.x);
  EXPECT_GT(bottom, touched.y + 20);
}

}  // namespace
