// Every sound of the pack at one loudness with headroom, so the mixer can sum them safely.
#pragma once

#include "sound_buffer.h"

namespace assetgen {

constexpr double kLoudnessDb = -18;  // RMS of a sound's loudest stretch
constexpr double kCeilingDb = -3;    // no sample above this
constexpr double kLoudnessWindowSeconds = .4;

// RMS in dB of the loudest window of the track (both channels together), -inf when silent.
double LoudestWindowDb(const Track& t);
// Scales the track to the common loudness, or lower where its peak would pass the ceiling.
void Master(Track& t);
// Fades a one-shot's first and last milliseconds, so it starts and stops without a click.
void FadeEnds(Track& t, double in_seconds, double out_seconds);

}  // namespace assetgen
