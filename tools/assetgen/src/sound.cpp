#include "sound.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "canvas.h"

namespace assetgen {
namespace {

using Buffer = std::vector<float>;
constexpr double kTau = 2 * M_PI;

double Note(double semitones_from_a4) {
  return 440.0 * std::pow(2.0, semitones_from_a4 / 12);
}

// A bell-like tone: a sine with a decaying inharmonic partial.
void Bell(Buffer& b, double start, double freq, double dur, double gain) {
  size_t s0 = static_cast<size_t>(start * kSampleRate);
  size_t n = static_cast<size_t>(dur * kSampleRate);
  for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double env = std::exp(-t * 5 / dur) * std::min(1.0, t * 400);
    b[s0 + i] +=
        gain * env *
        (std::sin(kTau * freq * t) + .35 * std::sin(kTau * freq * 2.76 * t) * std::exp(-t * 8));
  }
}

// A plucked string (Karplus-Strong), seeded so it is the same every run.
void Pluck(Buffer& b, double start, double freq, double dur, double gain, Rng& rng) {
  size_t period = std::max<size_t>(2, static_cast<size_t>(kSampleRate / freq));
  std::vector<double> line(period);
  for (auto& v : line) v = rng.Range(-1, 1);
  size_t s0 = static_cast<size_t>(start * kSampleRate);
  size_t n = static_cast<size_t>(dur * kSampleRate);
  for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
    size_t k = i % period;
    double next = line[(k + 1) % period];
    double out = line[k];
    line[k] = .5 * (out + next) * .996;
    b[s0 + i] += gain * out;
  }
}

// A hand drum stroke: a pitch-dropping sine for the bass, a ringing click for the treble.
void Drum(Buffer& b, double start, bool low, double gain, Rng& rng) {
  size_t s0 = static_cast<size_t>(start * kSampleRate);
  size_t n = static_cast<size_t>((low ? .35 : .15) * kSampleRate);
  double phase = 0;
  for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double f = low ? 90 + 80 * std::exp(-t * 30) : 520;
    phase += kTau * f / kSampleRate;
    double tone = std::sin(phase) * std::exp(-t * (low ? 9 : 30));
    double noise = low ? 0 : rng.Range(-1, 1) * std::exp(-t * 120) * .5;
    b[s0 + i] += gain * (tone + noise);
  }
}

Buffer Noise(size_t n, Rng& rng) {
  Buffer b(n);
  for (auto& v : b) v = static_cast<float>(rng.Range(-1, 1));
  return b;
}

void LowPass(Buffer& b, const std::function<double(double)>& cutoff) {
  double y = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double fc = cutoff(static_cast<double>(i) / b.size());
    double a = 1 - std::exp(-kTau * fc / kSampleRate);
    y += a * (b[i] - y);
    b[i] = static_cast<float>(y);
  }
}

void HighPass(Buffer& b, double fc) {
  double a = 1 - std::exp(-kTau * fc / kSampleRate), low = 0;
  for (auto& v : b) {
    low += a * (v - low);
    v = static_cast<float>(v - low);
  }
}

// Crossfades the end onto the start so the sound loops without a click.
Buffer MakeLoop(Buffer b, double fade_seconds) {
  size_t f = std::min(b.size() / 2, static_cast<size_t>(fade_seconds * kSampleRate));
  size_t n = b.size() - f;
  for (size_t i = 0; i < f; ++i) {
    double t = static_cast<double>(i) / f;
    b[i] = static_cast<float>(b[i] * t + b[n + i] * (1 - t));
  }
  b.resize(n);
  return b;
}

void Normalise(Buffer& b, double peak) {
  float m = 0;
  for (float v : b) m = std::max(m, std::abs(v));
  if (m > 0)
    for (auto& v : b) v = static_cast<float>(v / m * peak);
}

void Envelope(Buffer& b, double attack, double release) {
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate,
           left = static_cast<double>(b.size() - i) / kSampleRate;
    b[i] = static_cast<float>(b[i] * std::min({1.0, t / attack, left / release}));
  }
}

Buffer Click(const Entry& e, const Params& p, Rng& rng) {
  Buffer b(static_cast<size_t>(e.seconds * kSampleRate));
  double f = p.Num("pitch", 1200);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    b[i] = static_cast<float>(std::exp(-t * 45) *
                                  (std::sin(kTau * f * t) + .3 * std::sin(kTau * f * 1.5 * t)) +
                              rng.Range(-.4, .4) * std::exp(-t * 400));
  }
  return b;
}

Buffer Pop(const Entry& e, const Params& p, Rng&) {
  Buffer b(static_cast<size_t>(e.seconds * kSampleRate));
  double f0 = p.Num("pitch", 400), phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / b.size();
    phase += kTau * f0 * (1 + 1.5 * t) / kSampleRate;
    b[i] = static_cast<float>(std::sin(phase) * std::sin(M_PI * t));
  }
  return b;
}

