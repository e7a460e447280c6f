// The finger's path through one stroke, cut into stamps one unit of travel apart. The distance
// since the last stamp carries from move to move, so a slow stroke of many tiny moves lays the
// same stamps as one fast move over the same path.
#pragma once

#include <vector>

#include "engine/math.h"

namespace kit {

class Stroke {
 public:
  // Design units of travel between two stamps.
  static constexpr float kSpacing = 1;

  // A new stroke from a point: nothing travelled yet.
  void start(eng::Vec2 at);
  // Goes on to `to` and gives the stamp points passed on the way, in travel order.
  std::vector<eng::Vec2> moveTo(eng::Vec2 to);
  eng::Vec2 last() const { return last_; }

 private:
  eng::Vec2 last_;
  float sinceStamp_ = 0;
};

}  // namespace kit
