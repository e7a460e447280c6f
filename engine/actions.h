// The actions game code composes, as values built by functions:
//   node->run(act::sequence(act::delay(1), act::call(f), act::backOut(act::moveBy(0.7f, {0,
//   500}))));
// Durations are seconds, angles degrees clockwise, opacities 0–255.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/math.h"

namespace eng::act {

IntervalPtr delay(float seconds);
IntervalPtr show();
IntervalPtr hide();
IntervalPtr place(Vec2 p);
IntervalPtr call(std::function<void()> fn);
// Removes the node from its parent with cleanup.
IntervalPtr removeSelf();

IntervalPtr moveTo(float seconds, Vec2 to);
IntervalPtr moveBy(float seconds, Vec2 by);
IntervalPtr scaleTo(float seconds, float s);
IntervalPtr scaleTo(float seconds, float sx, float sy);
IntervalPtr scaleBy(float seconds, float s);
// Turns the shorter way round to the target angle.
IntervalPtr rotateTo(float seconds, float degrees);
IntervalPtr rotateBy(float seconds, float degrees);
IntervalPtr jumpTo(float seconds, Vec2 to, float height, int jumps);
IntervalPtr jumpBy(float seconds, Vec2 by, float height, int jumps);
IntervalPtr fadeTo(float seconds, uint8_t opacity);
IntervalPtr fadeIn(float seconds);
IntervalPtr fadeOut(float seconds);
IntervalPtr tintTo(float seconds, Color3 c);
// Shows the pictures in turn (sprites only), each for secondsPerFrame.
IntervalPtr frames(std::vector<std::string> pictures, float secondsPerFrame,
                   bool restoreFirst = false);

// Any interval with its progress reshaped by curve.
IntervalPtr eased(IntervalPtr inner, std::function<float(float)> curve);
IntervalPtr backIn(IntervalPtr a);
IntervalPtr backOut(IntervalPtr a);
IntervalPtr backInOut(IntervalPtr a);
IntervalPtr elasticIn(IntervalPtr a, float period = 0.3f);
IntervalPtr elasticOut(IntervalPtr a, float period = 0.3f);
IntervalPtr elasticInOut(IntervalPtr a, float period = 0.3f);
IntervalPtr easeIn(IntervalPtr a, float rate);
IntervalPtr easeOut(IntervalPtr a, float rate);
IntervalPtr easeInOut(IntervalPtr a, float rate);
IntervalPtr sineIn(IntervalPtr a);
IntervalPtr sineOut(IntervalPtr a);
IntervalPtr sineInOut(IntervalPtr a);
IntervalPtr bounceOut(IntervalPtr a);

ActionPtr repeat(ActionPtr a, uint64_t times);
ActionPtr forever(ActionPtr a);

template <class... A>
ActionPtr sequence(A&&... steps) {
  std::vector<ActionPtr> v;
  (v.push_back(ActionPtr(std::forward<A>(steps))), ...);
  return std::make_unique<Sequence>(std::move(v));
}
ActionPtr sequence(std::vector<ActionPtr> steps);

template <class... A>
ActionPtr together(A&&... members) {
  std::vector<ActionPtr> v;
  (v.push_back(ActionPtr(std::forward<A>(members))), ...);
  return std::make_unique<Together>(std::move(v));
}
ActionPtr together(std::vector<ActionPtr> members);

}  // namespace eng::act
