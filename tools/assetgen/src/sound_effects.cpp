#include "sound_effects.h"

#include <algorithm>
#include <array>
#include <map>

#include "sound_instruments.h"

namespace assetgen {
namespace {

constexpr double kLoopFade = .3;  // seconds of a loop's end crossfaded onto its start

// A random value that wanders smoothly between lo and hi, a new target every period seconds.
class Wander {
 public:
  Wander(double lo, double hi, double period, Rng& rng)
      : lo_(lo), hi_(hi), step_(1 / (period * kSampleRate)), rng_(rng) {
    from_ = to_ = rng_.Range(lo_, hi_);
  }
  double Next() {
    if ((t_ += step_) >= 1) {
      t_ -= 1;
      from_ = to_;
      to_ = rng_.Range(lo_, hi_);
    }
    return from_ + (to_ - from_) * (.5 - .5 * std::cos(M_PI * t_));
  }

 private:
  double lo_, hi_, step_, t_ = 0, from_, to_;
  Rng& rng_;
};

// A short burst of band-passed noise: a drop, a clap.
void Burst(Buffer& out, size_t at, double freq, double q, double seconds, double gain, Rng& rng) {
  Filter f(Filter::Kind::kBand, q);
  const size_t n = Samples(seconds * 4);
  for (size_t i = 0; i < n && at + i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double env = std::min(1.0, t * 3000) * std::exp(-t / seconds);
    out[at + i] +=
        static_cast<float>(gain * env * f.Step(static_cast<float>(rng.Range(-1, 1)), freq));
  }
}

// A rising bubble: a sine whose pitch climbs as it shrinks.
void Bubble(Buffer& out, size_t at, double freq, double gain) {
  const size_t n = Samples(.06);
  double phase = 0;
  for (size_t i = 0; i < n && at + i < out.size(); ++i) {
    const double t = SecondsAt(i);
    phase += kTau * freq * (1 + t * 12) / kSampleRate;
    out[at + i] +=
        static_cast<float>(gain * std::sin(phase) * std::min(1.0, t * 2000) * std::exp(-t * 55));
  }
}

Buffer Click(double seconds, const Params& p, Rng& rng) {
  Buffer b(Samples(seconds));
  const double f = p.Num("pitch", 1200);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = SecondsAt(i);
    b[i] = static_cast<float>(std::exp(-t * 45) *
                                  (std::sin(kTau * f * t) + .3 * std::sin(kTau * f * 1.5 * t)) +
                              rng.Range(-.4, .4) * std::exp(-t * 400));
  }
  return b;
}

Buffer Pop(double seconds, const Params& p, Rng&) {
  Buffer b(Samples(seconds));
  const double f0 = p.Num("pitch", 400);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / b.size();
    phase += kTau * f0 * (1 + 1.5 * t) / kSampleRate;
    b[i] = static_cast<float>(std::sin(phase) * std::sin(M_PI * t));
  }
  return b;
}

// Air rushing past: noise through a resonant band that sweeps up and back, loudest just past
// the middle, over a soft rumble.
Buffer Whoosh(double seconds, const Params& p, Rng& rng) {
  Buffer b = Noise(Samples(seconds), rng), rumble = b;
  const double lo = p.Num("low", 300), hi = p.Num("high", 3000);
  Filtered(b, Filter::Kind::kBand, 2.2,
           [&](double t) { return lo * std::pow(hi / lo, std::sin(M_PI * std::pow(t, .8))); });
  LowPass(rumble, 180);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / b.size();
    const double env = std::pow(std::sin(M_PI * std::pow(t, .7)), 2);
    b[i] = static_cast<float>(env * (b[i] + 1.5 * rumble[i]));
  }
  return b;
}

