/*
 * Lays out spot rectangles: a centred spot of 40 by 20 gets the offset (-20, -10).
 */
#include "scenes/kit/sample_points.h"

namespace kit {

Spot Spot::centred(eng::Size size) {
  return {{-size.width / 2, -size.height / 2}, size};
}

eng::Rect Spot::around(eng::Vec2 place) const {
  return {place.x + offset.x, place.y + offset.y, size.width, size.height};
}

}  // namespace kit
