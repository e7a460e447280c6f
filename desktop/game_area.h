// Where the game shows in the player's window, at any size and in full screen: the largest
// rectangle of the design's shape in the middle, with black bars on the two other sides, so
// that nothing is ever stretched.
#pragma once

#include <SDL.h>

#include "engine/math.h"

namespace desktop {

// In window pixels, origin top-left; the whole window while there is no design yet.
SDL_Rect gameArea(eng::Size window, eng::Size design);

}  // namespace desktop
