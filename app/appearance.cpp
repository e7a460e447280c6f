/*
 * Decides whether a point may press a node, from its box, scale and running actions.
 */
#include "app/appearance.h"

#include <cmath>

namespace ui {

bool hits(const eng::Node& node, eng::Vec2 point) {
  const eng::Rect box = node.boundingBox();
  return box.size.width > 0 && box.size.height > 0 && box.contains(point);
}

bool touchable(const eng::Node& node, eng::Vec2 point, float minScale) {
  // The smaller axis decides, and a mirrored node counts: scale (-1, 0.5) gives 0.5.
  const float scale = std::min(std::fabs(node.scaleX()), std::fabs(node.scaleY()));
  return node.runningActions() == 0 && scale > minScale && hits(node, point);
}

}  // namespace ui
