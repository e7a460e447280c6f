// What a picture file's bytes say about it before any decoding: its format and size, taken only
// when the header is whole and fits the rest of the file. A PNG's header chunk must pass its
// checksum and its size must be able to hold the compressed pixels that follow; every chunk must
// lie inside the bytes; a JPEG must reach its end marker. A damaged file is then told at once,
// as a missing one is, instead of showing at a wrong size or partly grey.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

constexpr int kMaxPictureSide = 8192;
constexpr long kMaxPicturePixels = 4096L * 4096L;

struct PictureHeader {
  const char* type;  // SDL_image's name for the format: "PNG" or "JPG"
  long width, height;
};

// The header of a PNG or JPEG we take, or nullopt with why set ("an empty file", "a truncated
// JPEG", "a PNG header that fails its checksum" …).
std::optional<PictureHeader> readPictureHeader(std::string_view bytes, std::string& why);

}  // namespace eng
