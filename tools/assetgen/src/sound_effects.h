// The game's sound effects, each from an entry's parameters, as one channel.
#pragma once

#include <string>

#include "params.h"
#include "sound_buffer.h"

namespace assetgen {

using EffectSynth = Buffer (*)(double seconds, const Params& p, Rng& rng);
// The synth of that name, or null.
EffectSynth FindEffect(const std::string& synth);

}  // namespace assetgen
