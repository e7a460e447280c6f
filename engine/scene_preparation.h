// While a fade still shows the outgoing scene, the incoming scene's pictures are handed to the
// renderer a few at a time (uploaded as textures), so its first frames draw what is ready
// instead of paying for every upload at once.
#pragma once

#include <cstddef>

#include "engine/node.h"
#include "engine/renderer.h"

namespace eng {

// About one large picture's pixels a frame: a frame keeps its pace while it uploads them.
constexpr size_t kPrepareBytesPerFrame = size_t(4) << 20;

// Hands the renderer the pictures of the visible sprites under `root`, in the tree's order,
// until `budget` bytes were prepared (at least one picture when any is left to do).
void prepareAhead(Renderer& renderer, const Node& root, size_t budget = kPrepareBytesPerFrame);

}  // namespace eng
