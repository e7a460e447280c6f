/*
 * Walks each move in a straight line from last_, which start must set first, and carries the
 * leftover distance in sinceStamp_.
 */
#include "scenes/kit/stroke.h"

namespace kit {

void Stroke::start(eng::Vec2 at) {
  last_ = at;
  sinceStamp_ = 0;
}

std::vector<eng::Vec2> Stroke::moveTo(eng::Vec2 to) {
  std::vector<eng::Vec2> stamps;
  const float d = last_.distance(to);
  if (d > 0) {
    const eng::Vec2 step = (to - last_) * (1 / d);
    // With 0.4 carried over and a move of 2, stamps fall at 0.6 and 1.6, and 0.4 is carried on
    // again.
    float along = kSpacing - sinceStamp_;
    for (; along <= d; along += kSpacing) stamps.push_back(last_ + step * along);
    sinceStamp_ = d - (along - kSpacing);
  }
  last_ = to;
  return stamps;
}

}  // namespace kit
