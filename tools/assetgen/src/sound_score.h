// The wedding tune as written: raga Yaman on D over an eight-beat dholak cycle at 120 beats a
// minute, nine sections of four cycles. The lines are written in sargam, one token an eighth
// note: S R G M P D N (M is the raised fourth of Yaman), ' an octave up, , an octave down, -
// holds the note before, . rests.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

constexpr double kBeatSeconds = .5;
constexpr int kStepsPerCycle = 16;  // eighth notes of the eight-beat cycle
constexpr double kStepSeconds = kBeatSeconds / 2;
constexpr double kSaFromA4 = -7;  // Sa is D4

struct ScoreNote {
  int step;    // from the start of the tune
  int length;  // in steps
  int pitch;   // semitones from Sa
};

// One line of sargam; ok is false when a token is unknown or the line is not one cycle long.
struct Phrase {
  std::vector<ScoreNote> notes;
  int steps = 0;
  bool ok = true;
};
Phrase ParsePhrase(const std::string& line, int first_step);

struct DrumHit {
  int step;
  char stroke;  // 'B' bass, 'o' open treble, 's' slap, 'X' bass and treble together
};

struct Score {
  int steps = 0;
  std::vector<ScoreNote> dulcimer, reed;
  std::vector<DrumHit> drums;
  std::vector<int> cymbals;  // steps where the small cymbals strike
  bool ok = true;            // every line parsed as one cycle
};

// The whole tune; its last phrase leads back into its first.
Score WeddingScore();

}  // namespace assetgen
