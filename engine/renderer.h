// What the node tree asks of whatever draws it. The SDL renderer draws for real; the null
// renderer draws nothing, for pure logic tests.
#pragma once

#include "engine/assets.h"
#include "engine/math.h"

namespace eng {

class Node;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // A picture stretched over (0, 0)-(size) in node space, mapped to design space by toWorld.
  virtual void drawPicture(const Picture& picture, const Affine& toWorld, Size size, Color3 tint,
                           uint8_t opacity, bool flipX, bool flipY) = 0;
};

class NullRenderer final : public Renderer {
 public:
  void drawPicture(const Picture&, const Affine&, Size, Color3, uint8_t, bool, bool) override {}
};

// Draws a node and its subtree: children with negative z behind the node's own picture, the
// others in front, ties in arrival order. Hidden nodes hide their subtree.
void drawTree(Renderer& r, Node& node, const Affine& parentToWorld);

}  // namespace eng
