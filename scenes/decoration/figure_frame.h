// The full-screen plain nodes the dress-up and photoshoot figures stand in: the size of the
// portrait design area, lower-left corner at the position, scaled about the centre. The figures
// are laid out in portrait coordinates, so a frame in a frame (the bride's face on her body)
// stays where it belongs whatever scales the layer.
#pragma once

#include "engine/node.h"

namespace figure {

eng::Node* addFrame(eng::Node& parent, eng::Vec2 at, int z, float scale = 1);

}  // namespace figure
