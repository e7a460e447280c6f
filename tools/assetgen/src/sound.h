// Synthesised sound effects and the background tune, encoded as MP3 with LAME.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

constexpr int kSampleRate = 44100;

// Mono samples in [-1, 1] for a sound entry; empty for an unknown synth.
std::vector<float> SynthesiseSound(const Entry& e);
// Constant-bit-rate MP3 without a tag frame, so the same samples give the same bytes.
std::vector<uint8_t> EncodeMp3(const std::vector<float>& samples);

}  // namespace assetgen
