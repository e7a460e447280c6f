/*
 * Takes 90 % of the first display's usable height and derives the width from the design's shape.
 * When SDL gives no bounds, the design's own size stands in for the screen. A usable height of
 * 1000 in portrait gives 675 x 900.
 */
#include "desktop/fitting_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace desktop {

eng::Size fittingWindowSize(bool landscape) {
  const eng::Size design = landscape ? eng::Size{1024, 768} : eng::Size{768, 1024};
  SDL_Rect usable{0, 0, int(design.width), int(design.height)};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_Rect whole{};
    if (SDL_GetDisplayBounds(0, &whole) == 0) usable = whole;
    SDL_Rect bounds{};
    // The usable area leaves out panels and docks; never exceed it.
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) usable.h = std::min(usable.h, bounds.h);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  const float height = std::floor(float(usable.h) * 0.9f);
  return {std::round(height * design.width / design.height), height};
}

}  // namespace desktop