// A rising run of little chimes with a shimmer of air over it.
Buffer Sparkle(double seconds, const Params& p, Rng& rng) {
  static constexpr std::array<int, 5> kPenta{0, 2, 4, 7, 9};
  Buffer b(Samples(seconds));
  const int count = p.Int("count", 6);
  const int base = p.Int("root", 24) + static_cast<int>(rng.Next() * 3);
  for (int i = 0; i < count; ++i) {
    const int step = kPenta[static_cast<size_t>(i) % 5] + 12 * (i / 5);
    Chime(b, Samples(i * seconds * .5 / count), Note(base + step), .4, .45);
  }
  Buffer air = Noise(b.size(), rng);
  HighPass(air, 6000);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / b.size();
    b[i] += static_cast<float>(.15 * air[i] * std::sin(M_PI * t) * std::exp(-t * 2));
  }
  return b;
}

Buffer Jingle(double seconds, const Params& p, Rng&) {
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
  Buffer b(Samples(seconds));
  const auto& phrase = kPhrases[static_cast<size_t>(std::clamp(p.Int("variant", 1), 1, 7) - 1)];
  const double step = seconds * .7 / phrase.size();
  for (size_t i = 0; i < phrase.size(); ++i) {
    const double len = i + 1 == phrase.size() ? seconds - i * step : step * 1.6;
    Chime(b, Samples(i * step), Note(3 + phrase[i]), len, .6);
    Chime(b, Samples(i * step), Note(3 + phrase[i] - 12), len, .25);
  }
  return b;
}

// One voice of the crowd calling "yay": a buzzing voice whose pitch rises and falls while its
// vowel opens from "a" to "e".
void Yay(Buffer& out, size_t at, double seconds, double f0, double gain, Rng& rng) {
  Filter first(Filter::Kind::kBand, 5), second(Filter::Kind::kBand, 6),
      third(Filter::Kind::kBand, 6);
  const size_t n = Samples(seconds);
  const double f1 = rng.Range(700, 850), f2 = rng.Range(1100, 1300), wobble = rng.Range(5, 7);
  double phase = 0;
  for (size_t i = 0; i < n && at + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / n;
    const double f = f0 * (.9 + .4 * std::sin(M_PI * std::min(1.0, t * 1.6)) - .15 * t) *
                     (1 + .02 * std::sin(kTau * wobble * SecondsAt(i)));
    phase += f / kSampleRate;
    phase -= std::floor(phase);
    // a buzzing voice with breath in it
    const float source = static_cast<float>(2 * phase - 1 + rng.Range(-.5, .5));
    const double vowel = first.Step(source, f1 - 350 * t) +
                         .8 * second.Step(source, f2 + 1000 * t) + .4 * third.Step(source, 2700);
    const double env = std::min(1.0, t * 12) * std::pow(1 - t, .6);
    out[at + i] += static_cast<float>(gain * env * vowel);
  }
}

// A dozen people calling out and clapping.
Buffer Cheer(double seconds, const Params&, Rng& rng) {
  Buffer b(Samples(seconds));
  for (int v = 0; v < 12; ++v) {
    const bool high = v % 3 != 0;
    Yay(b, Samples(rng.Range(0, .25)), seconds * rng.Range(.55, .8),
        high ? rng.Range(230, 330) : rng.Range(120, 170), rng.Range(.5, 1), rng);
  }
  for (int c = 0; c < 6; ++c)
    for (double t = rng.Range(.05, .2); t < seconds - .25; t += rng.Range(.2, .27))
      Burst(b, Samples(t), rng.Range(900, 2500), 1.2, .01, rng.Range(2, 4), rng);
  for (size_t i = 0; i < b.size(); ++i)
    b[i] *= static_cast<float>(std::min(1.0, SecondsAt(b.size() - i) / .4));
  return b;
}

