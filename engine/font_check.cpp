#include "engine/font_check.h"

namespace eng {

bool drawsPrintableAscii(TTF_Font* font) {
  if (!font) return false;
  for (Uint32 sign = '!'; sign <= '~'; ++sign) {
    int minX, maxX, minY, maxY, advance;
    // A glyph whose outline lies past the file's end loads as an empty one.
    if (!TTF_GlyphIsProvided32(font, sign) ||
        TTF_GlyphMetrics32(font, sign, &minX, &maxX, &minY, &maxY, &advance) != 0 || maxX <= minX ||
        maxY <= minY)
      return false;
  }
  return true;
}

}  // namespace eng
