#include "engine/audio/mp3_frames.h"

#include <array>
#include <cstdint>

namespace eng {

namespace {

// Layer III's bitrates in kbit/s by index, for MPEG-1 and for MPEG-2 and 2.5; 0 is not allowed.
constexpr std::array<int, 16> kBitratesMpeg1{0,   32,  40,  48,  56,  64,  80,  96,
                                             112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<int, 16> kBitratesMpeg2{0,  8,  16, 24,  32,  40,  48,  56,
                                             64, 80, 96, 112, 128, 144, 160, 0};
// Sample rates by index for MPEG-1; MPEG-2 halves them and MPEG-2.5 quarters them.
constexpr std::array<int, 3> kRatesMpeg1{44100, 48000, 32000};

uint8_t at(std::string_view b, size_t i) {
  return uint8_t(b[i]);
}

// Where the frames start: after an ID3v2 tag, if there is one.
size_t firstFrame(std::string_view b) {
  if (b.size() < 10 || b.substr(0, 3) != "ID3") return 0;
  const size_t size = size_t(at(b, 6) & 0x7F) << 21 | size_t(at(b, 7) & 0x7F) << 14 |
                      size_t(at(b, 8) & 0x7F) << 7 | size_t(at(b, 9) & 0x7F);
  const bool footer = at(b, 5) & 0x10;
  return 10 + size + (footer ? 10 : 0);
}

// The length of the Layer III frame whose header is at b[p], or 0 when it is not one.
size_t frameLength(std::string_view b, size_t p) {
  if (at(b, p) != 0xFF || (at(b, p + 1) & 0xE0) != 0xE0) return 0;
  const int version = (at(b, p + 1) >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  const int layer = (at(b, p + 1) >> 1) & 3;    // 1: Layer III
  const int rateIndex = (at(b, p + 2) >> 2) & 3;
  if (version == 1 || layer != 1 || rateIndex == 3) return 0;
  const bool mpeg1 = version == 3;
  const int kbits = (mpeg1 ? kBitratesMpeg1 : kBitratesMpeg2)[at(b, p + 2) >> 4];
  const int rate = kRatesMpeg1[size_t(rateIndex)] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  const int padding = (at(b, p + 2) >> 1) & 1;
  return kbits == 0 ? 0 : size_t((mpeg1 ? 144 : 72) * kbits * 1000 / rate + padding);
}

uint32_t bigEndian(std::string_view b, size_t p) {
  return uint32_t(at(b, p)) << 24 | uint32_t(at(b, p + 1)) << 16 | uint32_t(at(b, p + 2)) << 8 |
         at(b, p + 3);
}

// The number of audio frames an Info (or Xing) frame at b[p] records, 0 when there is none: an
// encoder writes one first, so a file cut where a frame ends still tells.
uint32_t recordedFrames(std::string_view b, size_t p) {
  const bool mpeg1 = ((at(b, p + 1) >> 3) & 3) == 3;
  const bool mono = (at(b, p + 3) >> 6) == 3;
  const size_t tag = p + 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
  if (tag + 12 > b.size() || (b.substr(tag, 4) != "Info" && b.substr(tag, 4) != "Xing") ||
      !(bigEndian(b, tag + 4) & 1))
    return 0;
  return bigEndian(b, tag + 8);
}

}  // namespace

bool mp3FramesRunWhole(std::string_view bytes, std::string& why) {
  size_t end = bytes.size();
  if (end >= 128 && bytes.substr(end - 128, 3) == "TAG") end -= 128;
  size_t p = firstFrame(bytes), frames = 0;
  const uint32_t recorded = p + 4 <= end ? recordedFrames(bytes, p) : 0;
  while (p + 4 <= end) {
    const size_t length = frameLength(bytes, p);
    if (length == 0) {
      why = frames == 0 ? "not an MP3 of Layer III frames" : "damaged after its first frames";
      return false;
    }
    p += length;
    ++frames;
  }
  // The Info frame does not count itself.
  if (frames == 0 || p != end || (recorded != 0 && recorded != frames - 1)) {
    why = frames == 0 ? "an MP3 with no frames" : "an MP3 cut short";
    return false;
  }
  return true;
}

}  // namespace eng
