/*
 * Runs particle effects built from emitter files that the tests write themselves, then checks
 * particle counts, emitter state and pixels in a 64 × 64 window. A test formats a description,
 * load() writes it to the harness's folder and creates the effect from it by name, and the effect
 * goes into the running scene. Time moves on through harness_.wait() and harness_.frames(), so
 * counts are read after a chosen stretch of simulated time. The fixture has to put dot.png in the
 * asset folder first, because the descriptions name it as their texture.
 */
#include "engine/particles.h"

#include <fstream>

#include "tests/drawing/screen.h"

namespace {

using namespace eng;
using drawtest::solid;

// A description in the emitter file format, with the fields a test varies.
// Emission runs at maxParticles / life a second unless a rate is given.
std::string description(int maxParticles, float duration, float life, float speed = 0,
                        float gravityY = 0, int emitterType = 0, float rate = -1) {
  char rateKey[80] = "";
  // With a negative rate the key is left out of the file altogether, so the effect has to work out
  // its own rate; 0 would still be written as a given rate.
  if (rate >= 0)
    std::snprintf(rateKey, sizeof rateKey, "<key>emissionRate</key><real>%g</real>", rate);
  char text[2048];
  std::snprintf(text, sizeof text, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>emitterType</key><integer>%d</integer>
  <key>maxParticles</key><integer>%d</integer>
  <key>duration</key><real>%g</real>
  <key>particleLifespan</key><real>%g</real>
  <key>speed</key><real>%g</real>
  <key>angle</key><real>90</real>
  <key>gravityx</key><real>0</real>
  <key>gravityy</key><real>%g</real>
  <key>startParticleSize</key><real>8</real>
  <key>finishParticleSize</key><real>-1</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
  <key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
  <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
  <key>maxRadius</key><real>10</real><key>minRadius</key><real>10</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>771</integer>
  <key>textureFileName</key><string>dot.png</string>
  %s
</dict></plist>)",
                emitterType, maxParticles, duration, life, speed, gravityY, rateKey);
  return text;
}

class Particles : public drawtest::Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    // White, so that with the description's white start and finish colours a drawn particle shows
    // in the red channel the tests read.
    writeAsset("dot.png", *solid(kWhite, 8, 8));
  }
  std::shared_ptr<ParticleSystem> load(const std::string& name, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is fully on disk
    // before create() reads it.
    std::ofstream(folder() + "/" + name) << text;
    return ParticleSystem::create(name);
  }
};

TEST_F(Particles, ABurstEndsAndRemovesItself) {
  // 200 a second for 0.2 s would give 40 particles, but the limit of 20 is reached after about 0.1
  // s. At 0.25 s none has lived its 0.5 s, so the count is exactly 20; by 0.75 s even one born at
  // 0.2 s is gone.
  auto burst = load("burst.plist", description(20, 0.2f, 0.5f, 30, 0, 0, 200));
  burst->setAutoRemove(true);
  burst->setPosition({32, 32});
  scene().addChild(burst);
  harness_.wait(0.25f);
  EXPECT_FALSE(burst->emitting());
  EXPECT_EQ(burst->particleCount(), 20);
  EXPECT_EQ(burst->parent(), &scene());
  EXPECT_GT(frameAt(32, 32).r + frameAt(32, 40).r, 200) << "particles are drawn";
  harness_.wait(0.5f);
  EXPECT_EQ(burst->particleCount(), 0);
  EXPECT_EQ(burst->parent(), nullptr) << "removed once finished";
}

TEST_F(Particles, StoppedParticlesFinishTheirLifeAndResetStartsAgain) {
  // A duration of -1 keeps the emitter running until stop(). No rate is given, so it emits 50 /
  // 1.0 = 50 a second, about 25 in the first half second.
  auto fountain = load("fountain.plist", description(50, -1, 1.0f, 10));
  scene().addChild(fountain);
  harness_.wait(0.5f);
  const int out = fountain->particleCount();
  EXPECT_GT(out, 15);
  fountain->stop();
  harness_.frames(1);
  // The oldest particle is about 0.5 s into its 1 s life, so none can expire in this one frame and
  // a changed count would mean emission or removal by stop().
  EXPECT_EQ(fountain->particleCount(), out) << "nothing new, nothing cut short";
  harness_.wait(1.0f);
  EXPECT_TRUE(fountain->finished());
  EXPECT_EQ(fountain->parent(), &scene()) << "stays without remove-when-finished";
  fountain->reset();
  harness_.wait(0.2f);
  EXPECT_TRUE(fountain->emitting());
  EXPECT_GT(fountain->particleCount(), 0);
}

