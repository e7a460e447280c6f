/*
 * Adds synthesised notes to a caller's buffer: each instrument sums into what is there, so notes
 * may overlap, and drops what falls past the end instead of growing the buffer. Strings are noise
 * circulating in a tuned delay, struck metal and the open drum stroke are sums of decaying sines,
 * and the reed reads a wavetable built for each note. The instruments that take an Rng share its
 * sequence, so the order of calls is part of the result.
 */
#include "sound_instruments.h"

#include <algorithm>
#include <array>

namespace assetgen {
namespace {

// A decaying sine by recurrence, far cheaper than a sine call per sample.
class Partial {
 public:
  // Starts at phase 0, its level falling by e every 1/decay_rate seconds.
  Partial(double freq, double decay_rate, double level = 1)
      : r_(std::exp(-decay_rate / kSampleRate)),
        c_(2 * r_ * std::cos(kTau * freq / kSampleRate)),
        prev_(-level * std::sin(kTau * freq / kSampleRate) / r_) {}
  // Returns the current sample and readies the next as 2r cos(w) times this one less r squared
  // times the last, w being the phase step. The first call gives 0, and prev_ starts one step
  // before it, so the second gives level * r * sin(w).
  double Next() {
    const double y = now_;
    now_ = c_ * now_ - r_ * r_ * prev_;
    prev_ = y;
    return y;
  }

