/*
 * Turns gestures into single touch phases, each followed by one frame, so the game advances
 * between any two of them. at_ carries the finger's place from down() through moveTo() to up().
 */
#include "autoplay/playthrough/finger.h"

#include <cmath>

namespace play {

void Finger::wait(double seconds) {
  const long frames = std::lround(seconds / kFrame);
  for (long i = 0; i < frames && !stopped(); ++i) frame();
}

bool Finger::waitFor(const std::function<bool()>& done, double seconds) {
  const long frames = std::lround(seconds / kFrame);
  for (long i = 0; i < frames && !stopped(); ++i) {
    if (done()) return true;
    frame();
  }
  // Asked once more, as the last frame may have brought it about; with zero frames this is the
  // only test.
  return done();
}

void Finger::tap(eng::Vec2 world) {
  down(world);
  up();
}

void Finger::tapOn(const eng::Node& node) {
  tap(middleOf(node));
}

void Finger::down(eng::Vec2 world) {
  at_ = world;
  touch(eng::TouchPhase::Began, at_);
  frame();
}

void Finger::moveTo(eng::Vec2 world) {
  const eng::Vec2 from = at_;
  // Moving 50 units takes ceil(50 / 22) = 3 steps; a move of no distance still sends one.
  const int steps = std::max(1, int(std::ceil(from.distance(world) / kStep)));
  for (int i = 1; i <= steps && !stopped(); ++i) {
    at_ = from + (world - from) * (float(i) / float(steps));
    touch(eng::TouchPhase::Moved, at_);
    frame();
  }
}

void Finger::up() {
  touch(eng::TouchPhase::Ended, at_);
  frame();
}

void Finger::drag(eng::Vec2 from, eng::Vec2 to) {
  down(from);
  moveTo(to);
  up();
}

eng::Vec2 middleOf(const eng::Node& node) {
  const eng::Rect box = node.boundingBox();
  const eng::Vec2 mid{box.midX(), box.midY()};
  return node.parent() ? node.parent()->toWorldSpace(mid) : mid;
}

}  // namespace play
