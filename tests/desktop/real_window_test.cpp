#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "desktop/session.h"
#include "engine/picture_file.h"
#include "engine/sprite.h"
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

// A red picture over the whole design, on the probe's scene rather than its squeezed layer, so
// that a screenshot shows where the game is.
void paintTheDesignRed() {
  const eng::Size design = eng::engine().view().designSize();
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, int(design.width), int(design.height), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  auto sprite = eng::Sprite::create(std::make_shared<eng::Picture>(red), "red");
  sprite->setPosition({design.width / 2, design.height / 2});
  eng::engine().runningScene()->addChild(std::move(sprite));
}

// What a screenshot shows: its size, the box of its red pixels and whether all else is black.
struct Shot {
  int width = 0, height = 0;
  SDL_Rect red{};
  bool restBlack = true;
};

Shot take(player::Session& session) {
  const std::string folder = testkit::makeTempFolder();
  const std::string path = folder + "/shot.png";
  const auto bad = session.screenshot(path);
  std::string why;
  const eng::PicturePtr picture = bad ? nullptr : eng::loadPicture(path, why);
  testkit::removeFolder(folder);
  if (!picture) {
    ADD_FAILURE() << (bad ? *bad : why);
    return {};
  }
  const SDL_Surface* s = picture->surface();
  Shot shot{s->w, s->h};
  int left = s->w, top = s->h, right = -1, bottom = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      if (p[0] > 200 && p[1] < 50 && p[2] < 50) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  shot.red = {left, top, right - left + 1, bottom - top + 1};
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      if (x >= left && x <= right && y >= top && y <= bottom) continue;
      const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      if (p[0] > 8 || p[1] > 8 || p[2] > 8) shot.restBlack = false;
    }
  return shot;
}

// A rectangle as X's geometry, "WxH+X+Y".
std::string geometry(const SDL_Rect& r) {
  return std::to_string(r.w) + "x" + std::to_string(r.h) + "+" + std::to_string(r.x) + "+" +
         std::to_string(r.y);
}

// Frames until the game's area is the one expected, or for a few seconds.
bool framesUntil(player::Session& session, const SDL_Rect& area) {
  for (int i = 0; i < 600 && geometry(session.gameArea()) != geometry(area); ++i) {
    session.frame();
    SDL_Delay(5);
  }
  return geometry(session.gameArea()) == geometry(area);
}

void xdotool(const std::string& command) {
  const std::string line = "xdotool search --sync --name '^Wedding Day$' " + command;
  ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

// A user drags the window's edges (xdotool resizes the X window from outside): the portrait
// game keeps its shape in the middle, never stretched, with black bars beside it.
TEST_F(RealWindow, ResizedToAnyShapeTheGameKeepsItsShapeWithBarsBeside) {
  paintTheDesignRed();
  session.wait(0.3);
  struct Case {
    const char* what;
    int width, height;
    SDL_Rect area;
  };
  const Case cases[] = {
      {"wide: bars left and right", 900, 400, {300, 0, 300, 400}},
      {"tall: bars above and below", 300, 700, {0, 150, 300, 400}},
      {"the design's shape: no bars", 384, 512, {0, 0, 384, 512}},
  };
  for (const Case& c : cases) {
    xdotool("windowsize --sync %1 " + std::to_string(c.width) + " " + std::to_string(c.height));
    EXPECT_TRUE(framesUntil(session, c.area)) << c.what << ": " << geometry(session.gameArea());
    const Shot shot = take(session);
    EXPECT_EQ(shot.width, c.width) << c.what;
    EXPECT_EQ(shot.height, c.height) << c.what;
    EXPECT_EQ(geometry(shot.red), geometry(c.area)) << c.what;
    EXPECT_TRUE(shot.restBlack) << c.what;
  }
}

TEST_F(RealWindow, TheWindowGetsNoSmallerThanItsMinimum) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SetWindowSize(window, 60, 40);
  // 240 x 240: the portrait game 180 wide in its middle.
  EXPECT_TRUE(framesUntil(session, {30, 0, 180, 240})) << geometry(session.gameArea());
}

// Xvfb has no window manager: nobody grants SDL's full-screen request, so the player covers the
// screen with the window itself, and puts it back on the second F11.
TEST_F(RealWindow, F11WithoutAWindowManagerCoversTheScreenKeepingTheDesignsShapeAndBack) {
  paintTheDesignRed();
  session.wait(0.3);
  int x = 0, y = 0;
  SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &x, &y);

  xdotool("key --window %1 F11");
  // The screen of Xvfb is 1024 x 768: the portrait game is 576 wide in its middle.
  const SDL_Rect full{224, 0, 576, 768};
  ASSERT_TRUE(framesUntil(session, full)) << geometry(session.gameArea());
  EXPECT_EQ(eng::engine().view().frameSize(), (eng::Size{576, 768}));
  const Shot shot = take(session);
  EXPECT_EQ(shot.width, 1024);
  EXPECT_EQ(shot.height, 768);
  EXPECT_EQ(geometry(shot.red), geometry(full));
  EXPECT_TRUE(shot.restBlack);

  // The middle of the screen is the middle of the game, bars or not.
  session.touch(eng::TouchPhase::Began, {512, 384});
  const auto& seen = probe::layer().seen;
  ASSERT_EQ(seen.size(), 1u);
  const eng::Vec2 expected = probe::layer().toNodeSpace({384, 512});
  EXPECT_NEAR(seen[0].at.x, expected.x, 0.5);
  EXPECT_NEAR(seen[0].at.y, expected.y, 0.5);
  session.touch(eng::TouchPhase::Ended, {512, 384});

  xdotool("key --window %1 F11");
  const SDL_Rect windowed{0, 0, 384, 512};
  ASSERT_TRUE(framesUntil(session, windowed)) << geometry(session.gameArea());
  const Shot back = take(session);
  EXPECT_EQ(back.width, 384);
  EXPECT_EQ(back.height, 512);
  EXPECT_EQ(geometry(back.red), geometry(windowed));
  int xAfter = 0, yAfter = 0;
  SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &xAfter, &yAfter);
  EXPECT_EQ(xAfter, x);
  EXPECT_EQ(yAfter, y);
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
