// The small effects every screen shares: the standard sounds, the pop of a tapped item and
// sprites made and placed in one call. They keep no state; the appreciation sound's cool-down
// lives in the running actions of the node it is given.
#pragma once

#include <string>

#include "engine/particles.h"
#include "engine/sprite.h"

// "TapSound.mp3", for item taps and button taps alike.
void TapSound();
void TapButtonSound();
// Any sound effect by file name, once.
void PlaySound(const std::string& name);
// The sound, unless guard runs an action; guard then runs a delay of the seconds, so the sound
// does not come again within them. False (and silence) while guard is busy.
bool playSoundUnlessBusy(eng::Node* guard, const std::string& name, float seconds);
// One of "Appreciation1.mp3" … "Appreciation7.mp3", unless node runs an action; node then
// runs a 3 s delay, so a second call within 3 s is silent. Callers pass the scene layer.
void AppriciationSound(eng::Node* node);
// Scales to 1.1 and back to 1.0 over 0.4 s, whatever the scale was before.
void ScaleInOutEffectOnce(eng::Node* node);

// A reward burst added to parent at z-order z. A finished tool or item (toolComplete) bursts
// "ToolCompleteParti1.plist" at position with one of "Sparkle_2.mp3" … "Sparkle_4.mp3"; a
// finished phase bursts "PhaseComplete1.plist" from below the bottom edge at (384, -50),
// whatever position says, with "cheer.mp3". stopAtOnce stops emission at once (particles out
// finish their life); autoRemove takes the effect away when it is done. Owned by parent.
eng::ParticleSystem* AddParticle(eng::Node* parent, eng::Vec2 position, bool stopAtOnce,
                                 bool autoRemove, int z, bool toolComplete);

// The two bursts the stages give, by name: a finished tool or item sparkles at a point; a
// finished phase bursts from below the bottom edge. Both remove themselves when done.
eng::ParticleSystem* ToolBurst(eng::Node* parent, eng::Vec2 at, int z = 10);
eng::ParticleSystem* PhaseBurst(eng::Node* parent, int z = 10);
// A step of a stage done: the tool burst at a point of the scene layer and the appreciation
// sound, whose cool-down runs on the layer.
void rewardStep(eng::Node* layer, eng::Vec2 at, int z = 10);

// A sprite of the picture, at position in parent's space, added to parent (which owns it).
eng::Sprite* createSprite(eng::Node* parent, const std::string& name, eng::Vec2 position);
eng::Sprite* createSprite(eng::Node* parent, const std::string& name, eng::Vec2 position, int z);
