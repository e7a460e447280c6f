/*
 * Measures a track by its loudest window, scales both channels by one gain so their balance stays,
 * and separately ramps the ends of a sound.
 */
#include "sound_mastering.h"

#include <algorithm>
#include <limits>

namespace assetgen {
namespace {

void Scale(Buffer& b, double gain) {
  for (auto& v : b) v = static_cast<float>(v * gain);
}

double Peak(const Buffer& b) {
  float m = 0;
  for (float v : b) m = std::max(m, std::abs(v));
  return m;
}

}  // namespace

double LoudestWindowDb(const Track& t) {
  // A track shorter than the window is measured whole.
  const size_t window = std::min(t.size(), Samples(kLoudnessWindowSeconds));
  const size_t hop = std::max<size_t>(1, window / 4);
  double loudest = 0;
  for (size_t at = 0; at + window <= t.size(); at += hop) {
    // Channels are averaged as power, not as RMS; a power of .01 reads as -20 dB.
    double power = std::pow(Rms(t.left, at, window), 2);
    if (t.stereo()) power = (power + std::pow(Rms(t.right, at, window), 2)) / 2;
    loudest = std::max(loudest, power);
  }
  return loudest > 0 ? 10 * std::log10(loudest) : -std::numeric_limits<double>::infinity();
}

void Master(Track& t) {
  const double loudness = LoudestWindowDb(t);
  const double peak = std::max(Peak(t.left), Peak(t.right));
  // Silence must leave here: both gains below would be infinite and turn zeros into NaN.
  if (peak <= 0) return;
  // At -30 dB with a peak of .5, loudness asks for 3.98 but the ceiling allows 1.42, so 1.42 wins.
  const double gain = std::min(std::pow(10.0, (kLoudnessDb - loudness) / 20),
                               std::pow(10.0, kCeilingDb / 20) / peak);
  Scale(t.left, gain);
  Scale(t.right, gain);
}

void FadeEnds(Track& t, double in_seconds, double out_seconds) {
  const double in = static_cast<double>(Samples(in_seconds)),
               out = static_cast<double>(Samples(out_seconds));
  for (Buffer* b : {&t.left, &t.right})
    for (size_t i = 0; i < b->size(); ++i) {
      const double from_end = static_cast<double>(b->size() - 1 - i);
      (*b)[i] = static_cast<float>((*b)[i] * std::min({1.0, i / in, from_end / out}));
    }
}

}  // namespace assetgen
