// MP3 encoding of the pack's sounds with LAME.
#pragma once

#include <cstdint>
#include <vector>

#include "sound_buffer.h"

namespace assetgen {

// Constant-bit-rate MP3, mono or stereo as the track is, with LAME's tag frame: the decoder reads
// from it the encoder's delay and padding and drops them, so a loop repeats without a gap. The
// same samples give the same bytes.
std::vector<uint8_t> EncodeMp3(const Track& t);

}  // namespace assetgen
