/*
 * Turns short requests from the screens into engine calls that play a sound, run an action or add
 * a node. Both named bursts go through AddParticle, and rewardStep pairs one with the appreciation
 * sound. Nodes are handed to their parent, so the returned pointers do not own them.
 */
#include "app/effects.h"

#include <string>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/sprite.h"

namespace {
constexpr float kAppreciationCooldown = 3.0f;
constexpr int kAppreciationSounds = 7;
constexpr eng::Vec2 kPhaseBurstAt{384, -50};
}  // namespace

void PlaySound(const std::string& name) {
  eng::engine().audio().playEffect(name);
}

void TapSound() {
  PlaySound("TapSound.mp3");
}
void TapButtonSound() {
  PlaySound("TapSound.mp3");
}

bool playSoundUnlessBusy(eng::Node* guard, const std::string& name, float seconds) {
  // The test must come before the delay is run, because that delay itself counts as a running
  // action. Any other action on guard silences the sound too.
  if (guard->runningActions() > 0) return false;
  guard->run(eng::act::delay(seconds));
  PlaySound(name);
  return true;
}

void AppriciationSound(eng::Node* node) {
  if (!node) return;
  // The number is drawn before the guard is tested, so a silent call still advances the engine's
  // random sequence.
  const int which = eng::engine().random().range(1, kAppreciationSounds);
  playSoundUnlessBusy(node, "Appreciation" + std::to_string(which) + ".mp3", kAppreciationCooldown);
}

void ScaleInOutEffectOnce(eng::Node* node) {
  if (!node) return;
  using namespace eng::act;
  // The steps run in turn: 0.2 s up to 1.1, then 0.2 s back to 1.0.
  node->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1.0f)));
}

eng::ParticleSystem* AddParticle(eng::Node* parent, eng::Vec2 position, bool stopAtOnce,
                                 bool autoRemove, int z, bool toolComplete) {
  auto burst = eng::ParticleSystem::create(toolComplete ? "ToolCompleteParti1.plist"
                                                        : "PhaseComplete1.plist");
  burst->setPosition(toolComplete ? position : kPhaseBurstAt);
  // Without a parent the burst is never shown and the result is null, but the sound below still
  // plays.
  eng::ParticleSystem* added = parent ? parent->addChild(std::move(burst), z) : nullptr;
  if (added) {
    added->setAutoRemove(autoRemove);
    if (stopAtOnce) added->stop();
  }
  if (toolComplete)
    PlaySound("Sparkle_" + std::to_string(eng::engine().random().range(2, 4)) + ".mp3");
  else
    PlaySound("cheer.mp3");
  return added;
}

eng::ParticleSystem* ToolBurst(eng::Node* parent, eng::Vec2 at, int z) {
  return AddParticle(parent, at, /*stopAtOnce=*/false, /*autoRemove=*/true, z,
                     /*toolComplete=*/true);
}

eng::ParticleSystem* PhaseBurst(eng::Node* parent, int z) {
  return AddParticle(parent, kPhaseBurstAt, /*stopAtOnce=*/false, /*autoRemove=*/true, z,
                     /*toolComplete=*/false);
}

void rewardStep(eng::Node* layer, eng::Vec2 at, int z) {
  ToolBurst(layer, at, z);
  AppriciationSound(layer);
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& name, eng::Vec2 position) {
  return createSprite(parent, name, position, 0);
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& name, eng::Vec2 position, int z) {
  auto sprite = eng::Sprite::create(name);
  sprite->setPosition(position);
  // Null when there is no parent to own the sprite, so callers that may pass none must check.
  return parent ? parent->addChild(std::move(sprite), z) : nullptr;
}
