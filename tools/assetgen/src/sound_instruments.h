// The instruments of the wedding band and the bells, each writing one note into a mono buffer
// at a sample position. Everything is synthesised: plucked strings, an additive reed, drum
// membranes and metal partials.
#pragma once

#include <vector>

#include "sound_buffer.h"

namespace assetgen {

// A plucked string (Karplus-Strong with a fractional delay, so high notes stay in tune) that
// rings for about ring seconds; brightness 0 … 1 shapes the pluck.
void Pluck(Buffer& out, size_t at, double freq, double ring, double gain, double brightness,
           Rng& rng);

// A hammered dulcimer stroke: two strings a few cents apart struck together, ringing for about
// ring seconds.
void Dulcimer(Buffer& out, size_t at, double freq, double ring, double gain, Rng& rng);

// A drone string, long and buzzing: a pluck with its octave.
void DroneString(Buffer& out, size_t at, double freq, double gain, Rng& rng);

// One note of the reed's line: the reed glides into a note that follows another without a gap.
struct ReedNote {
  double start, length, freq;
};
// The reed (shehnai-like): a nasal additive voice with vibrato on held notes and breath.
void Reed(Buffer& out, const std::vector<ReedNote>& line, double gain, Rng& rng);

enum class Stroke { kBass, kOpen, kSlap };
// A dholak stroke: the boom of the bass head, the ring of the treble head or a dry slap.
void Drum(Buffer& out, size_t at, Stroke stroke, double gain, Rng& rng);

// Small hand cymbals struck together.
void Manjira(Buffer& out, size_t at, double gain, Rng& rng);

// A struck bell: inharmonic partials in beating pairs, ringing for about ring seconds.
void Bell(Buffer& out, size_t at, double freq, double ring, double gain);

// A small chime for the jingles and sparkles: a sine with a quickly fading inharmonic partial.
void Chime(Buffer& out, size_t at, double freq, double ring, double gain);

}  // namespace assetgen
