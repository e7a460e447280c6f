/*
 * Makes an empty node of portrait size placed by its lower-left corner, so that children keep
 * plain portrait coordinates inside it.
 */
#include "scenes/decoration/figure_frame.h"

namespace figure {

namespace {
constexpr eng::Size kPortraitDesign{768, 1024};
}  // namespace

eng::Node* addFrame(eng::Node& parent, eng::Vec2 at, int z, float scale) {
  eng::Node* frame = parent.addChild(eng::Node::create(), z);
  frame->setContentSize(kPortraitDesign);
  // Without this the position would place the node's anchor point instead of its lower-left
  // corner.
  frame->setAnchorIgnoredForPosition(true);
  frame->setPosition(at);
  frame->setScale(scale);
  return frame;
}

}  // namespace figure
