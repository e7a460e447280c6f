// Particle descriptions in the classic emitter property-list format the engine reads.
#pragma once

#include <string>

#include "manifest.h"

namespace assetgen {

// The plist text for a particle entry (preset=burst|celebrate|bubbles|spray|notes|smoke|flowers|
// pour, texture=NAME); empty for an unknown preset.
std::string ParticlePlist(const Entry& e);

}  // namespace assetgen
