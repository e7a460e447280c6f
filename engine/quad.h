// Two triangles over a rectangle of node space, the way pictures are laid on screen: corners
// mapped by toWorld, picture coordinates spread over them (v = 0 at the picture's top row).
#pragma once

#include <array>

#include "engine/renderer.h"

namespace eng {

// area is in node space; uv holds the picture coordinates at area's lower-left (u0, vBottom)
// and upper-right (u1, vTop) corners.
struct QuadUv {
  float u0 = 0, vBottom = 1, u1 = 1, vTop = 0;
};

std::array<Vertex, 6> quad(const Affine& toWorld, const Rect& area, Color4 color, QuadUv uv = {});

}  // namespace eng
