/*
 * Checks how a whole MP3 is told from a cut one, first on byte strings handed to mp3FramesRunWhole
 * and then by what the mixer does with sound files. Both tests derive their input from one sound
 * of the pack, read through the engine's assets, so a Harness has to exist before packBytes runs.
 * The mixer test reaches its files by prepending the store folder as an asset source.
 */
#include "engine/audio/mp3_frames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/audio/mixer_audio.h"
#include "engine/engine.h"
#include "engine/sources/folder_source.h"
#include "tests/harness/harness.h"

namespace {

std::string packBytes(const std::string& name) {
  std::string why;
  return eng::engine().assets().read(name, 1 << 24, why).value_or("");
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string noise(size_t size) {
  std::mt19937 random(7);
  std::string out(size, '\0');
  for (char& c : out) c = char(random());
  return out;
}

// The decoder plays a cut MP3 as far as it goes: the frame walk is what tells it.
TEST(Mp3Frames, OnlyFramesThatRunToTheEndAreWhole) {
  testkit::Harness h;
  const std::string whole = packBytes("Soap_Rub.mp3");
  ASSERT_FALSE(whole.empty());
  // The explicit length 10 keeps the zero bytes in the string; the last size byte, 5, counts the
  // letters of "title".
  const std::string id3v2 = std::string("ID3\x03\x00\x00\x00\x00\x00\x05", 10) + "title";
  const std::string id3v1 = "TAG" + std::string(125, ' ');
  struct Case {
    const char* what;
    std::string bytes;
    bool whole;
  };
  const std::vector<Case> cases{
      {"whole", whole, true},
      {"with tags before and after", id3v2 + whole + id3v1, true},
      {"cut to a third", whole.substr(0, whole.size() / 3), false},
      {"one byte short", whole.substr(0, whole.size() - 1), false},
      // Frame by frame it looks whole; its Info frame counts one more.
      {"without its last frame", whole.substr(0, whole.rfind("\xFF\xFB")), false},
      {"empty", "", false},
      {"noise", noise(whole.size()), false},
      {"noise after whole frames", whole + noise(600), false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(eng::mp3FramesRunWhole(c.bytes, why), c.whole) << c.what;
    // A reason must be given exactly when the answer is false.
    EXPECT_EQ(why.empty(), c.whole) << c.what << ": " << why;
  }
}

TEST(Mp3Frames, TheMixerListsACutSoundAsMissingAndPlaysAWholeOne) {
  testkit::Harness h;
  const std::string whole = packBytes("Soap_Rub.mp3");
  std::ofstream(h.storeFolder() + "/cut.mp3", std::ios::binary)
      << whole.substr(0, whole.size() / 3);
  std::ofstream(h.storeFolder() + "/whole.mp3", std::ios::binary) << whole;
  eng::engine().assets().prependSource(std::make_shared<eng::FolderSource>(h.storeFolder()));
  auto mixer = eng::MixerAudio::open(eng::MixerAudio::Output::Nowhere);
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->playEffect("cut.mp3", false, 1, 0, 1), 0);
  mixer->playMusic("cut.mp3", false);
  EXPECT_NE(mixer->playEffect("whole.mp3", false, 1, 0, 1), 0);
  mixer->playMusic("whole.mp3", false);
  // The cut sound was asked for as an effect and as music, yet is listed once.
  EXPECT_EQ(eng::engine().assets().missing(), std::vector<std::string>{"cut.mp3"});
}

}  // namespace