TEST_F(Particles, ParticlesMoveWithTheParentButNotWithTheEffect) {
  auto holder = Node::create();
  holder->setAnchor({0, 0});
  scene().addChild(holder);
  // One motionless particle that lives 100 s. The default rate would be 1 / 100 a second, far too
  // slow to show within two frames, hence the explicit 100.
  auto still = load("still.plist", description(1, -1, 100, 0, 0, 0, 100));
  still->setPosition({20, 20});
  holder->addChild(still);
  harness_.frames(2);
  EXPECT_GT(frameAt(20, 20).r, 200);
  // The particle came out at (20, 20) in the holder's space, so moving the holder by 20 shows it
  // at x 40. Moving the emitter within the holder afterwards must leave it there.
  holder->setPosition({20, 0});
  EXPECT_GT(frameAt(40, 20).r, 200) << "carried by the parent";
  still->setPosition({0, 40});
  EXPECT_GT(frameAt(40, 20).r, 200) << "left where it came out";
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
  auto run = [&] {
    // Seeded before the effect is loaded, so whatever it draws at random from then on starts from
    // the same state in both runs.
    engine().random().seed(7);
    auto spray = load("spray.plist", description(30, -1, 2, 40, -20));
    scene().addChild(spray);
    harness_.wait(0.5f);
    const auto shot = frame();
    // Taken out before the next run, or the second picture would hold both sprays.
    spray->removeFromParent();
    return shot;
  };
  const auto first = run(), second = run();
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(drawtest::pixelAt(*first, x, y), drawtest::pixelAt(*second, x, y));
}

TEST_F(Particles, AMissingOrMalformedFileGivesAnEmptyEffectAndOneLogLine) {
  for (const char* name : {"absent.plist", "broken.plist"}) {
    // Cleared in each pass so the count below covers one file only. It is read after 0.2 s of
    // frames, so a message repeated on each frame would fail as well.
    harness_.log().clear();
    auto effect = std::string(name) == "absent.plist" ? ParticleSystem::create(name)
                                                      : load(name, "<plist><dict><key>");
    scene().addChild(effect);
    harness_.wait(0.2f);
    EXPECT_FALSE(effect->loaded()) << name;
    EXPECT_FALSE(effect->emitting()) << name;
    EXPECT_EQ(effect->particleCount(), 0) << name;
    EXPECT_EQ(harness_.log().entries().size(), 1u) << name;
  }
}

TEST_F(Particles, NumbersBeyondAnIntAreCappedNotConverted) {
  // A billion a second fills any allowed number of particles within the two frames below, and a 10
  // s life keeps them all alive for the count.
  std::string text = description(1, -1, 10, 0, 0, 0, 1e9f);
  auto replace = [&](const std::string& from, const std::string& to) {
    // The searched text must match the description to the letter: if find() comes back
    // empty-handed, replace() throws std::out_of_range.
    text.replace(text.find(from), from.size(), to);
  };
  // Written as a real because 1e12 does not fit a 32-bit int; the same goes for the 1e30 put in
  // place of the source blend factor.
  replace("<key>maxParticles</key><integer>1</integer>",
          "<key>maxParticles</key><real>1e12</real>");
  replace("<integer>770</integer>", "<real>1e30</real>");
  auto flood = load("flood.plist", text);
  scene().addChild(flood);
  harness_.frames(2);
  EXPECT_EQ(flood->particleCount(), 10000) << "as many as the cap allows";
  EXPECT_TRUE(harness_.log().contains("flood.plist asks for 1e+12 particles; capped at 10000"));
  frame();  // drawn with the blend that stands in for the one that does not exist
}

TEST_F(Particles, RadialEmittersCircleAtTheirRadius) {
  // Emitter type 1 selects the radial mode, which takes its distance from the description's
  // maxRadius and minRadius, both 10.
  auto ring = load("ring.plist", description(1, -1, 100, 0, 0, 1, 100));
  ring->setPosition({32, 32});
  scene().addChild(ring);
  harness_.frames(2);
  // Angle 90° at radius 10: straight above the emitter, nothing at its centre.
  EXPECT_GT(frameAt(32, 42).r, 200);
  // The particle is 8 units across and centred on y 42, so it reaches down to about 38 and leaves
  // the centre dark.
  EXPECT_LT(frameAt(32, 32).r, 50);
}

}  // namespace
