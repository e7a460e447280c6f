// The groom as the groom dress-up and the photoshoot show him: his face, the eyelids that blink
// over it, and his outfit in its start pieces. Nothing keeps his choices, so he always starts
// (and poses) in this outfit.
#pragma once

#include <vector>

#include "engine/sprite.h"

namespace groom {

enum Part : int { Face, Eyelids, Kurta, Trousers, Turban, kPartCount };

// Adds the groom to node, in node's coordinates, with his eyelids blinking for as long as he is
// shown; returns the parts' sprites in Part order.
std::vector<eng::Sprite*> addGroom(eng::Node& node);

}  // namespace groom
