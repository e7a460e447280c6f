/*
 * Moves and resizes the window to its display's bounds and later restores the rectangle saved
 * beforehand, which also serves as the sign that the window is covering.
 */
#include "desktop/screen_cover.h"

#include "engine/log.h"

namespace desktop {

bool ScreenCover::cover(SDL_Window* window) {
  // A second call must not save the covering rectangle as the place to go back to.
  if (covering()) return true;
  SDL_Rect screen{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) {
    eng::logf(eng::LogLevel::Warn, "desktop", "cannot cover the screen: %s", SDL_GetError());
    return false;
  }
  SDL_Rect before{};
  SDL_GetWindowPosition(window, &before.x, &before.y);
  SDL_GetWindowSize(window, &before.w, &before.h);
  before_ = before;
  SDL_SetWindowPosition(window, screen.x, screen.y);
  SDL_SetWindowSize(window, screen.w, screen.h);
  SDL_RaiseWindow(window);
  return true;
}

void ScreenCover::uncover(SDL_Window* window) {
  if (!covering()) return;
  SDL_SetWindowSize(window, before_->w, before_->h);
  SDL_SetWindowPosition(window, before_->x, before_->y);
  before_.reset();
}

}  // namespace desktop
