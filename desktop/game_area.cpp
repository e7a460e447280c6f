/*
 * Fits the design into the window by the smaller of the two scales, and centres it.
 */
#include "desktop/game_area.h"

#include <algorithm>
#include <cmath>

namespace desktop {

SDL_Rect gameArea(eng::Size window, eng::Size design) {
  const int w = int(window.width), h = int(window.height);
  if (design.width <= 0 || design.height <= 0) return {0, 0, w, h};
  // A 768 x 1024 design in a 1000 x 1024 window: the scale is 1, the area 768 wide, with 116
  // pixels left on either side.
  const float scale = std::min(window.width / design.width, window.height / design.height);
  const int areaW = std::min(w, int(std::lround(design.width * scale)));
  const int areaH = std::min(h, int(std::lround(design.height * scale)));
  return {(w - areaW) / 2, (h - areaH) / 2, areaW, areaH};
}

}  // namespace desktop
