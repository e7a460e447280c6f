// Where the game shows in the player's window. In a window the game fills it (exact fit, as on
// a phone); in full screen it keeps the design's shape: the largest rectangle of that shape in
// the middle of the screen, with black bars on the two other sides.
#pragma once

#include <SDL.h>

#include "engine/math.h"

namespace desktop {

// In window pixels, origin top-left.
SDL_Rect gameArea(eng::Size window, eng::Size design, bool keepShape);

}  // namespace desktop
