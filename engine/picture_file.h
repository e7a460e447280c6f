// Picture files from outside the program: PNG or JPEG only, and no larger than the limits below,
// checked from the header before a single pixel is allocated, so a damaged or hostile file
// costs a log line and never the game. A picture that cannot be had is shown as a placeholder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/picture_header.h"

namespace eng {

constexpr size_t kMaxPictureFileBytes = 64u << 20;

// The decoded picture, or null with why set.
PicturePtr decodePicture(std::string_view bytes, std::string& why);
// The picture at its header's size, its pixels decoding on the loader; null with why set when
// the file cannot be read or its header is not that of a picture we take. A file that fails
// later, in the decode, shows as a placeholder and says why in its decodeError.
PicturePtr loadPicture(const std::string& path, std::string& why,
                       DecodeWhen when = DecodeWhen::Ahead);

// The picture as PNG bytes with its alpha channel, or nullopt with why set.
std::optional<std::string> encodePng(const Picture& picture, std::string& why);

// The stand-in for a picture that could not be loaded: a magenta and black chequer with a
// black border, so it cannot be mistaken for art, at the given size (at least 1 × 1).
PicturePtr placeholderPicture(Size size);
// The same chequer's pixels, w × h (both at least 1); null when SDL has no memory for them.
SDL_Surface* placeholderSurface(int w, int h);

}  // namespace eng
