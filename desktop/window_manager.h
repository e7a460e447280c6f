// Whether a window manager looks after the player's window. Without one (a bare X server, such
// as Xvfb) nobody grants SDL's full-screen request, yet SDL takes the screen's size for the
// window's, in its events too.
#pragma once

#include <SDL.h>

namespace desktop {

// A running X window manager announces itself on the root window; anything but X11 (Wayland)
// always has one.
bool windowManagerRuns(SDL_Window* window);

}  // namespace desktop
