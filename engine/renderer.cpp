#include "engine/renderer.h"

#include "engine/node.h"

namespace eng {

void drawTree(Renderer& r, Node& node, const Affine& parentToWorld) {
  if (!node.visible()) return;
  const Affine toWorld = parentToWorld * node.nodeToParent();
  const auto& kids = node.children();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->z() < 0; ++i) drawTree(r, *kids[i], toWorld);
  node.draw(r, toWorld);
  for (; i < kids.size(); ++i) drawTree(r, *kids[i], toWorld);
}

}  // namespace eng
