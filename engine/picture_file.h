// Picture files from outside the program: PNG or JPEG only, and no larger than the limits below,
// checked from the header before a single pixel is allocated, so a damaged or hostile file
// costs a log line and never the game. A picture that cannot be had is shown as a placeholder.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/picture_header.h"

namespace eng {

constexpr size_t kMaxPictureFileBytes = 64u << 20;

// The decoded picture, or null with why set.
PicturePtr decodePicture(std::string_view bytes, std::string& why);
// Reads a picture file's bytes whole, afresh at each call and from any thread; nullopt with why
// set when it cannot.
using PictureReader = std::function<std::optional<std::string>(std::string& why)>;
// The picture at its header's size, its pixels decoding on the loader (or on demand), from the
// bytes read; null with why set when they cannot be read or the header is not that of a picture
// we take. A file that fails later, in the decode, shows as a placeholder and says why in its
// decodeError. Pixels decoded again after they were let go are read again through read.
PicturePtr loadPictureFrom(PictureReader read, std::string& why,
                           DecodeWhen when = DecodeWhen::Ahead);
// The same for a picture file outside the pack (a screenshot, a contact sheet), by path.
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