 private:
  // r_ must stay declared first: the initialisers of c_ and prev_ read it.
  double r_, c_, prev_, now_ = 0;
};

}  // namespace

void Pluck(Buffer& out, size_t at, double freq, double ring, double gain, double brightness,
           Rng& rng) {
  // At 44100 samples a second, 440 Hz has a period of 100.23 samples; less .5 that is 99.73, so
  // whole is 99 and frac .73.
  const double delay = kSampleRate / freq - .5;  // the two-point average adds half a sample
  const size_t whole = static_cast<size_t>(delay);
  const double frac = delay - static_cast<double>(whole);
  // The pluck: a burst of noise one period long, darker for a soft pluck.
  Buffer burst = Noise(whole + 1, rng);
  LowPass(burst, 600 + brightness * 9000);
  // Applied once a period, ring * freq times in all, so the losses multiply to 10^-3, or -60 dB,
  // after ring seconds.
  const double loss = std::pow(10.0, -3.0 / (ring * freq));
  // A start past the end gives no samples; the bare subtraction would wrap to a huge count.
  const size_t n = std::min(Samples(ring), at < out.size() ? out.size() - at : 0);
  std::vector<double> y(n, 0);
  for (size_t i = 0; i < n; ++i) {
    if (i <= whole) y[i] = burst[i];
    // The furthest read back is i - whole - 2, which would wrap below zero for a smaller i.
    if (i > whole + 1) {
      const double a = y[i - whole] * (1 - frac) + y[i - whole - 1] * frac;
      const double b = y[i - whole - 1] * (1 - frac) + y[i - whole - 2] * frac;
      y[i] += loss * .5 * (a + b);
    }
    const double tail = std::min(1.0, static_cast<double>(n - i) / Samples(.05));
    out[at + i] += static_cast<float>(gain * y[i] * tail);
  }
}

void Dulcimer(Buffer& out, size_t at, double freq, double ring, double gain, Rng& rng) {
  // Four cents up for one string and four down for the other: at 440 Hz they sound near 441 and
  // 439 and beat about twice a second.
  const double cents = std::pow(2.0, 4.0 / 1200);
  Pluck(out, at, freq * cents, ring, gain * .55, .85, rng);
  Pluck(out, at, freq / cents, ring * .9, gain * .55, .75, rng);
}

void DroneString(Buffer& out, size_t at, double freq, double gain, Rng& rng) {
  Pluck(out, at, freq, 3.5, gain, .55, rng);
  Pluck(out, at, freq * 2, 2.5, gain * .3, .9, rng);
}

// Phase, frequency and the breath filter last for the whole line, so a tied note carries on the
// waveform without a jump. Ties are judged between neighbours, so notes must come in order of
// start, and each freq must be above zero for the loop over harmonics to end.
void Reed(Buffer& out, const std::vector<ReedNote>& line, double gain, Rng& rng) {
  constexpr size_t kTable = 1024;
  const double attack = .035, release = .07, glide = .06;
  double phase = 0, freq = line.empty() ? 0 : line.front().freq;
  Filter breath(Filter::Kind::kBand, 1.2);
  for (size_t k = 0; k < line.size(); ++k) {
    const ReedNote& note = line[k];
    const bool tied = k > 0 && line[k - 1].start + line[k - 1].length >= note.start - 1e-6;
    const bool tied_after =
        k + 1 < line.size() && note.start + note.length >= line[k + 1].start - 1e-6;
    if (!tied) freq = note.freq;
    // One period of the voice at this pitch: strong partials round two nasal formants.
    std::vector<float> table(kTable, 0);
    for (int h = 1; h * note.freq < 8000; ++h) {
      const double f = h * note.freq;
      // At 440 Hz the third harmonic, 1320 Hz, sits on the first formant and weighs about 1.30,
      // while the fundamental, under 500 Hz, gets only .48.
      const double w = std::pow(h, -.9) *
                       (1 + 2.5 * std::exp(-std::pow((f - 1300) / 450, 2)) +
                        1.4 * std::exp(-std::pow((f - 2900) / 700, 2))) *
                       (f < 500 ? .45 : 1);
      for (size_t i = 0; i < kTable; ++i)
        table[i] += static_cast<float>(w * std::sin(kTau * h * i / kTable));
    }
    const size_t start = Samples(note.start), n = Samples(note.length);
    // A constant ratio per sample moves the pitch evenly in semitones: from 440 to 660 Hz the
    // factors multiply to 1.5 over .06 seconds. An untied note starts at its own pitch, so its
    // rate is 1.
    const double glide_rate = std::pow(note.freq / freq, 1.0 / std::max<size_t>(1, Samples(glide)));
    for (size_t i = 0; i < n && start + i < out.size(); ++i) {
      const double t = SecondsAt(i);
      if (std::abs(freq / note.freq - 1) > 1e-4)
        freq *= glide_rate;
      else
        freq = note.freq;
      // Vibrato grows on a held note after its first quarter second.
      const double depth = .012 * std::clamp((t - .25) / .4, 0.0, 1.0);
      // Depth is 0 until .25 seconds, .006 at .45 and the full .012 from .65 on.
      const double f = freq * (1 + depth * std::sin(kTau * 5.3 * t));
      phase += f / kSampleRate;
      phase -= std::floor(phase);
      const double pos = phase * kTable;
      const size_t j = static_cast<size_t>(pos) % kTable;
      const double frac = pos - std::floor(pos);
      // The table holds exactly one period, so the last entry blends into the first.
      const double voice = table[j] * (1 - frac) + table[(j + 1) % kTable] * frac;
      const double left = SecondsAt(n - i);
      // A tied side skips its ramp; otherwise the level would dip between joined notes.
      const double env =
          std::min({1.0, tied ? 1.0 : t / attack, tied_after ? 1.0 : left / release});
      const double air = breath.Step(static_cast<float>(rng.Range(-1, 1)), 2 * f);
      out[start + i] += static_cast<float>(gain * env * (.22 * voice + .05 * air));
    }
  }
}

void Drum(Buffer& out, size_t at, Stroke stroke, double gain, Rng& rng) {
  const size_t n = Samples(stroke == Stroke::kBass ? .45 : stroke == Stroke::kOpen ? .3 : .08);
  Filter slap(Filter::Kind::kBand, 1.5), thump(Filter::Kind::kLow, .7);
  std::vector<Partial> modes;
  for (double m : {1.0, 2.0, 3.0, 4.1}) modes.emplace_back(480 * m, 10 + 9 * m, 1 / m);
  double phase = 0;
  for (size_t i = 0; i < n && at + i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const float noise = static_cast<float>(rng.Range(-1, 1));
    double y = 0;
    switch (stroke) {
      case Stroke::kBass:  // the boom drops in pitch as the head settles
        // The pitch falls from 123 Hz towards 68, passing 88 after .04 seconds. Phase is summed
        // step by step because the frequency changes; here it is in radians, not cycles as in
        // Reed.
        phase += kTau * (68 + 55 * std::exp(-t * 25)) / kSampleRate;
        y = std::sin(phase) * std::exp(-t * 7) + .6 * thump.Step(noise, 300) * std::exp(-t * 90);
        break;
      case Stroke::kOpen:
        for (auto& m : modes) y += m.Next();
        y += .5 * slap.Step(noise, 3000) * std::exp(-t * 250);
        break;
      case Stroke::kSlap:
        y = 1.6 * slap.Step(noise, 1900) * std::exp(-t * 70) +
            .4 * std::sin(kTau * 640 * t) * std::exp(-t * 60);
        break;
    }
    // Half a millisecond of ramp from zero, so the stroke starts without a step.
    out[at + i] += static_cast<float>(gain * y * std::min(1.0, t * 2000));
  }
}

void Manjira(Buffer& out, size_t at, double gain, Rng& rng) {
  static constexpr std::array<double, 6> kPartials{2350, 3870, 5190, 6730, 8340, 9900};
  std::vector<Partial> partials;
  // Up to one percent of random detuning makes strikes differ. Higher partials die sooner, at
  // rates from 4 to 16.5 a second.
  for (size_t k = 0; k < kPartials.size(); ++k)
    partials.emplace_back(kPartials[k] * rng.Range(.99, 1.01), 4 + 2.5 * k);
  Filter tick(Filter::Kind::kHigh, .7);
  const size_t n = Samples(.9);
  for (size_t i = 0; i < n && at + i < out.size(); ++i) {
    const double t = SecondsAt(i);
    double y = .5 * tick.Step(static_cast<float>(rng.Range(-1, 1)), 5000) * std::exp(-t * 300);
    for (size_t k = 0; k < partials.size(); ++k) y += partials[k].Next() / (k + 1.5);
    out[at + i] += static_cast<float>(gain * y * std::min(1.0, t * 3000));
  }
}

void Bell(Buffer& out, size_t at, double freq, double ring, double gain) {
  struct Mode {
    double ratio, level, ring;  // ring as a share of the bell's
  };
  static constexpr std::array<Mode, 6> kModes{{{.5, .35, .8},
                                               {1, 1, 1},
                                               {1.98, .55, .7},
                                               {2.76, .4, .5},
                                               {4.07, .22, .35},
                                               {5.4, .12, .25}}};
  std::vector<Partial> partials;
  for (const Mode& m : kModes) {
    // The rate that loses 60 dB in the mode's own time: with ring 4 and a share of .8, 6.91 / 3.2
    // = 2.16 a second.
    const double rate = 3 * std::log(10.0) / (ring * m.ring);
    // each mode is a pair a hair apart, so the bell beats as it rings
    partials.emplace_back(freq * m.ratio, rate, m.level / 2);
    // The offset grows with the ratio, so the mode at .5 beats .65 times a second and the one at
    // 5.4 about 7 times.
    partials.emplace_back(freq * m.ratio + 1.3 * m.ratio, rate, m.level / 2);
  }
  const size_t n = Samples(ring);
  for (size_t i = 0; i < n && at + i < out.size(); ++i) {
    double y = 0;
    for (auto& p : partials) y += p.Next();
    const double left = static_cast<double>(n - i) / Samples(.05);
    out[at + i] += static_cast<float>(gain * y * std::min({1.0, SecondsAt(i) * 1500, left}));
  }
}

void Chime(Buffer& out, size_t at, double freq, double ring, double gain) {
  const size_t n = Samples(ring);
  for (size_t i = 0; i < n && at + i < out.size(); ++i) {
    const double t = SecondsAt(i);
    // The level is down to e^-5, under one percent, when the note ends, whatever ring is.
    const double env = std::exp(-t * 5 / ring) * std::min(1.0, t * 400);
    out[at + i] += static_cast<float>(
        gain * env *
        (std::sin(kTau * freq * t) + .35 * std::sin(kTau * freq * 2.76 * t) * std::exp(-t * 8)));
  }
}

}  // namespace assetgen
