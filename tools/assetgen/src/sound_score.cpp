#include "sound_score.h"

#include <array>
#include <map>
#include <sstream>

namespace assetgen {
namespace {

constexpr int kCyclesPerSection = 4;
enum class Groove { kPlain, kBusy };
using Lines = std::array<const char*, kCyclesPerSection>;

struct Section {
  Lines dulcimer, reed;
  Groove groove;
};

constexpr Lines kSilent{"", "", "", ""};

// The opening theme: it climbs from Ga to high Sa and settles on Sa.
constexpr Lines kTheme{
    "G - - R G - M - P - - - M - G -",
    "R - - - N, R G R S - - - - - - -",
    "G - M - D - N - S' - - - N D P -",
    "M - G - R - G - R - - - S - - -",
};
// The second theme, in the upper octave.
constexpr Lines kHighTheme{
    "P - D - N - S' - R' - - - S' - N -",
    "D - N - S' - R' - G' - - - R' S' N -",
    "R' - S' - N - D - P - M - G - M -",
    "D - - - P - - - M G R G R - S -",
};
// Broken notes under a theme, an octave down.
constexpr Lines kAccompaniment{
    "S, . . . P, . . . S . . . P, . . .",
    "N,, . . . G, . . . S, . . . P,, . . .",
    "M, . . . D, . . . S . . . P, . . .",
    "G, . . . R, . . . S, . . . N,, . . .",
};
// Fast runs up and down the raga.
constexpr Lines kRuns{
    "N, R G M D N S' N D P M G R S N, R",
    "G M D N S' R' G' R' S' N D P M G R S",
    "N, R G M P M G R G M D N D P M G",
    "R G M P D N S' - S' - - - P - - -",
};
constexpr Lines kLongUnderRuns{
    "S' - - - - - - - N - - - - - - -",
    "D - - - - - - - P - - - - - - -",
    "G - - - - - - - M - - - - - - -",
    "P - - - - - - - S' - - - - - - -",
};
constexpr Lines kLongUnderHighTheme{
    "P - - - - - - - S' - - - - - - -",
    "N - - - - - - - R' - - - - - - -",
    "S' - - - - - - - P - - - - - - -",
    "M - - - G - - - R - - - S - - -",
};
// Call and answer: the reed asks in the first half of each cycle, the dulcimer answers.
constexpr Lines kCall{
    "G - M - P - - - . . . . . . . .",
    "D - N - S' - - - . . . . . . . .",
    "R' - S' - N - D - . . . . . . . .",
    "M - G - R - - - . . . . . . . .",
};
constexpr Lines kAnswer{
    ". . . . . . . . M G R G P - - -",
    ". . . . . . . . N D P D N - S' -",
    ". . . . . . . . P M G M D - P -",
    ". . . . . . . . G R N, R S - - -",
};
// The procession riff, both voices together over the busy groove.
constexpr Lines kProcession{
    "G M D - G M D - N D P - M G R -",
    "G M D - G M D - N S' N D P - - -",
    "G M D - G M D - N D P - M G R -",
    "M G R G M D N S' R' - S' - N D P -",
};

// It opens and closes on the dulcimer's theme, so the end leads straight back to the start.
constexpr std::array<Section, 9> kSections{{
    {kTheme, kSilent, Groove::kPlain},
    {kAccompaniment, kTheme, Groove::kPlain},
    {kAccompaniment, kHighTheme, Groove::kPlain},
    {kRuns, kLongUnderRuns, Groove::kPlain},
    {kAnswer, kCall, Groove::kPlain},
    {kProcession, kProcession, Groove::kBusy},
    {kHighTheme, kLongUnderHighTheme, Groove::kPlain},
    {kProcession, kProcession, Groove::kBusy},
    {kTheme, kSilent, Groove::kPlain},
}};

// Dholak patterns for one cycle: an eight-beat groove, a busier one, and the fill that closes
// every section.
constexpr const char* kPlainDrums = "X.BsossoX.BsX.os";
constexpr const char* kBusyDrums = "XsBsossoXsBsXoso";
constexpr const char* kFill = "X.BsossoXsosXoXo";

int Pitch(char name) {
  static const std::map<char, int> kYaman{{'S', 0}, {'R', 2}, {'G', 4}, {'M', 6},
                                          {'P', 7}, {'D', 9}, {'N', 11}};
  auto it = kYaman.find(name);
  return it == kYaman.end() ? -1 : it->second;
}

void AddLines(const Lines& lines, int first_step, std::vector<ScoreNote>& into, bool& ok) {
  for (int c = 0; c < kCyclesPerSection; ++c) {
    if (!*lines[static_cast<size_t>(c)]) continue;
    Phrase p = ParsePhrase(lines[static_cast<size_t>(c)], first_step + c * kStepsPerCycle);
    ok = ok && p.ok;
    into.insert(into.end(), p.notes.begin(), p.notes.end());
  }
}

void AddDrums(const char* pattern, int first_step, Score& score) {
  for (int s = 0; pattern[s]; ++s)
    if (pattern[s] != '.') score.drums.push_back({first_step + s, pattern[s]});
}

}  // namespace

Phrase ParsePhrase(const std::string& line, int first_step) {
  Phrase p;
  std::istringstream in(line);
  for (std::string token; in >> token; ++p.steps) {
    if (token == "-") {
      if (p.notes.empty())
        p.ok = false;
      else
        ++p.notes.back().length;
      continue;
    }
    if (token == ".") continue;
    int pitch = Pitch(token[0]);
    for (char mark : token.substr(1)) pitch += mark == '\'' ? 12 : mark == ',' ? -12 : 1000;
    if (Pitch(token[0]) < 0 || pitch < -24 || pitch > 24) {
      p.ok = false;
      continue;
    }
    p.notes.push_back({first_step + p.steps, 1, pitch});
  }
  p.ok = p.ok && p.steps == kStepsPerCycle;
  return p;
}

Score WeddingScore() {
  Score score;
  for (size_t k = 0; k < kSections.size(); ++k) {
    const Section& section = kSections[k];
    const int first = static_cast<int>(k) * kCyclesPerSection * kStepsPerCycle;
    AddLines(section.dulcimer, first, score.dulcimer, score.ok);
    AddLines(section.reed, first, score.reed, score.ok);
    for (int c = 0; c < kCyclesPerSection; ++c) {
      const int cycle = first + c * kStepsPerCycle;
      const bool busy = section.groove == Groove::kBusy;
      AddDrums(c + 1 == kCyclesPerSection ? kFill : busy ? kBusyDrums : kPlainDrums, cycle, score);
      for (int s = 0; s < kStepsPerCycle; s += busy ? 2 : 4) score.cymbals.push_back(cycle + s);
    }
  }
  score.steps = static_cast<int>(kSections.size()) * kCyclesPerSection * kStepsPerCycle;
  return score;
}

}  // namespace assetgen
