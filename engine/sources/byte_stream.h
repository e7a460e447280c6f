// A read-only SDL stream over bytes it shares: they stay alive until the stream is closed, so
// a font or the music reading it never loses them to whoever replaced or dropped them.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace eng {

SDL_RWops* streamOver(std::shared_ptr<const std::string> bytes);

}  // namespace eng
