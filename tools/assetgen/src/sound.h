// The pack's sounds: effects and the background tune, synthesised and mastered to one level.
#pragma once

#include "manifest.h"
#include "sound_buffer.h"
#include "sound_encoder.h"

namespace assetgen {

// The mastered sound of an entry; empty for an unknown synth.
Track SynthesiseSound(const Entry& e);

}  // namespace assetgen
