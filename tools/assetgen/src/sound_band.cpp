#include "sound_band.h"

#include <array>

#include "sound_instruments.h"
#include "sound_score.h"

namespace assetgen {
namespace {

constexpr double kRingPastEnd = 4;  // seconds rendered past the end before folding
constexpr int kTremoloFrom = 4;     // a note held this many steps is played in tremolo
constexpr double kTremoloSeconds = kStepSeconds / 3;

double Frequency(int pitch_from_sa) {
  return Note(kSaFromA4 + pitch_from_sa);
}

size_t StepSample(int step) {
  return Samples(step * kStepSeconds);
}

Buffer DulcimerPart(const Score& score, size_t n, Rng& rng) {
  Buffer b(n);
  for (const ScoreNote& note : score.dulcimer) {
    const double f = Frequency(note.pitch);
    Dulcimer(b, StepSample(note.step), f, 1.6, 1.6, rng);
    if (note.length < kTremoloFrom) continue;
    // the hammers keep striking a held note, softly and alternately
    const double held = (note.length - 1) * kStepSeconds;
    for (double t = kTremoloSeconds; t < held; t += kTremoloSeconds)
      Dulcimer(b, StepSample(note.step) + Samples(t), f, .5, .7, rng);
  }
  return b;
}

Buffer ReedPart(const Score& score, size_t n, Rng& rng) {
  std::vector<ReedNote> line;
  for (const ScoreNote& note : score.reed)
    line.push_back({note.step * kStepSeconds, note.length * kStepSeconds, Frequency(note.pitch)});
  Buffer b(n);
  Reed(b, line, .34, rng);
  return b;
}

// The drone strings pluck Pa, Sa, Sa and low Sa over every cycle, the second a beat behind.
Buffer DroneStrings(int steps, int offset, size_t n, Rng& rng) {
  static constexpr std::array<int, 4> kPlucks{-5, 0, 0, -12};
  Buffer b(n);
  for (int s = offset; s < steps + offset; s += kStepsPerCycle / 4) {
    const size_t k = static_cast<size_t>((s / (kStepsPerCycle / 4)) % 4);
    DroneString(b, StepSample(s), Frequency(kPlucks[k] - 12), .25, rng);
  }
  return b;
}

// A reed holding low Sa under everything. Its pitch is nudged to a whole number of periods in
// the loop and its swell to whole turns, so it has no seam at all.
Buffer ReedDrone(size_t n) {
  const double loop = SecondsAt(n);
  const double cycles = std::round(Frequency(-12) * loop);
  constexpr size_t kTable = 4096;
  std::array<float, kTable> table{};
  for (int h = 1; h < 24; ++h)
    for (size_t i = 0; i < kTable; ++i)
      table[i] +=
          static_cast<float>(std::pow(h, -.9) * (h % 2 ? 1 : .6) * std::sin(kTau * h * i / kTable));
  Buffer b(n);
  const auto turns = static_cast<unsigned long long>(cycles);
  for (size_t i = 0; i < n; ++i) {
    const double phase = static_cast<double>((i * turns) % n) / n;
    const double swell = .8 + .2 * std::sin(kTau * 9 * static_cast<double>(i) / n);
    b[i] = static_cast<float>(.04 * swell * table[static_cast<size_t>(phase * kTable) % kTable]);
  }
  return b;
}

Buffer Dholak(const Score& score, size_t n, Rng& rng) {
  Buffer b(n);
  for (const DrumHit& hit : score.drums) {
    const size_t at = StepSample(hit.step);
    if (hit.stroke == 'B' || hit.stroke == 'X') Drum(b, at, Stroke::kBass, .23, rng);
    if (hit.stroke == 'o' || hit.stroke == 'X') Drum(b, at, Stroke::kOpen, .25, rng);
    if (hit.stroke == 's') Drum(b, at, Stroke::kSlap, .4, rng);
  }
  return b;
}

Buffer Cymbals(const Score& score, size_t n, Rng& rng) {
  Buffer b(n);
  for (int step : score.cymbals) Manjira(b, StepSample(step), .06, rng);
  return b;
}

}  // namespace

Track PlayWeddingBand(Rng& rng) {
  const Score score = WeddingScore();
  const size_t length = StepSample(score.steps);
  const size_t rendered = length + Samples(kRingPastEnd);
  struct Part {
    Buffer sound;
    double pan, reverb;
  };
  std::vector<Part> parts;
  parts.push_back({DulcimerPart(score, rendered, rng), -.25, .25});
  parts.push_back({ReedPart(score, rendered, rng), .25, .3});
  parts.push_back({DroneStrings(score.steps, 0, rendered, rng), -.7, .3});
  parts.push_back({DroneStrings(score.steps, kStepsPerCycle / 8, rendered, rng), .7, .3});
  parts.push_back({Dholak(score, rendered, rng), 0, .12});
  parts.push_back({Cymbals(score, rendered, rng), .35, .2});
  Track band{Buffer(length), Buffer(length)};
  Buffer send(length);
  for (Part& part : parts) {
    FoldTail(part.sound, length);
    PanInto(band, part.sound, part.pan);
    MixInto(send, part.sound, 0, part.reverb);
  }
  PanInto(band, ReedDrone(length), 0);
  const Track room = LoopedRoom(send);
  MixInto(band.left, room.left, 0);
  MixInto(band.right, room.right, 0);
  return band;
}

}  // namespace assetgen
