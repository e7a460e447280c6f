#include "player/window_input.h"

namespace player {

namespace {
bool isBackKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

eng::Vec2 pointsToPixels(int x, int y, const WindowSize& window) {
  const auto scale = [](float pixels, float points) { return points > 0 ? pixels / points : 1; };
  return {float(x) * scale(window.pixels.width, window.points.width),
          float(y) * scale(window.pixels.height, window.points.height)};
}
}  // namespace

WindowInput::WindowInput(InputSink& sink, Lifecycle lifecycle)
    : sink_(sink), lifecycle_(lifecycle) {
  // Touch screens arrive as finger events only; SDL's copies as mouse events would double them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Without capture, dragging out of the window reports the leave, which cancels the touch.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
}

void WindowInput::handle(const SDL_Event& event, const WindowSize& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      mouse(event, window);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(event, window);
      break;
    case SDL_KEYUP:
      if (isBackKey(event.key.keysym.sym)) sink_.back();
      if (event.key.keysym.sym == SDLK_F11) sink_.toggleFullscreen();
      break;
    case SDL_WINDOWEVENT:
      windowEvent(event.window, window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (lifecycle_ == Lifecycle::AppEvents) toBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (lifecycle_ == Lifecycle::AppEvents) sink_.foreground();
      break;
    case SDL_APP_TERMINATING:
    case SDL_QUIT:
      sink_.quit();
      break;
    default:
      break;
  }
}

void WindowInput::mouse(const SDL_Event& event, const WindowSize& window) {
  if (event.button.which == SDL_TOUCH_MOUSEID) return;
  if (event.type == SDL_MOUSEMOTION) {
    if (mouseDown_)
      send(eng::TouchPhase::Moved, pointsToPixels(event.motion.x, event.motion.y, window));
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const eng::Vec2 at = pointsToPixels(event.button.x, event.button.y, window);
  if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_ && !finger_) {
    mouseDown_ = true;
    send(eng::TouchPhase::Began, at);
  } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
    mouseDown_ = false;
    send(eng::TouchPhase::Ended, at);
  }
}

void WindowInput::finger(const SDL_Event& event, const WindowSize& window) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  const eng::Vec2 at{f.x * window.pixels.width, f.y * window.pixels.height};
  if (event.type == SDL_FINGERDOWN) {
    // One touch at a time: later fingers (and the mouse meanwhile) are ignored.
    if (finger_ || mouseDown_) return;
    finger_ = f.fingerId;
    send(eng::TouchPhase::Began, at);
    return;
  }
  if (finger_ != f.fingerId) return;
  if (event.type == SDL_FINGERMOTION) {
    send(eng::TouchPhase::Moved, at);
  } else {
    finger_.reset();
    send(eng::TouchPhase::Ended, at);
  }
}

void WindowInput::send(eng::TouchPhase phase, eng::Vec2 at) {
  lastAt_ = at;
  sink_.touch(phase, at);
}

// Leaving with the finger (or the button) down loses the touch: it ends as a cancel, where the
// finger last was, before the game pauses.
void WindowInput::toBackground() {
  if (finger_ || mouseDown_) {
    finger_.reset();
    mouseDown_ = false;
    send(eng::TouchPhase::Cancelled, lastAt_);
  }
  sink_.background();
}

void WindowInput::windowEvent(const SDL_WindowEvent& event, const WindowSize& window) {
  switch (event.event) {
    case SDL_WINDOWEVENT_LEAVE:
      // The pointer left with the button held: the touch is lost, as when a finger slides off.
      if (mouseDown_) {
        mouseDown_ = false;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        send(eng::TouchPhase::Cancelled, pointsToPixels(x, y, window));
      }
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      if (lifecycle_ == Lifecycle::Focus) toBackground();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      if (lifecycle_ == Lifecycle::Focus) sink_.foreground();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      sink_.resized();
      break;
    default:
      break;
  }
}

}  // namespace player
