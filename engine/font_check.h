// Whether an open font can draw the game's text. A font file cut short still opens (its tables'
// directory is whole) and then draws empty glyphs, so every printable ASCII sign but the blank
// must load with an outline. It takes the font however it was opened, from a file or from bytes.
#pragma once

#include <SDL_ttf.h>

namespace eng {

bool drawsPrintableAscii(TTF_Font* font);

}  // namespace eng
