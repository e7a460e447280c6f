// The real mixer, recorded through SDL's disk driver: the busiest moments of the stages over the
// loudest bar of the tune never reach full scale, and a burst of effects is held to a few at
// once without ever cutting a loop.
#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;
using eng::MixerAudio;

constexpr int kRate = 44100;
constexpr double kBarSeconds = 2;  // four beats at 120 a minute

class DiskMixer : public ::testing::Test {
 protected:
  // The disk driver writes what the mixer sums, a little faster than it would play.
  std::unique_ptr<eng::Audio> open() {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "4", 1);
    auto audio = MixerAudio::open();
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    return audio;
  }
  // Closes the mixer once the file holds that many seconds and returns its 16-bit samples.
  std::vector<Sint16> record(std::unique_ptr<eng::Audio>& audio, double seconds) {
    const auto bytes = static_cast<std::uintmax_t>(seconds * kRate) * 4;
    for (int wait = 0; wait < 1000; ++wait) {
      std::error_code ec;
      if (fs::file_size(file_, ec) >= bytes) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    audio.reset();
    std::ifstream in(file_, std::ios::binary);
    std::vector<Sint16> samples(fs::file_size(file_) / 2);
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
    return samples;
  }
  // Where the tune's loudest bar starts, in seconds.
  static double loudestBar() {
    std::string why;
    SDL_RWops* in = eng::engine().assets().open("music.mp3", why);
    Mix_Chunk* music = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!music) return 0;
    const auto* s = reinterpret_cast<const Sint16*>(music->abuf);
    const size_t bar = size_t(kBarSeconds * kRate) * 2, n = music->alen / 2;
    double loudest = 0, at = 0;
    for (size_t from = 0; from + bar <= n; from += bar / 4) {
      double power = 0;
      for (size_t i = from; i < from + bar; ++i) power += double(s[i]) * s[i];
      if (power > loudest) loudest = power, at = double(from) / 2 / kRate;
    }
    Mix_FreeChunk(music);
    return at;
  }

  testkit::Harness h;
  std::string file_ = h.storeFolder() + "/mix.raw";
};

TEST_F(DiskMixer, TheBusiestMomentsOverTheLoudestBarNeverClip) {
  struct Moment {
    const char* what;
    std::vector<const char*> loops, shots;
  };
  const Moment moments[] = {
      {"the shower, the soap and a reward",
       {"Shower.mp3"},
       {"Soap_Rub.mp3", "Sparkle_2.mp3", "Appreciation3.mp3", "Tool_Exit.mp3"}},
      {"the turmeric's water and paste",
       {"GS_Water.mp3"},
       {"wax liquid rub.mp3", "Sparkle_3.mp3", "Appreciation5.mp3", "Tap_Sound.mp3"}},
      {"the towel and the cream", {"Towel_rub.mp3"}, {"cream_apply.mp3", "Sparkle_4.mp3"}},
      {"a stage's end",
       {},
       {"cheer.mp3", "Appreciation1.mp3", "Sparkle_4.mp3", "object in.mp3", "Tap_Sound.mp3"}},
      {"the aarti", {}, {"Aarti_Bell.mp3", "Appreciation7.mp3", "Tool_Exit.mp3", "Sparkle_2.mp3"}},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    auto audio = open();
    ASSERT_NE(audio, nullptr);
    const double bar = loudestBar();
    audio->playMusic("music.mp3", true);
    Mix_SetMusicPosition(bar);
    for (const char* loop : m.loops) EXPECT_NE(audio->playEffect(loop, true), 0) << loop;
    for (const char* shot : m.shots) EXPECT_NE(audio->playEffect(shot), 0) << shot;
    const std::vector<Sint16> mix = record(audio, kBarSeconds);
    ASSERT_GT(mix.size(), size_t(kBarSeconds * kRate));
    int peak = 0;
    for (Sint16 s : mix) peak = std::max(peak, std::abs(int{s}));
    EXPECT_LT(peak, 32767) << "the mix clips";
    EXPECT_GT(peak, 8000) << "nothing was heard";
  }
  EXPECT_TRUE(eng::engine().assets().missing().empty());
}

int sounding() {
  int n = 0;
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    n += Mix_Playing(ch) && Mix_FadingChannel(ch) != MIX_FADING_OUT;
  return n;
}

TEST_F(DiskMixer, ABurstOfEffectsFadesTheOldestShotsButNeverALoop) {
  auto audio = open();
  ASSERT_NE(audio, nullptr);
  EXPECT_NE(audio->playEffect("Shower.mp3", true), 0);
  for (int i = 0; i < 6; ++i) EXPECT_NE(audio->playEffect("Sparkle_2.mp3"), 0);
  EXPECT_EQ(sounding(), MixerAudio::kMostEffects);
  for (int wait = 0; wait < 300 && Mix_Playing(-1) > 1; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(sounding(), 1) << "the loop plays on once the shots are over";
}

}  // namespace
