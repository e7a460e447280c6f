#include "engine/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/file_io.h"

namespace eng {

namespace {

struct Header {
  const char* type;  // SDL_image's name for the format
  long width, height;
};

uint32_t bigEndian(std::string_view b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
  return v;
}

// A PNG's size is in its first chunk, which must be IHDR.
std::optional<Header> pngHeader(std::string_view b) {
  if (b.size() < 24 || b.substr(0, 8) != "\x89PNG\r\n\x1a\n" || b.substr(12, 4) != "IHDR")
    return std::nullopt;
  return Header{"PNG", long(bigEndian(b, 16, 4)), long(bigEndian(b, 20, 4))};
}

// Every chunk up to IEND lies inside the bytes. The PNG reader takes a short read for a whole
// one, so a chunk claiming more bytes than there are would have it run on over nothing.
bool pngChunksFit(std::string_view b) {
  for (size_t at = 8; at + 12 <= b.size();) {
    const size_t length = bigEndian(b, at, 4);
    if (length > b.size() - at - 12) return false;
    if (b.substr(at + 4, 4) == "IEND") return true;
    at += 12 + length;
  }
  return false;
}

// A JPEG's size is in its start-of-frame segment; the segments before it are skipped by length.
std::optional<Header> jpegHeader(std::string_view b) {
  if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return std::nullopt;
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (uint8_t(b[at]) != 0xFF) return std::nullopt;
    const uint8_t marker = uint8_t(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const size_t length = bigEndian(b, at + 2, 2);
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      return Header{"JPG", long(bigEndian(b, at + 7, 2)), long(bigEndian(b, at + 5, 2))};
    }
    if (marker == 0xDA || length < 2) return std::nullopt;  // image data before any frame
    at += 2 + length;
  }
  return std::nullopt;
}

// An SDL stream that appends whatever is written to a string, so a PNG is encoded in memory and
// reaches the disk in one checked write.
SDL_RWops* appendingTo(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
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
  rw->close = [](SDL_RWops* s) -> int {
    SDL_FreeRW(s);
    return 0;
  };
  return rw;
}

}  // namespace

namespace {
std::optional<Header> checkedHeader(std::string_view bytes, std::string& why) {
  std::optional<Header> header = pngHeader(bytes);
  if (!header) header = jpegHeader(bytes);
  if (!header) {
    why = bytes.empty() ? "an empty file" : "not a PNG or JPEG picture";
    return std::nullopt;
  }
  if (header->width < 1 || header->height < 1 || header->width > kMaxPictureSide ||
      header->height > kMaxPictureSide || header->width * header->height > kMaxPicturePixels) {
    why = "a picture of " + std::to_string(header->width) + " x " + std::to_string(header->height) +
          " pixels is too large";
    return std::nullopt;
  }
  // A file cut short is told from its chunks at once, before any decoding is started.
  if (std::string_view(header->type) == "PNG" && !pngChunksFit(bytes)) {
    why = "a truncated PNG";
    return std::nullopt;
  }
  return header;
}

// The pixels as RGBA32, or null with why set; safe on any thread.
SDL_Surface* decodeSurface(std::string_view bytes, const Header& header, std::string& why) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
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
    why = "its pixels do not match the size in its header";
    SDL_FreeSurface(rgba);
    rgba = nullptr;
  }
  return rgba;
}
}  // namespace

PicturePtr decodePicture(std::string_view bytes, std::string& why) {
  const std::optional<Header> header = checkedHeader(bytes, why);
  SDL_Surface* s = header ? decodeSurface(bytes, *header, why) : nullptr;
  return s ? std::make_shared<Picture>(s) : nullptr;
}

PicturePtr loadPictureFrom(PictureReader read, std::string& why, DecodeWhen when) {
  std::optional<std::string> bytes = read(why);
  const std::optional<Header> header = bytes ? checkedHeader(*bytes, why) : std::nullopt;
  if (!header) return nullptr;
  // The bytes read here serve the first decode; a decode after the pixels were let go reads
  // them again.
  auto firstBytes = std::make_shared<std::optional<std::string>>(std::move(bytes));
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
  if (!out || IMG_SavePNG_RW(picture.surface(), out, 1) != 0) {
    why = IMG_GetError();
    return std::nullopt;
  }
  return png;
}

PicturePtr placeholderPicture(Size size) {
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
    auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < w; ++x) {
      const bool edge = x < kBorder || y < kBorder || x >= w - kBorder || y >= h - kBorder;
      row[x] = edge || (x / kCell + y / kCell) % 2 ? black : magenta;
    }
  }
  return s;
}

}  // namespace eng
