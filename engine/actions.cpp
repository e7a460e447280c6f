/*
 * Turns node effects into intervals built from closures. A factory such as moveTo hands tween a
 * starter; when the action starts, Tween calls the starter with the target node and keeps the
 * function it returns, which update then feeds with the progress. Instant carries the one-shot
 * effects, and Eased wraps another interval and passes it a reshaped progress. The returned
 * closures hold the node by plain reference or pointer, so the node must outlive the updates, and
 * every start replaces the closure of the start before.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/easing.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace eng::act {

namespace {

// An interval whose start and update are closures: enough for every plain property tween.
class Tween final : public Interval {
 public:
  using Starter = std::function<std::function<void(float)>(Node&)>;
  Tween(float seconds, Starter starter) : Interval(seconds), starter_(std::move(starter)) {}

  // An empty apply_ is a normal case: delay returns one on purpose, and a start without a target
  // leaves one, so the interval then only lets time pass.
  void update(float t) override {
    if (apply_) apply_(t);
  }

 protected:
  void onStart() override {
    Interval::onStart();
    // Calling the starter here rather than in the constructor lets a repeated moveBy travel on: by
    // 10 from x = 0 ends at 10, and the next start reads 10 and ends at 20.
    apply_ = target_ ? starter_(*target_) : nullptr;
  }

 private:
  Starter starter_;
  std::function<void(float)> apply_;
};

// Runs once, at the end of its (zero) length.
class Instant final : public Interval {
 public:
  explicit Instant(std::function<void(Node&)> fn) : Interval(0), fn_(std::move(fn)) {}
  void update(float t) override {
    if (t >= 1 && !done_ && target_) {
      // The flag is set before the call, so an update reached again from inside fn_ can't run it
      // twice; onStart clears it for the next round.
      done_ = true;
      fn_(*target_);
    }
  }

 protected:
  void onStart() override {
    Interval::onStart();
    done_ = false;
  }

 private:
  std::function<void(Node&)> fn_;
  bool done_ = false;
};

class Eased final : public Interval {
 public:
  // The base is initialised before the members, so the duration is read while inner still holds
  // the interval that inner_ then takes over.
  Eased(IntervalPtr inner, std::function<float(float)> curve)
      : Interval(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}
  // At the end the curve is skipped and exactly 1 is passed, so the inner interval lands on its
  // target whatever rounding the curve has, and a wrapped Instant still fires.
  void update(float t) override { inner_->update(t >= 1 ? 1 : curve_(t)); }

 protected:
  void onStart() override {
    Interval::onStart();
    // The inner interval is started but only ever updated from here, so its own clock plays no
    // part. It shares the root so that cancelled() gives the same answer in both; without a root,
    // this action serves as one.
    inner_->start(target_, root_ ? root_ : this);
  }

 private:
  IntervalPtr inner_;
  std::function<float(float)> curve_;
};

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

IntervalPtr tween(float seconds, Tween::Starter s) {
  return std::make_unique<Tween>(seconds, std::move(s));
}
IntervalPtr instant(std::function<void(Node&)> fn) {
  return std::make_unique<Instant>(std::move(fn));
}

// The offset is a function of the start position because jumpTo can only work out its distance
// once the node's position is known, while jumpBy ignores the argument.
IntervalPtr jump(float seconds, std::function<Vec2(Vec2)> delta, float height, int jumps) {
  return tween(seconds, [=](Node& n) {
    const Vec2 from = n.position(), by = delta(from);
    return [&n, from, by, height, jumps](float t) {
      // The fraction within the current hop drives a parabola that is 0 at both ends and peaks at
      // height. With jumps = 2 and t = 0.25, frac is 0.5 and y is height * 4 * 0.25 = height; at t
      // = 1, frac is 0 and the node lands level.
      const float frac = std::fmod(t * jumps, 1.0f);
      const float y = height * 4 * frac * (1 - frac);
      n.setPosition({from.x + by.x * t, from.y + by.y * t + y});
    };
  });
}

}  // namespace

// The starter returns an empty function, which Tween takes as nothing to apply.
IntervalPtr delay(float seconds) {
  return tween(seconds, [](Node&) { return std::function<void(float)>(); });
}
IntervalPtr show() {
  return instant([](Node& n) { n.setVisible(true); });
}
IntervalPtr hide() {
  return instant([](Node& n) { n.setVisible(false); });
}
IntervalPtr place(Vec2 p) {
  return instant([p](Node& n) { n.setPosition(p); });
}
// The function may be empty, in which case the step passes without effect.
IntervalPtr call(std::function<void()> fn) {
  return instant([fn = std::move(fn)](Node&) {
    if (fn) fn();
  });
}
IntervalPtr removeSelf() {
  return instant([](Node& n) { n.removeFromParent(true); });
}

IntervalPtr moveTo(float seconds, Vec2 to) {
  return tween(seconds, [to](Node& n) {
    const Vec2 from = n.position();
    return [&n, from, to](float t) {
      n.setPosition({lerp(from.x, to.x, t), lerp(from.y, to.y, t)});
    };
  });
}

IntervalPtr moveBy(float seconds, Vec2 by) {
  return tween(seconds, [by](Node& n) {
    const Vec2 from = n.position();
    // The position is worked out from the start each time instead of adding steps, so rounding
    // doesn't build up, but a position set elsewhere during the move is overwritten.
    return [&n, from, by](float t) { n.setPosition(from + by * t); };
  });
}

IntervalPtr scaleTo(float seconds, float s) {
  return scaleTo(seconds, s, s);
}

IntervalPtr scaleTo(float seconds, float sx, float sy) {
  return tween(seconds, [sx, sy](Node& n) {
    const float x0 = n.scaleX(), y0 = n.scaleY();
    return [&n, x0, y0, sx, sy](float t) {
      n.setScaleX(lerp(x0, sx, t));
      n.setScaleY(lerp(y0, sy, t));
    };
  });
}

// The factor applies to the scale found at the start: 0.5 scaled by 2 ends at 1, and a scale of 0
// stays 0.
IntervalPtr scaleBy(float seconds, float s) {
  return tween(seconds, [s](Node& n) {
    const float x0 = n.scaleX(), y0 = n.scaleY();
    return [&n, x0, y0, s](float t) {
      n.setScaleX(lerp(x0, x0 * s, t));
      n.setScaleY(lerp(y0, y0 * s, t));
    };
  });
}

IntervalPtr rotateTo(float seconds, float degrees) {
  return tween(seconds, [degrees](Node& n) {
    const float from = n.rotation();
    // Brings the turn into -180 to 180. From 350 to 10 the remainder is -340, which becomes 20, so
    // the rotation ends at 370, the same direction as 10. A difference of exactly 180 keeps its
    // sign.
    float diff = std::fmod(degrees - from, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return [&n, from, diff](float t) { n.setRotation(from + diff * t); };
  });
}

IntervalPtr rotateBy(float seconds, float degrees) {
  return tween(seconds, [degrees](Node& n) {
    const float from = n.rotation();
    return [&n, from, degrees](float t) { n.setRotation(from + degrees * t); };
  });
}

IntervalPtr jumpTo(float seconds, Vec2 to, float height, int jumps) {
  return jump(
      seconds, [to](Vec2 from) { return to - from; }, height, jumps);
}

IntervalPtr jumpBy(float seconds, Vec2 by, float height, int jumps) {
  return jump(
      seconds, [by](Vec2) { return by; }, height, jumps);
}

IntervalPtr fadeTo(float seconds, uint8_t opacity) {
  return tween(seconds, [opacity](Node& n) {
    const float from = n.opacity();
    return [&n, from, opacity](float t) {
      // An eased t can pass 1, so the value is clamped before the cast. From 200 to 255 at t = 1.2
      // the result is 266, held at 255; the bare cast would wrap it to 10.
      n.setOpacity(static_cast<uint8_t>(std::clamp(std::lround(lerp(from, opacity, t)), 0L, 255L)));
    };
  });
}
IntervalPtr fadeIn(float seconds) {
  return fadeTo(seconds, 255);
}
IntervalPtr fadeOut(float seconds) {
  return fadeTo(seconds, 0);
}

IntervalPtr tintTo(float seconds, Color3 c) {
  return tween(seconds, [c](Node& n) {
    const Color3 from = n.color();
    return [&n, from, c](float t) {
      // Each channel is rounded and clamped by itself, for the same overshoot as in fadeTo.
      auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::clamp(std::lround(lerp(a, b, t)), 0L, 255L));
      };
      n.setColor({mix(from.r, c.r), mix(from.g, c.g), mix(from.b, c.b)});
    };
  });
}

IntervalPtr frames(std::vector<std::string> pictures, float secondsPerFrame, bool restoreFirst) {
  // The length must be taken before the list is moved into the closure below. An empty list gives
  // a length of 0.
  const float total = secondsPerFrame * static_cast<float>(pictures.size());
  return tween(total, [pictures = std::move(pictures), restoreFirst](Node& n) {
    // On a node that isn't a sprite the cast gives null, and the action runs its full time without
    // showing anything.
    auto* sprite = dynamic_cast<Sprite*>(&n);
    const std::string original = sprite ? sprite->pictureName() : "";
    return [sprite, pictures, original, restoreFirst, shown = -1](float t) mutable {
      if (!sprite || pictures.empty()) return;
      // With restoreFirst, the last update puts back the picture the sprite had at the start
      // instead of leaving the last frame.
      if (t >= 1 && restoreFirst) {
        sprite->setPicture(original);
        return;
      }
      const int count = static_cast<int>(pictures.size());
      // Four pictures at t = 0.5 give index 2; at t = 1 the product is 4, one past the end, so it
      // is held at 3.
      const int i = std::min(count - 1, static_cast<int>(t * count));
      // The picture is set only when the index changes; shown starts at -1 so that the first
      // update sets one.
      if (i != shown) sprite->setPicture(pictures[i]), shown = i;
    };
  });
}

IntervalPtr eased(IntervalPtr inner, std::function<float(float)> curve) {
  return std::make_unique<Eased>(std::move(inner), std::move(curve));
}
IntervalPtr backIn(IntervalPtr a) {
  return eased(std::move(a), ease::backIn);
}
IntervalPtr backOut(IntervalPtr a) {
  return eased(std::move(a), ease::backOut);
}
IntervalPtr backInOut(IntervalPtr a) {
  return eased(std::move(a), ease::backInOut);
}
// The period is captured by value because the curve runs long after this function has returned.
IntervalPtr elasticIn(IntervalPtr a, float period) {
  return eased(std::move(a), [period](float t) { return ease::elasticIn(t, period); });
}
IntervalPtr elasticOut(IntervalPtr a, float period) {
  return eased(std::move(a), [period](float t) { return ease::elasticOut(t, period); });
}
IntervalPtr elasticInOut(IntervalPtr a, float period) {
  return eased(std::move(a), [period](float t) { return ease::elasticInOut(t, period); });
}
IntervalPtr easeIn(IntervalPtr a, float rate) {
  return eased(std::move(a), [rate](float t) { return ease::in(t, rate); });
}
IntervalPtr easeOut(IntervalPtr a, float rate) {
  return eased(std::move(a), [rate](float t) { return ease::out(t, rate); });
}
IntervalPtr easeInOut(IntervalPtr a, float rate) {
  return eased(std::move(a), [rate](float t) { return ease::inOut(t, rate); });
}
IntervalPtr sineIn(IntervalPtr a) {
  return eased(std::move(a), ease::sineIn);
}
IntervalPtr sineOut(IntervalPtr a) {
  return eased(std::move(a), ease::sineOut);
}
IntervalPtr sineInOut(IntervalPtr a) {
  return eased(std::move(a), ease::sineInOut);
}
IntervalPtr bounceOut(IntervalPtr a) {
  return eased(std::move(a), ease::bounceOut);
}

ActionPtr repeat(ActionPtr a, uint64_t times) {
  return std::make_unique<Repeat>(std::move(a), times);
}
ActionPtr forever(ActionPtr a) {
  return repeat(std::move(a), Repeat::kForever);
}

// Serves lists put together at run time; the template in the header packs separate arguments into
// the same kind of vector.
ActionPtr sequence(std::vector<ActionPtr> steps) {
  return std::make_unique<Sequence>(std::move(steps));
}
ActionPtr together(std::vector<ActionPtr> members) {
  return std::make_unique<Together>(std::move(members));
}

}  // namespace eng::act
