// Sample buffers and the filters every synthesised sound is built from.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "canvas.h"

namespace assetgen {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * M_PI;

using Buffer = std::vector<float>;

// A sound: one channel, or two when right is not empty.
struct Track {
  Buffer left, right;
  bool stereo() const { return !right.empty(); }
  size_t size() const { return left.size(); }
};

inline size_t Samples(double seconds) {
  return seconds <= 0 ? 0 : static_cast<size_t>(std::lround(seconds * kSampleRate));
}
inline double SecondsAt(size_t i) {
  return static_cast<double>(i) / kSampleRate;
}

// Frequency of a pitch in semitones from A4.
double Note(double semitones_from_a4);

Buffer Noise(size_t n, Rng& rng);

// A state-variable filter whose cutoff may change every sample; q below 1 is gentle, above 1
// rings.
class Filter {
 public:
  enum class Kind { kLow, kBand, kHigh };
  Filter(Kind kind, double q) : kind_(kind), damping_(1 / q) {}
  float Step(float in, double cutoff);

 private:
  Kind kind_;
  double damping_, low_ = 0, band_ = 0;
};

// Filters a whole buffer; cutoff is asked for at every sample with the time from 0 to 1.
void Filtered(Buffer& b, Filter::Kind kind, double q, const std::function<double(double)>& cutoff);
inline void LowPass(Buffer& b, double cutoff) {
  Filtered(b, Filter::Kind::kLow, .7, [=](double) { return cutoff; });
}
inline void HighPass(Buffer& b, double cutoff) {
  Filtered(b, Filter::Kind::kHigh, .7, [=](double) { return cutoff; });
}

// Adds src into dst from sample at, scaled.
void MixInto(Buffer& dst, const Buffer& src, size_t at, double gain = 1);

// Crossfades the last fade_seconds onto the start (equal power) so the sound loops without a
// click; the result is that much shorter.
Buffer MakeLoop(Buffer b, double fade_seconds);

// Adds whatever lies past length back onto the start, for sounds that ring across their loop.
void FoldTail(Buffer& b, size_t length);

double Rms(const Buffer& b, size_t from, size_t count);

// Pans a mono buffer into a track at constant power: -1 left … 1 right.
void PanInto(Track& dst, const Buffer& src, double pan, double gain = 1);

// A small room's reverb (parallel combs into all-passes), a little different on each side.
// The input is taken as one turn of a loop: the room is first filled with its end, so the
// reverb of a looping sound loops too.
Track LoopedRoom(const Buffer& send);

}  // namespace assetgen