Buffer Whoosh(const Entry& e, const Params& p, Rng& rng) {
  Buffer b = Noise(static_cast<size_t>(e.seconds * kSampleRate), rng);
  double lo = p.Num("low", 300), hi = p.Num("high", 3000);
  LowPass(b, [&](double t) { return lo + (hi - lo) * std::sin(M_PI * t); });
  for (size_t i = 0; i < b.size(); ++i) b[i] *= static_cast<float>(std::sin(M_PI * i / b.size()));
  return b;
}

Buffer Sparkle(const Entry& e, const Params& p, Rng& rng) {
  Buffer b(static_cast<size_t>(e.seconds * kSampleRate));
  static constexpr std::array<int, 5> kPenta{0, 2, 4, 7, 9};
  int base = p.Int("root", 24);
  int count = p.Int("count", 6);
  for (int i = 0; i < count; ++i) {
    int step = kPenta[static_cast<size_t>(rng.Next() * 5)] + 12 * static_cast<int>(rng.Next() * 2);
    Bell(b, i * e.seconds * .6 / count, Note(base + step), .35, .5);
  }
  return b;
}

Buffer Jingle(const Entry& e, const Params& p, Rng&) {
  // Seven cheerful phrases, one per appreciation sound, so each "well done" is its own.
  static constexpr std::array<std::array<int, 5>, 7> kPhrases{{
      {{0, 4, 7, 12, 12}},
      {{7, 4, 7, 12, 16}},
      {{0, 2, 4, 7, 9}},
      {{12, 9, 7, 9, 12}},
      {{4, 7, 11, 14, 19}},
      {{0, 7, 4, 12, 7}},
      {{9, 12, 16, 14, 21}},
  }};
  Buffer b(static_cast<size_t>(e.seconds * kSampleRate));
  const auto& phrase = kPhrases[static_cast<size_t>(std::clamp(p.Int("variant", 1), 1, 7) - 1)];
  double step = e.seconds * .7 / phrase.size();
  for (size_t i = 0; i < phrase.size(); ++i) {
    double len = i + 1 == phrase.size() ? e.seconds - i * step : step * 1.6;
    Bell(b, i * step, Note(3 + phrase[i]), len, .6);
    Bell(b, i * step, Note(3 + phrase[i] - 12), len, .25);
  }
  return b;
}

Buffer Cheer(const Entry& e, const Params&, Rng& rng) {
  Buffer crowd = Noise(static_cast<size_t>(e.seconds * kSampleRate), rng);
  LowPass(crowd, [](double) { return 1800.0; });
  HighPass(crowd, 300);
  std::vector<double> mod(64);
  for (auto& m : mod) m = rng.Range(.4, 1);
  for (size_t i = 0; i < crowd.size(); ++i) {
    double t = static_cast<double>(i) / crowd.size();
    double m = mod[static_cast<size_t>(t * 63)];
    crowd[i] *= static_cast<float>(m * std::sin(M_PI * std::min(1.0, t * 1.3)) * 1.4);
  }
  for (int k : {0, 4, 7, 12}) Bell(crowd, .05 + k * .02, Note(3 + k), e.seconds * .8, .25);
  return crowd;
}

Buffer Water(const Entry& e, const Params& p, Rng& rng) {
  double fade = .3;
  Buffer b = Noise(static_cast<size_t>((e.seconds + fade) * kSampleRate), rng);
  LowPass(b, [&](double) { return p.Num("tone", 900); });
  Normalise(b, .35);
  int bubbles = static_cast<int>(e.seconds * p.Num("bubbles", 12));
  for (int k = 0; k < bubbles; ++k) {
    size_t s0 = static_cast<size_t>(rng.Range(0, b.size() - 4000));
    double f = rng.Range(400, 1200), phase = 0;
    for (size_t i = 0; i < 3000 && s0 + i < b.size(); ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      phase += kTau * f * (1 + t * 8) / kSampleRate;
      b[s0 + i] += static_cast<float>(.25 * std::sin(phase) * std::exp(-t * 40));
    }
  }
  return MakeLoop(b, fade);
}

Buffer Shower(const Entry& e, const Params& p, Rng& rng) {
  double fade = .3;
  Buffer b = Noise(static_cast<size_t>((e.seconds + fade) * kSampleRate), rng);
  HighPass(b, p.Num("tone", 1500));
  return MakeLoop(b, fade);
}

