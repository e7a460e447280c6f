// The pack's sounds decoded the way the game loads them: each lasts as long as the manifest
// says, starts and ends cleanly, and sits at the common level; the tune is long, stereo and
// loops without a seam; its score is written in whole cycles.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "pack_fixture.h"
#include "params.h"
#include "sound_mastering.h"
#include "sound_score.h"

namespace assetgen::testing {
namespace {

namespace fs = std::filesystem;

// A decoded sound as the mixer holds it: 16-bit stereo at the pack's rate.
struct Decoded {
  std::vector<Sint16> samples;  // interleaved left, right
  size_t frames() const { return samples.size() / 2; }
  Track track(size_t from, size_t count) const {
    Track t{Buffer(count), Buffer(count)};
    for (size_t i = 0; i < count; ++i) {
      t.left[i] = samples[2 * (from + i)] / 32768.0f;
      t.right[i] = samples[2 * (from + i) + 1] / 32768.0f;
    }
    return t;
  }
  double rmsDb(size_t from, size_t count) const {
    double sum = 0;
    for (size_t i = 2 * from; i < 2 * (from + count); ++i)
      sum += static_cast<double>(samples[i]) * samples[i];
    return 10 * std::log10(sum / (2.0 * count) / (32768.0 * 32768.0));
  }
  int peak(size_t from, size_t count) const {
    int m = 0;
    for (size_t i = 2 * from; i < 2 * (from + count); ++i)
      m = std::max(m, std::abs(int{samples[i]}));
    return m;
  }
};

class Sounds : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
  static Decoded decode(const std::string& name) {
    const std::string path = (fs::path(ProjectPack().dir) / name).string();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
    if (!chunk) return {};
    const auto* s = reinterpret_cast<const Sint16*>(chunk->abuf);
    Decoded d{{s, s + chunk->alen / 2}};
    Mix_FreeChunk(chunk);
    return d;
  }
  static std::vector<const Entry*> sounds() {
    std::vector<const Entry*> out;
    for (const auto& e : ProjectPack().manifest.entries)
      if (e.type == FileType::kSound) out.push_back(&e);
    return out;
  }
};

// The decoder drops the encoder's delay and padding, so every sound is exactly its stated length,
// and loud enough to hear.
TEST_F(Sounds, EachLastsItsStatedLengthAndIsAudible) {
  for (const Entry* e : sounds()) {
    const Decoded d = decode(e->name);
    EXPECT_EQ(d.frames(), Samples(e->seconds)) << e->name;
    EXPECT_GT(d.peak(0, d.frames()), 4000) << e->name << " is nearly silent";
  }
}

// A single shot rises from silence within a few milliseconds and fades to silence at its end.
TEST_F(Sounds, SingleShotsStartAndEndWithoutAClick) {
  const size_t edge = kSampleRate / 1000;
  for (const Entry* e : sounds()) {
    if (Params(e->params).Has("loop") || Params(e->params).Str("synth") == "music") continue;
    const Decoded d = decode(e->name);
    ASSERT_GT(d.frames(), 2 * edge) << e->name;
    const int peak = d.peak(0, d.frames()), n = int(d.frames());
    EXPECT_LT(std::abs(d.samples[0]) + std::abs(d.samples[2 * size_t(n) - 1]), 300) << e->name;
    EXPECT_LT(d.peak(0, edge), peak / 3) << e->name << " starts with a click";
    EXPECT_LT(d.peak(d.frames() - edge, edge), peak / 10) << e->name << " ends with a click";
  }
}

// Music and effects share one loudness, a little lower for the shortest clicks, and leave
// headroom (the encoder may overshoot the master's ceiling by a hair).
TEST_F(Sounds, AllShareTheCommonLevelBelowTheCeiling) {
  for (const Entry* e : sounds()) {
    const Decoded d = decode(e->name);
    const double loudest = LoudestWindowDb(d.track(0, d.frames()));
    EXPECT_LE(loudest, kLoudnessDb + 1) << e->name;
    EXPECT_GE(loudest, kLoudnessDb - 6) << e->name;
    EXPECT_LE(d.peak(0, d.frames()), 32768 * std::pow(10.0, (kCeilingDb + 1) / 20)) << e->name;
  }
}

TEST_F(Sounds, TheTuneRunsOverTwoMinutesInStereo) {
  const Entry* music = nullptr;
  for (const Entry* e : sounds())
    if (e->name == "music.mp3") music = e;
  ASSERT_NE(music, nullptr);
  EXPECT_GE(music->seconds, 120);
  const Decoded d = decode("music.mp3");
  EXPECT_EQ(d.frames(), Samples(WeddingScore().steps * kStepSeconds));
  EXPECT_EQ(d.frames(), Samples(music->seconds)) << "the manifest states the score's length";
  double difference = 0;
  for (size_t i = 0; i < d.frames(); ++i)
    difference += std::abs(d.samples[2 * i] - d.samples[2 * i + 1]);
  EXPECT_GT(difference / d.frames(), 100) << "left and right are the same";
}

// Across the loop's seam the level holds (its last and first half second match each other and
// the seconds round them) and the wave does not jump more than it does anywhere near.
TEST_F(Sounds, TheTuneLoopsWithoutASeam) {
  const Decoded d = decode("music.mp3");
  const size_t n = d.frames(), half = kSampleRate / 2, around = 2 * kSampleRate;
  ASSERT_GT(n, 2 * around);
  const double last = d.rmsDb(n - half, half), first = d.rmsDb(0, half);
  const double before = d.rmsDb(n - around, around), after = d.rmsDb(0, around);
  EXPECT_LT(std::abs(last - first), 3) << last << " dB then " << first << " dB";
  EXPECT_LT(std::abs(last - before), 3);
  EXPECT_LT(std::abs(first - after), 3);
  int biggestStep = 0;
  for (size_t i = 2 * (n - around); i + 2 < 2 * n; ++i)
    biggestStep = std::max(biggestStep, std::abs(d.samples[i + 2] - d.samples[i]));
  for (int side = 0; side < 2; ++side)
    EXPECT_LE(std::abs(d.samples[size_t(side)] - d.samples[2 * (n - 1) + size_t(side)]),
              biggestStep);
}

TEST(Score, EveryLineIsOneCycleOfKnownNotes) {
  EXPECT_TRUE(WeddingScore().ok);
  struct Case {
    const char* line;
    bool ok;
    int notes;
  };
  for (const Case& c : {
           Case{"S - R - G - M - P - D - N - S' -", true, 8},
           Case{"N, - . . S - - - . . . . G' - - -", true, 3},
           Case{"S - R - G - M - P - D - N - S'", false, 8},      // a step short
           Case{"- S R G M P D N S R G M P D N S", false, 15},    // holds nothing
           Case{"S - R - G - X - P - D - N - S' -", false, 7},    // not a note
           Case{"S - R - G - M' - P - D - N - S'x -", false, 7},  // not a mark
       }) {
    const Phrase p = ParsePhrase(c.line, 0);
    EXPECT_EQ(p.ok, c.ok) << c.line;
    EXPECT_EQ(p.notes.size(), size_t(c.notes)) << c.line;
  }
  const Phrase held = ParsePhrase("G - - R . . . . . . . . . . . .", 32);
  ASSERT_EQ(held.notes.size(), 2u);
  EXPECT_EQ(held.notes[0].step, 32);
  EXPECT_EQ(held.notes[0].length, 3);
  EXPECT_EQ(held.notes[0].pitch, 4);
  EXPECT_EQ(held.notes[1].step, 35);
}

}  // namespace
}  // namespace assetgen::testing
