#include "engine/picture_header.h"

#include <zlib.h>

#include <cstdint>

namespace eng {

namespace {

uint32_t bigEndian(std::string_view b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
  return v;
}

// The header chunk's fields after its size.
struct Ihdr {
  uint8_t depth, colour, interlace;
};

constexpr size_t kIhdrEnd = 33;  // signature, length, type, 13 bytes of data, checksum

// A PNG's size is in its first chunk, which must be IHDR and pass its checksum.
std::optional<PictureHeader> pngHeader(std::string_view b, Ihdr& ihdr, std::string& why) {
  if (b.size() < 24 || b.substr(0, 8) != "\x89PNG\r\n\x1a\n" || b.substr(12, 4) != "IHDR")
    return std::nullopt;
  const auto crc = [&] {
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(b.data() + 12), 17));
  };
  if (b.size() < kIhdrEnd || bigEndian(b, 8, 4) != 13 || crc() != bigEndian(b, 29, 4)) {
    why = "a PNG header that fails its checksum";
    return std::nullopt;
  }
  ihdr = {uint8_t(b[24]), uint8_t(b[25]), uint8_t(b[28])};
  return PictureHeader{"PNG", long(bigEndian(b, 16, 4)), long(bigEndian(b, 20, 4))};
}

int channels(uint8_t colour) {
  switch (colour) {
    case 2:
      return 3;  // RGB
    case 4:
      return 2;  // grey and alpha
    case 6:
      return 4;  // RGBA
    default:
      return 1;  // grey, palette
  }
}

// The most compressed pixel bytes a PNG of this size can hold: its filtered rows stored
// uncompressed, with deflate's and zlib's framing. More than that, and the size is a lie.
uint64_t largestPixelData(const PictureHeader& h, const Ihdr& ihdr) {
  const uint64_t rowBytes =
      (uint64_t(h.width) * ihdr.depth * uint64_t(channels(ihdr.colour)) + 7) / 8;
  uint64_t filtered = uint64_t(h.height) * (1 + rowBytes);
  // Interlacing splits the rows into seven passes, each row with a filter byte and rounding.
  if (ihdr.interlace) filtered += 4 * uint64_t(h.height) + 16;
  return filtered + 5 * (filtered / 65535 + 1) + 6;
}

// Every chunk up to IEND lies inside the bytes (the PNG reader takes a short read for a whole
// one, so a chunk claiming more bytes than there are would have it run on over nothing), and
// the pixel chunks hold no more than the header's size can.
bool pngChunksFit(std::string_view b, uint64_t largestData, std::string& why) {
  uint64_t data = 0;
  for (size_t at = 8; at + 12 <= b.size();) {
    const size_t length = bigEndian(b, at, 4);
    if (length > b.size() - at - 12) break;
    if (b.substr(at + 4, 4) == "IEND") return true;
    if (b.substr(at + 4, 4) == "IDAT" && (data += length) > largestData) {
      why = "a PNG whose pixel data is too large for the size in its header";
      return false;
    }
    at += 12 + length;
  }
  why = "a truncated PNG";
  return false;
}

// A JPEG's size is in its start-of-frame segment; the segments before it are skipped by length.
// scan is set to where the image data starts.
std::optional<PictureHeader> jpegHeader(std::string_view b, size_t& scan) {
  if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return std::nullopt;
  std::optional<PictureHeader> header;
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
    if (frame && !header) {
      if (at + 9 > b.size()) return std::nullopt;
      header = PictureHeader{"JPG", long(bigEndian(b, at + 7, 2)), long(bigEndian(b, at + 5, 2))};
    }
    if (marker == 0xDA) {
      scan = at;
      return header;  // none when the image data comes before any frame
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  scan = b.size();
  return header;
}

// In the image data a 0xFF byte is always followed by 0 or a restart marker, so the end marker
// cannot appear there by chance: a file cut short has none.
bool reachesEnd(std::string_view b, size_t scan) {
  return b.find("\xFF\xD9", scan) != std::string_view::npos;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes, std::string& why) {
  why.clear();
  Ihdr ihdr{};
  size_t scan = 0;
  std::optional<PictureHeader> header = pngHeader(bytes, ihdr, why);
  const bool png = header.has_value();
  if (!header && why.empty()) header = jpegHeader(bytes, scan);
  if (!header) {
    if (why.empty()) why = bytes.empty() ? "an empty file" : "not a PNG or JPEG picture";
    return std::nullopt;
  }
  if (header->width < 1 || header->height < 1 || header->width > kMaxPictureSide ||
      header->height > kMaxPictureSide || header->width * header->height > kMaxPicturePixels) {
    why = "a picture of " + std::to_string(header->width) + " x " + std::to_string(header->height) +
          " pixels is too large";
    return std::nullopt;
  }
  // A file cut short is told from its chunks or its end at once, before any decoding starts.
  if (png && !pngChunksFit(bytes, largestPixelData(*header, ihdr), why)) return std::nullopt;
  if (!png && !reachesEnd(bytes, scan)) {
    why = "a truncated JPEG";
    return std::nullopt;
  }
  return header;
}

}  // namespace eng
