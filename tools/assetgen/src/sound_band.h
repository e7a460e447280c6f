// The wedding band playing the score: dulcimer, reed, two drone strings and a reed drone,
// dholak and small cymbals in a small room, as one stereo loop.
#pragma once

#include "sound_buffer.h"

namespace assetgen {

// Exactly as long as the score; whatever rings past its end is folded onto its start and the
// drones and the room run through the seam, so the loop cannot be heard.
Track PlayWeddingBand(Rng& rng);

}  // namespace assetgen
