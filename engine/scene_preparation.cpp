/*
 * Walks the tree depth first, a sprite before its children, adding up bytes until the budget ends
 * the walk.
 */
#include "engine/scene_preparation.h"

#include "engine/sprite.h"

namespace eng {

namespace {
// False once the budget is spent.
bool prepareUnder(Renderer& renderer, const Node& node, size_t budget, size_t& spent) {
  if (!node.visible()) return true;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->picture()) {
    // Adds 0 for a picture already prepared, so a later call gets past it to the next.
    spent += renderer.prepare(sprite->picture());
    if (spent >= budget) return false;
  }
  for (const auto& child : node.children())
    if (!prepareUnder(renderer, *child, budget, spent)) return false;
  return true;
}
}  // namespace

void prepareAhead(Renderer& renderer, const Node& root, size_t budget) {
  size_t spent = 0;
  prepareUnder(renderer, root, budget, spent);
}

}  // namespace eng
