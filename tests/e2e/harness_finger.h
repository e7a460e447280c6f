// The players' finger in the tests: the harness's clock and touches, at the window's pixels.
#pragma once

#include "autoplay/playthrough/finger.h"
#include "engine/engine.h"
#include "tests/harness/harness.h"

class HarnessFinger final : public play::Finger {
 public:
  explicit HarnessFinger(testkit::Harness& h) : h_(h) {}
  void touch(eng::TouchPhase phase, eng::Vec2 world) override {
    h_.touchView(phase, eng::engine().view().glToView(world));
  }
  void frame() override { h_.frames(1); }

 private:
  testkit::Harness& h_;
};