Buffer Rub(const Entry& e, const Params& p, Rng& rng) {
  bool loop = p.Has("loop");
  double fade = loop ? .2 : 0;
  Buffer b = Noise(static_cast<size_t>((e.seconds + fade) * kSampleRate), rng);
  double tone = p.Num("tone", 1200), rate = p.Num("rate", 3);
  LowPass(b, [&](double) { return tone; });
  HighPass(b, tone * .2);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    b[i] *= static_cast<float>(.3 + .7 * std::abs(std::sin(M_PI * rate * t)));
  }
  if (p.Has("wet")) {  // a squelchy paste: slow gurgles under the rubbing
    for (size_t i = 0; i < b.size(); ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      b[i] += static_cast<float>(.3 * std::sin(kTau * (120 + 60 * std::sin(kTau * 5 * t)) * t));
    }
  }
  return loop ? MakeLoop(b, fade) : b;
}

// The background tune: sixteen bars in D major at 120 beats a minute, a plucked melody over a
// bass, a drone and a hand drum. Its length is a whole number of bars and the ringing tail is
// folded back onto the start, so it loops without a seam.
Buffer Music(const Entry& e, const Params&, Rng& rng) {
  const double beat = .5;
  const int bars = static_cast<int>(std::lround(e.seconds / (4 * beat)));
  const double length = bars * 4 * beat;
  Buffer b(static_cast<size_t>((length + 2) * kSampleRate));
  static constexpr std::array<int, 4> kChords{-7, 0, 2, -2};  // D A Bm G, from A4
  static constexpr std::array<int, 6> kScale{0, 2, 4, 7, 9, 12};
  std::array<std::array<int, 8>, 4> motifs{};
  for (auto& m : motifs)
    for (auto& n : m) n = kScale[static_cast<size_t>(rng.Next() * kScale.size())];
  for (int bar = 0; bar < bars; ++bar) {
    int root = kChords[bar % 4];
    double t0 = bar * 4 * beat;
    Pluck(b, t0, Note(root - 24), 4 * beat, .5, rng);
    Pluck(b, t0 + 2 * beat, Note(root - 17), 2 * beat, .3, rng);
    for (int k : {0, 4, 7}) Bell(b, t0, Note(root - 12 + k), 4 * beat, .06);
    const auto& motif = motifs[(bar / 4 + bar % 2) % 4];
    for (int i = 0; i < 8; ++i) {
      if ((bar % 4 == 3 && i > 4) || (i % 3 == 2 && bar % 2)) continue;
      Pluck(b, t0 + i * beat / 2, Note(root + motif[static_cast<size_t>(i)]), beat, .35, rng);
    }
    for (int i = 0; i < 8; ++i) {
      bool low = i == 0 || i == 3 || i == 6;
      Drum(b, t0 + i * beat / 2, low, low ? .45 : .2, rng);
    }
  }
  size_t n = static_cast<size_t>(length * kSampleRate);
  for (size_t i = n; i < b.size(); ++i) b[i - n] += b[i];
  b.resize(n);
  return b;
}

}  // namespace

std::vector<float> SynthesiseSound(const Entry& e) {
  using Synth = Buffer (*)(const Entry&, const Params&, Rng&);
  static const std::map<std::string, Synth> kSynths{
      {"click", Click},   {"pop", Pop},     {"whoosh", Whoosh}, {"sparkle", Sparkle},
      {"jingle", Jingle}, {"cheer", Cheer}, {"water", Water},   {"shower", Shower},
      {"rub", Rub},       {"music", Music},
  };
  Params p(e.params);
  auto it = kSynths.find(p.Str("synth"));
  if (it == kSynths.end()) return {};
  Rng rng(e.name);
  Buffer b = it->second(e, p, rng);
  if (!p.Has("loop") && p.Str("synth") != "music") Envelope(b, .003, .02);
  Normalise(b, p.Num("gain", .8));
  return b;
}

std::vector<uint8_t> EncodeMp3(const std::vector<float>& samples) {
  lame_t gf = lame_init();
  lame_set_num_channels(gf, 1);
  lame_set_mode(gf, MONO);
  lame_set_in_samplerate(gf, kSampleRate);
  lame_set_out_samplerate(gf, kSampleRate);
  lame_set_VBR(gf, vbr_off);
  lame_set_brate(gf, 96);
  lame_set_quality(gf, 5);
  // An Info frame first, with the number of frames: the game tells a file cut short by it.
  lame_set_bWriteVbrTag(gf, 1);
  lame_init_params(gf);
  std::vector<short> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
  std::vector<uint8_t> out(samples.size() * 5 / 4 + 7200 + 7200);
  int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), out.data(),
                             static_cast<int>(out.size()));
  int m = n < 0 ? n : lame_encode_flush(gf, out.data() + n, static_cast<int>(out.size()) - n);
  // The Info frame written first holds room only; it is filled in once every frame is out.
  const size_t info = n < 0 || m < 0 ? 0 : lame_get_lametag_frame(gf, out.data(), out.size());
  lame_close(gf);
  if (n < 0 || m < 0 || info == 0) return {};
  out.resize(static_cast<size_t>(n + m));
  return out;
}

}  // namespace assetgen
