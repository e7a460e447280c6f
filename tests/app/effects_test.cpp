/*
 * Checks the sounds and particle bursts that reward the player, using the harness's record of
 * played effects and its clock, which h.wait moves on. The appreciation sound uses the node's own
 * running actions as its cool-down, so several tests look at both sounds and actions. AddParticle
 * is tested in its two forms, the phase burst and the tool burst, and rewardStep as the
 * combination of a tool burst with an appreciation.
 */
#include "app/effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions.h"
#include "engine/particles.h"
#include "tests/harness/harness.h"

namespace {

int appreciations(testkit::Harness& h) {
  int n = 0;
  // Matches by prefix and ending because the number between them varies from one play to the next.
  for (const auto& name : h.audio().effectNames())
    if (name.starts_with("Appreciation") && name.ends_with(".mp3")) ++n;
  return n;
}

TEST(Effects, AppreciationCoolsDownForThreeSecondsOnItsNode) {
  testkit::Harness h;
  auto layer = eng::Layer::create();
  eng::engine().runScene(eng::Scene::create());
  eng::engine().runningScene()->addChild(layer);
  AppriciationSound(layer.get());
  h.wait(1.0f);
  AppriciationSound(layer.get());
  EXPECT_EQ(appreciations(h), 1);
  // Together with the first wait this makes 3.1 seconds since the first sound, just past the
  // cool-down; the call at 1.0 second fell inside it.
  h.wait(2.1f);
  AppriciationSound(layer.get());
  EXPECT_EQ(appreciations(h), 2);
  const std::string last = h.audio().effectNames().back();
  // "Appreciation" has 12 letters, so index 12 holds the digit: Appreciation5.mp3 gives '5' - '0'
  // = 5.
  const int which = last[12] - '0';
  EXPECT_TRUE(which >= 1 && which <= 7) << last;
}

TEST(Effects, AppreciationIsSilentOnABusyNode) {
  testkit::Harness h;
  eng::engine().runScene(eng::Scene::create());
  auto* layer = eng::engine().runningScene()->addChild(eng::Layer::create());
  // Any running action makes the node busy, not just the cool-down; this unrelated delay is enough
  // to keep the sound away.
  layer->run(eng::act::delay(2.0f));
  AppriciationSound(layer);
  EXPECT_EQ(appreciations(h), 0);
  EXPECT_EQ(layer->runningActions(), 1) << "no cool-down started either";
}

TEST(Effects, ScaleInOutEndsAtOneWhateverTheScaleWas) {
  testkit::Harness h;
  eng::engine().runScene(eng::Scene::create());
  auto* node = eng::engine().runningScene()->addChild(eng::Node::create());
  node->setScale(0.5f);
  ScaleInOutEffectOnce(node);
  h.wait(0.2f);
  // The targets are absolute: from 0.5 the node grows to 1.1 in the first 0.2 seconds, then
  // settles at 1.0 in the next 0.2. A caller's own scale is therefore not restored.
  EXPECT_NEAR(node->scale(), 1.1f, 1e-4);
  h.wait(0.2f);
  EXPECT_FLOAT_EQ(node->scale(), 1.0f);
  EXPECT_EQ(node->runningActions(), 0);
}

TEST(Effects, TapSoundsPlayOnceAtNormalPitch) {
  testkit::Harness h;
  TapSound();
  TapButtonSound();
  PlaySound("cheer.mp3");
  EXPECT_EQ(h.audio().effectNames(),
            (std::vector<std::string>{"TapSound.mp3", "TapSound.mp3", "cheer.mp3"}));
  for (const auto& e : h.audio().effects()) {
    EXPECT_FALSE(e.loop);
    EXPECT_EQ(e.pitch, 1.0f);
    EXPECT_EQ(e.gain, 1.0f);
  }
}

TEST(Effects, APhaseBurstRisesFromBelowTheBottomWhateverThePosition) {
  testkit::Harness h;
  auto parent = eng::Node::create();
  auto* burst = AddParticle(parent.get(), {100, 100}, false, true, 10, false);
  ASSERT_NE(burst, nullptr);
  // The {100, 100} passed in is ignored for a phase burst.
  EXPECT_EQ(burst->position(), (eng::Vec2{384, -50}));
  EXPECT_EQ(burst->fileName(), "PhaseComplete1.plist");
  EXPECT_EQ(burst->z(), 10);
  EXPECT_TRUE(burst->autoRemove());
  EXPECT_EQ(h.audio().effectNames(), std::vector<std::string>{"cheer.mp3"});
}

TEST(Effects, AToolBurstSitsAtItsPositionWithASparkle) {
  testkit::Harness h;
  auto parent = eng::Node::create();
  // The sparkle may be any of three files, so the burst is repeated and every name played is
  // checked. An appreciation or a cheer among them would fail the test too.
  for (int i = 0; i < 12; ++i) {
    auto* burst = AddParticle(parent.get(), {100, 120}, true, false, 3, true);
    EXPECT_EQ(burst->position(), (eng::Vec2{100, 120}));
    EXPECT_EQ(burst->fileName(), "ToolCompleteParti1.plist");
    EXPECT_FALSE(burst->emitting()) << "stopped at once";
  }
  for (const auto& name : h.audio().effectNames())
    EXPECT_TRUE(name == "Sparkle_2.mp3" || name == "Sparkle_3.mp3" || name == "Sparkle_4.mp3")
        << name;
}

// Two steps done a second apart: each bursts where it was done, one appreciation for both.
TEST(Effects, AStepRewardBurstsEveryTimeButAppreciatesOnceInThreeSeconds) {
  testkit::Harness h;
  eng::engine().runScene(eng::Scene::create());
  auto* layer = eng::engine().runningScene()->addChild(eng::Layer::create());
  rewardStep(layer, {100, 120});
  h.wait(1.0f);
  rewardStep(layer, {300, 200});
  std::vector<eng::Vec2> bursts;
  for (const auto& child : layer->children()) {
    auto* burst = dynamic_cast<eng::ParticleSystem*>(child.get());
    // Each child of the layer must be a burst, and the first must still be there a second later
    // for both positions to be found in order.
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->fileName(), "ToolCompleteParti1.plist");
    bursts.push_back(burst->position());
  }
  EXPECT_EQ(bursts, (std::vector<eng::Vec2>{{100, 120}, {300, 200}}));
  EXPECT_EQ(appreciations(h), 1);
}

}  // namespace
