/*
 * Feeds hand-made SDL events to player::WindowInput and checks which calls it makes on its
 * InputSink, which the recorder here turns into one line of text a call. Small builders fill in
 * just the event fields the tests need, so no window has to be open. The window's size in points
 * and in pixels goes in with each event, and the Lifecycle given at construction decides whether
 * focus changes or the system's app events mean leaving and coming back.
 */
#include "player/window_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using player::Lifecycle;

// Writes down what reached the game, one word (and a touch's phase and point) each.
class Heard final : public player::InputSink {
 public:
  std::vector<std::string> lines;
  void touch(eng::TouchPhase phase, eng::Vec2 at) override {
    // Indexed by the phase's number, so the order has to stay that of eng::TouchPhase.
    static const char* const names[] = {"began", "moved", "ended", "cancelled"};
    // int() cuts the fraction off, so a point a hair under 100 would read 99; the test points are
    // meant to land on whole pixels.
    lines.push_back(std::string(names[int(phase)]) + " " + std::to_string(int(at.x)) + "," +
                    std::to_string(int(at.y)));
  }
  void back() override { lines.push_back("back"); }
  void background() override { lines.push_back("background"); }
  void foreground() override { lines.push_back("foreground"); }
  void resized() override { lines.push_back("resized"); }
  void toggleFullscreen() override { lines.push_back("fullscreen"); }
  void quit() override { lines.push_back("quit"); }
};

// type lies at the start of each member of the SDL_Event union, so the builders below can set it
// here and then fill window, key, tfinger, button or motion without losing it.
SDL_Event ofType(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e = ofType(SDL_WINDOWEVENT);
  e.window.event = what;
  return e;
}

SDL_Event keyUp(SDL_Keycode key) {
  SDL_Event e = ofType(SDL_KEYUP);
  e.key.keysym.sym = key;
  return e;
}

// x, y as fractions of the window, as SDL reports fingers.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e = ofType(type);
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
  SDL_Event e = ofType(type);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e = ofType(SDL_MOUSEMOTION);
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Points first, then pixels. They are equal here, so a finger at (0.1, 0.1) is at (100, 200).
constexpr player::WindowSize kWindow{{1000, 2000}, {1000, 2000}};

TEST(WindowInput, TheDesktopFollowsTheFocusAndThePhoneTheAppEvents) {
  struct Case {
    Lifecycle lifecycle;
    SDL_Event event;
    const char* heard;  // "" for nothing
  };
  const Case cases[] = {
      {Lifecycle::Focus, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), "background"},
      {Lifecycle::Focus, windowEvent(SDL_WINDOWEVENT_MINIMIZED), "background"},
      {Lifecycle::Focus, windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), "foreground"},
      {Lifecycle::Focus, windowEvent(SDL_WINDOWEVENT_RESTORED), "foreground"},
      {Lifecycle::Focus, ofType(SDL_APP_WILLENTERBACKGROUND), ""},
      {Lifecycle::Focus, ofType(SDL_APP_DIDENTERFOREGROUND), ""},
      // A system dialog takes a phone's focus while the game stays in front.
      {Lifecycle::AppEvents, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), ""},
      {Lifecycle::AppEvents, windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), ""},
      {Lifecycle::AppEvents, ofType(SDL_APP_WILLENTERBACKGROUND), "background"},
      {Lifecycle::AppEvents, ofType(SDL_APP_DIDENTERFOREGROUND), "foreground"},
      {Lifecycle::AppEvents, keyUp(SDLK_AC_BACK), "back"},
      {Lifecycle::AppEvents, ofType(SDL_APP_TERMINATING), "quit"},
      {Lifecycle::Focus, keyUp(SDLK_ESCAPE), "back"},
      {Lifecycle::Focus, ofType(SDL_QUIT), "quit"},
      {Lifecycle::Focus, windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), "resized"},
      {Lifecycle::Focus, keyUp(SDLK_F11), "fullscreen"},
  };
  for (const Case& c : cases) {
    // A new sink and input for each case, so nothing carries over. It also means that foreground
    // is passed on with no background heard before it.
    Heard heard;
    player::WindowInput input(heard, c.lifecycle);
    input.handle(c.event, kWindow);
    const std::vector<std::string> expected =
        *c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{};
    EXPECT_EQ(heard.lines, expected)
        << "event " << c.event.type << "/" << int(c.event.window.event)
        << (c.lifecycle == Lifecycle::Focus ? " on a desktop" : " on a phone");
  }
}

TEST(WindowInput, LeavingWithAFingerDownCancelsTheTouchWhereItLastWas) {
  for (Lifecycle lifecycle : {Lifecycle::Focus, Lifecycle::AppEvents}) {
    Heard heard;
    player::WindowInput input(heard, lifecycle);
    input.handle(finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f), kWindow);
    input.handle(finger(SDL_FINGERMOTION, 7, 0.2f, 0.3f), kWindow);
    // The cancel carries the last moved point, 0.2 × 1000 and 0.3 × 2000, and comes before the
    // background call, so the game is rid of the touch before it is put away.
    input.handle(lifecycle == Lifecycle::Focus ? windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)
                                               : ofType(SDL_APP_WILLENTERBACKGROUND),
                 kWindow);
    // The finger lifted while the app was away is no longer the touch.
    input.handle(finger(SDL_FINGERUP, 7, 0.5f, 0.5f), kWindow);
    // A new finger is taken at once, which needs finger 7 to be forgotten. Had its late lift still
    // counted, there would be an "ended 500,1000" here.
    input.handle(finger(SDL_FINGERDOWN, 8, 0.4f, 0.4f), kWindow);
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"began 100,200", "moved 200,600", "cancelled 200,600",
                                        "background", "began 400,800"}));
  }
}

// The mouse reports points; on a high-density screen the game's pixels are more.
TEST(WindowInput, TheMouseAndFingersArriveAtTheDrawnPixels) {
  struct Case {
    const char* what;
    player::WindowSize window;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"as many pixels as points",
       {{400, 500}, {400, 500}},
       {"began 100,150", "moved 120,170", "ended 130,180", "began 40,100", "ended 40,100"}},
      {"two pixels a point",
       {{400, 500}, {800, 1000}},
       {"began 200,300", "moved 240,340", "ended 260,360", "began 80,200", "ended 80,200"}},
  };
  for (const Case& c : cases) {
    Heard heard;
    player::WindowInput input(heard, Lifecycle::Focus);
    // Mouse points are scaled by pixels over points: in the second case 100 × 800 / 400 = 200. The
    // finger's fractions go straight to pixels, 0.1 × 800 = 80. The mouse is released before the
    // finger comes down, so the two do not overlap.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150), c.window);
    input.handle(mouseMotion(120, 170), c.window);
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 130, 180), c.window);
    input.handle(finger(SDL_FINGERDOWN, 3, 0.1f, 0.2f), c.window);
    input.handle(finger(SDL_FINGERUP, 3, 0.1f, 0.2f), c.window);
    EXPECT_EQ(heard.lines, c.heard) << c.what;
  }
}

}  // namespace
