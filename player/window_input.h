// Turns the window's SDL events into what the game understands: the mouse (or the first finger
// on a touch screen) as the single touch, Escape, Backspace and the Android back key as the back
// key, F11 as full screen on and off, the lifecycle as background and foreground, resizes, quit.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input.h"

namespace player {

// On a desktop, losing the focus or minimising is the background; on a phone it is the app
// events, since a system dialog takes the focus while the game stays in front.
enum class Lifecycle { Focus, AppEvents };

// The window's size in SDL's points, the mouse's unit, and in the pixels the game draws at; a
// high-density screen has more pixels than points.
struct WindowSize {
  eng::Size points, pixels;
};

class InputSink {
 public:
  virtual ~InputSink() = default;
  // A touch phase at window pixels (origin top-left, y down).
  virtual void touch(eng::TouchPhase phase, eng::Vec2 pixels) = 0;
  virtual void back() = 0;
  virtual void background() = 0;
  virtual void foreground() = 0;
  // The window's size changed; the sink asks the window for it, since an event's size can be
  // in points or, without a window manager, plainly wrong.
  virtual void resized() = 0;
  virtual void toggleFullscreen() = 0;
  virtual void quit() = 0;
};

class WindowInput {
 public:
  WindowInput(InputSink& sink, Lifecycle lifecycle);
  void handle(const SDL_Event& event, const WindowSize& window);

 private:
  void mouse(const SDL_Event& event, const WindowSize& window);
  void finger(const SDL_Event& event, const WindowSize& window);
  void windowEvent(const SDL_WindowEvent& event, const WindowSize& window);
  void send(eng::TouchPhase phase, eng::Vec2 at);
  void toBackground();

  InputSink& sink_;
  Lifecycle lifecycle_;
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
  eng::Vec2 lastAt_;
};

}  // namespace player
