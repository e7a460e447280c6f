/*
 * Generates, filters, mixes and loops sample buffers. A loop is closed either by crossfading a
 * surplus end onto the start or by folding a ringing tail back, and the room reverb takes its
 * input as already closed. Filters and delay lines keep state between samples, so each instance
 * must follow one signal in order.
 */
#include "sound_buffer.h"

#include <algorithm>

namespace assetgen {

double Note(double semitones_from_a4) {
  return 440.0 * std::pow(2.0, semitones_from_a4 / 12);
}

Buffer Noise(size_t n, Rng& rng) {
  Buffer b(n);
  for (auto& v : b) v = static_cast<float>(rng.Range(-1, 1));
  return b;
}

// The trapezoidal state-variable filter: stable however fast the cutoff moves.
float Filter::Step(float in, double cutoff) {
  // The tangent grows without bound towards half the sample rate, so the cutoff is held between 10
  // and 19845 Hz.
  const double g = std::tan(M_PI * std::clamp(cutoff, 10.0, kSampleRate * .45) / kSampleRate);
  const double high = (in - (damping_ + g) * band_ - low_) / (1 + damping_ * g + g * g);
  const double band = g * high + band_;
  const double low = g * band + low_;
  // The stored states advance only after all three outputs are solved from the old ones.
  band_ = band + g * high;
  low_ = low + g * band;
  switch (kind_) {
    case Kind::kLow:
      return static_cast<float>(low);
    case Kind::kBand:
      return static_cast<float>(band);
    case Kind::kHigh:
      return static_cast<float>(high);
  }
  return 0;
}

void Filtered(Buffer& b, Filter::Kind kind, double q, const std::function<double(double)>& cutoff) {
  Filter f(kind, q);
  const double n = static_cast<double>(std::max<size_t>(1, b.size()));
  for (size_t i = 0; i < b.size(); ++i) b[i] = f.Step(b[i], cutoff(static_cast<double>(i) / n));
}

// Samples that would land past the end of dst are dropped; dst never grows.
void MixInto(Buffer& dst, const Buffer& src, size_t at, double gain) {
  for (size_t i = 0; i < src.size() && at + i < dst.size(); ++i)
    dst[at + i] += static_cast<float>(src[i] * gain);
}

Buffer MakeLoop(Buffer b, double fade_seconds) {
  // With 10 samples and a fade of 4, samples 6 to 9 blend over 0 to 3 and 6 samples remain. Sample
  // 5 then wraps to mostly old sample 6, its natural successor. The cap at half keeps the two
  // regions from overlapping.
  const size_t f = std::min(b.size() / 2, Samples(fade_seconds));
  const size_t n = b.size() - f;
  for (size_t i = 0; i < f; ++i) {
    const double t = (i + .5) / static_cast<double>(f);
    b[i] = static_cast<float>(b[i] * std::sin(M_PI / 2 * t) + b[n + i] * std::cos(M_PI / 2 * t));
  }
  b.resize(n);
  return b;
}

void FoldTail(Buffer& b, size_t length) {
  // The modulo lets a tail longer than the loop wrap repeatedly: with length 4, sample 9 lands on
  // 1.
  for (size_t i = length; i < b.size(); ++i) b[(i - length) % length] += b[i];
  b.resize(length);
}

double Rms(const Buffer& b, size_t from, size_t count) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = from; i < from + count && i < b.size(); ++i, ++n) sum += double{b[i]} * b[i];
  return n ? std::sqrt(sum / n) : 0;
}

namespace {

class Comb {
 public:
  explicit Comb(size_t delay) : line_(delay, 0) {}
  float Step(float in) {
    float out = line_[at_];
    // Smoothing the feedback makes high frequencies die sooner; the .8 below makes every pass
    // quieter, so the ringing decays.
    damped_ = out * .7f + damped_ * .3f;
    line_[at_] = in + damped_ * .8f;
    at_ = (at_ + 1) % line_.size();
    return out;
  }

 private:
  std::vector<float> line_;
  size_t at_ = 0;
  float damped_ = 0;
};

class AllPass {
 public:
  explicit AllPass(size_t delay) : line_(delay, 0) {}
  float Step(float in) {
    float held = line_[at_];
    line_[at_] = in + held * .5f;
    at_ = (at_ + 1) % line_.size();
    return held - in;
  }

 private:
  std::vector<float> line_;
  size_t at_ = 0;
};

struct Room {
  explicit Room(size_t spread) {
    for (size_t d : {1116, 1188, 1277, 1356}) combs.emplace_back(d + spread);
    for (size_t d : {556, 441}) passes.emplace_back(d + spread);
  }
  float Step(float in) {
    float sum = 0;
    for (auto& c : combs) sum += c.Step(in);
    for (auto& p : passes) sum = p.Step(sum);
    return sum * .25f;
  }
  std::vector<Comb> combs;
  std::vector<AllPass> passes;
};

}  // namespace

void PanInto(Track& dst, const Buffer& src, double pan, double gain) {
  // Centre gives 45 degrees, where both gains come to 1; full left gives about 1.41 and 0.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * M_PI / 4;
  MixInto(dst.left, src, 0, gain * std::cos(angle) * M_SQRT2);
  MixInto(dst.right, src, 0, gain * std::sin(angle) * M_SQRT2);
}

Track LoopedRoom(const Buffer& send) {
  Track out{Buffer(send.size()), Buffer(send.size())};
  Room left(0), right(23);
  // The warm-up output is discarded, but the delay lines stay filled, so sample 0 already carries
  // echoes of the loop's end.
  const size_t warm = std::min(send.size(), Samples(3));
  for (size_t i = send.size() - warm; i < send.size(); ++i) {
    left.Step(send[i]);
    right.Step(send[i]);
  }
  for (size_t i = 0; i < send.size(); ++i) {
    out.left[i] = left.Step(send[i]);
    out.right[i] = right.Step(send[i]);
  }
  return out;
}

}  // namespace assetgen
