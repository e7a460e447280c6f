// Full screen where no window manager would grant it: the window itself moves over the whole
// of its screen, and later goes back where it stood, at the size it had.
#pragma once

#include <SDL.h>

#include <optional>

namespace desktop {

class ScreenCover {
 public:
  // Whether the window covers its screen now.
  bool cover(SDL_Window* window);
  void uncover(SDL_Window* window);
  bool covering() const { return before_.has_value(); }

 private:
  std::optional<SDL_Rect> before_;  // in points
};

}  // namespace desktop
