/*
 * Picks the band or an effect by the synth parameter, drawing randomness from the entry's name;
 * effects that don't loop get faded ends before mastering.
 */
#include "sound.h"

#include "params.h"
#include "sound_band.h"
#include "sound_effects.h"
#include "sound_mastering.h"

namespace assetgen {

Track SynthesiseSound(const Entry& e) {
  const Params p(e.params);
  Rng rng(e.name);
  Track t;
  if (p.Str("synth") == "music") {
    t = PlayWeddingBand(rng);
  } else if (EffectSynth synth = FindEffect(p.Str("synth"))) {
    t.left = synth(e.seconds, p, rng);
    if (!p.Has("loop")) FadeEnds(t, .004, .02);
  }
  Master(t);
  return t;
}

}  // namespace assetgen