// Water poured from a jug: a wandering splashy band, low gurgles and rising bubbles.
Buffer Water(double seconds, const Params& p, Rng& rng) {
  Buffer b = Noise(Samples(seconds + kLoopFade), rng), gurgle = Noise(b.size(), rng);
  Wander centre(500, 1500, .09, rng), swell(.5, 1, .13, rng), glug(250, 450, .2, rng);
  Filter stream(Filter::Kind::kBand, .9), low(Filter::Kind::kBand, 4);
  const double tone = p.Num("tone", 900);
  for (size_t i = 0; i < b.size(); ++i)
    b[i] = static_cast<float>(swell.Next() * (stream.Step(b[i], centre.Next() * tone / 900) +
                                              .8 * low.Step(gurgle[i], glug.Next())));
  const int bubbles = static_cast<int>(seconds * p.Num("bubbles", 14));
  for (int k = 0; k < bubbles; ++k)
    Bubble(b, static_cast<size_t>(rng.Range(0, b.size())), rng.Range(500, 1400), rng.Range(.1, .3));
  return MakeLoop(b, kLoopFade);
}

// A shower: a hiss of spray, a patter of drops and now and then a splash.
Buffer Shower(double seconds, const Params& p, Rng& rng) {
  Buffer b = Noise(Samples(seconds + kLoopFade), rng);
  HighPass(b, p.Num("tone", 1500));
  LowPass(b, 9000);
  for (auto& v : b) v *= .15f;
  for (int k = 0; k < static_cast<int>(seconds * 220); ++k)
    Burst(b, static_cast<size_t>(rng.Range(0, b.size())), rng.Range(1800, 6000), 2,
          rng.Range(.002, .006), rng.Range(.3, 1.2), rng);
  for (double t = rng.Range(0, .2); t < seconds + kLoopFade; t += rng.Range(.25, .45))
    Burst(b, Samples(t), rng.Range(600, 1400), .7, .03, .6, rng);
  return MakeLoop(b, kLoopFade);
}

// Cloth or a hand rubbed back and forth: each stroke swells and brightens with its speed; a
// paste squelches under it.
Buffer Rub(double seconds, const Params& p, Rng& rng) {
  const bool loop = p.Has("loop");
  Buffer b = Noise(Samples(seconds + (loop ? kLoopFade : 0)), rng);
  const double tone = p.Num("tone", 1200), rate = p.Num("rate", 3);
  Filter band(Filter::Kind::kBand, .8), squelch(Filter::Kind::kBand, 5);
  Wander wet(200, 500, .07, rng);
  const bool paste = p.Has("wet");
  for (size_t i = 0; i < b.size(); ++i) {
    const double speed = std::abs(std::sin(M_PI * rate * SecondsAt(i)));
    const float noise = b[i];
    double y = speed * speed * band.Step(noise, tone * (.5 + .8 * speed));
    if (paste) y += .9 * speed * squelch.Step(noise, wet.Next());
    b[i] = static_cast<float>(y);
  }
  return loop ? MakeLoop(b, kLoopFade) : b;
}

// The aarti's hand bell, rung a few times and left to ring out.
Buffer HandBell(double seconds, const Params& p, Rng&) {
  Buffer b(Samples(seconds));
  const int strikes = p.Int("strikes", 4);
  const double gap = p.Num("gap", .24), freq = p.Num("pitch", 1250);
  for (int k = 0; k < strikes; ++k)
    Bell(b, Samples(k * gap), freq * (k % 2 ? 1.003 : 1), seconds - k * gap, k % 2 ? .7 : 1);
  return b;
}

}  // namespace

EffectSynth FindEffect(const std::string& synth) {
  static const std::map<std::string, EffectSynth> kEffects{
      {"click", Click},   {"pop", Pop},       {"whoosh", Whoosh}, {"sparkle", Sparkle},
      {"jingle", Jingle}, {"cheer", Cheer},   {"water", Water},   {"shower", Shower},
      {"rub", Rub},       {"bell", HandBell},
  };
  auto it = kEffects.find(synth);
  return it == kEffects.end() ? nullptr : it->second;
}

}  // namespace assetgen
