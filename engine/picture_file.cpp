/*
 * Turns PNG and JPEG bytes into pictures, and pictures back into PNG bytes. The header is checked
 * first, on the calling thread, and its size becomes the picture's size before any pixel exists.
 * For loaded files the decode is wrapped in a closure that the picture runs later, perhaps on
 * another thread, and may run again. Failures travel back as text in why next to a null result.
 */
#include "engine/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/file_io.h"
#include "engine/picture_header.h"

namespace eng {

namespace {

// An SDL stream that appends whatever is written to a string, so a PNG is encoded in memory and
// reaches the disk in one checked write.
SDL_RWops* appendingTo(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  // SDL asks for the position by seeking 0 from the current place. That is answered with the
  // string's length, since writes only go at its end; every other seek is refused.
  rw->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
    const auto size = Sint64(static_cast<std::string*>(s->hidden.unknown.data1)->size());
    return whence == RW_SEEK_CUR && offset == 0 ? size : -1;  // telling only
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* s, const void* p, size_t size, size_t n) -> size_t {
    static_cast<std::string*>(s->hidden.unknown.data1)
        ->append(static_cast<const char*>(p), size * n);
    return n;
  };
  // Frees the stream alone; the string belongs to the caller and must outlive it.
  rw->close = [](SDL_RWops* s) -> int {
    SDL_FreeRW(s);
    return 0;
  };
  return rw;
}

// The pixels as RGBA32, or null with why set; safe on any thread.
SDL_Surface* decodeSurface(std::string_view bytes, const PictureHeader& header, std::string& why) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  // The 1 hands the stream to SDL_image, which closes it on failure too, so it must not be closed
  // here.
  SDL_Surface* raw = in ? IMG_LoadTyped_RW(in, 1, header.type) : nullptr;
  if (!raw) {
    why = std::string("cannot be decoded: ") + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba)
    why = std::string("cannot be converted: ") + SDL_GetError();
  else if (rgba->w != header.width || rgba->h != header.height) {
    // The picture has already reported the header's size, so pixels of another size would
    // contradict it.
    why = "its pixels do not match the size in its header";
    SDL_FreeSurface(rgba);
    rgba = nullptr;
  }
  return rgba;
}
}  // namespace

// Decodes at once on the calling thread. The picture gets no decoder, so Picture::releasePixels
// leaves its pixels in place.
PicturePtr decodePicture(std::string_view bytes, std::string& why) {
  const std::optional<PictureHeader> header = readPictureHeader(bytes, why);
  SDL_Surface* s = header ? decodeSurface(bytes, *header, why) : nullptr;
  return s ? std::make_shared<Picture>(s) : nullptr;
}

PicturePtr loadPictureFrom(PictureReader read, std::string& why, DecodeWhen when) {
  std::optional<std::string> bytes = read(why);
  // After a failed read the header check is skipped, because it clears why and would lose the
  // reader's message.
  const std::optional<PictureHeader> header = bytes ? readPictureHeader(*bytes, why) : std::nullopt;
  if (!header) return nullptr;
  // The bytes read here serve the first decode; a decode after the pixels were let go reads
  // them again.
  auto firstBytes = std::make_shared<std::optional<std::string>>(std::move(bytes));
  // Copies of this closure share firstBytes, so whichever runs first empties it for them all and
  // the file's bytes are freed after that decode. The header is held by value and does not depend
  // on them.
  auto decode = [read = std::move(read), h = *header, firstBytes](std::string& error) {
    std::optional<std::string> b;
    b.swap(*firstBytes);
    if (!b) b = read(error);
    return b ? decodeSurface(*b, h, error) : nullptr;
  };
  return std::make_shared<Picture>(int(header->width), int(header->height), std::move(decode),
                                   when);
}

PicturePtr loadPicture(const std::string& path, std::string& why, DecodeWhen when) {
  return loadPictureFrom(
      [path](std::string& error) { return readFile(path, kMaxPictureFileBytes, error); }, why,
      when);
}

std::optional<std::string> encodePng(const Picture& picture, std::string& why) {
  std::string png;
  SDL_RWops* out = appendingTo(png);
  // picture.surface() waits for a running decode, or decodes again if the pixels were let go.
  if (!out || IMG_SavePNG_RW(picture.surface(), out, 1) != 0) {
    why = IMG_GetError();
    return std::nullopt;
  }
  return png;
}

PicturePtr placeholderPicture(Size size) {
  // Written as v >= 1 so that NaN also gives 1. For example 0.4 gives 1, 100.7 gives 100 and 9000
  // gives 8192.
  auto side = [](float v) { return v >= 1 ? int(std::min(v, float(kMaxPictureSide))) : 1; };
  SDL_Surface* s = placeholderSurface(side(size.width), side(size.height));
  return s ? std::make_shared<Picture>(s) : nullptr;
}

SDL_Surface* placeholderSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  constexpr int kCell = 16, kBorder = 3;
  const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  for (int y = 0; y < h; ++y) {
    // The pitch counts bytes and may exceed 4 * w, so the row is found in bytes before the cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < w; ++x) {
      // At (20, 5) the cells add up to 1 + 0, odd, so black; at (20, 20) to 2, so magenta. A side
      // of 6 pixels or fewer is all border.
      const bool edge = x < kBorder || y < kBorder || x >= w - kBorder || y >= h - kBorder;
      row[x] = edge || (x / kCell + y / kCell) % 2 ? black : magenta;
    }
  }
  return s;
}

}  // namespace eng
