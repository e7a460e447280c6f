// SDL's OpenGL renderers draw into a target texture through a frame buffer they keep for each
// size and never let go of; the texture last drawn into stays attached to it, so deleting the
// texture does not free its pixels. Detaching it once it is done with hands them back.
#pragma once

#include <SDL.h>

namespace eng {

// Detaches the texture the renderer is drawing into from the frame buffer SDL bound for it,
// after drawing what is queued. SDL attaches it again whenever it is made the target again.
// Nothing to do on renderers without frame buffers.
void detachBoundTarget(SDL_Renderer* sdl);

}  // namespace eng
