/*
 * Checks when keyed timers fire, by recording the engine's time or a letter in the callback and
 * stepping the clock around the due moment. The last test checks which frame intervals the engine
 * accepts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "tests/harness/harness.h"

namespace {

using namespace eng;
using testkit::Harness;

TEST(Scheduler, SchedulingAKeyAgainRestartsItsWait) {
  Harness h;
  auto scene = Scene::create();
  engine().runScene(scene);
  double firedAt = -1;
  // Each call schedules under the same key. The second, at 0.5 s, replaces the first, so the timer
  // fires once at 1.5 s and not at 1.0 s.
  auto hold = [&] { scene->schedule("enable", 1.0f, [&] { firedAt = engine().time(); }); };
  hold();
  h.wait(0.5f);
  hold();
  h.wait(0.9f);
  EXPECT_LT(firedAt, 0);
  h.wait(0.1f);
  EXPECT_NEAR(firedAt, 1.5, 1e-6);
}

TEST(Scheduler, CancelledCallsNeverRunAndOthersKeepTheirTime) {
  Harness h;
  auto scene = Scene::create();
  engine().runScene(scene);
  std::string fired;
  scene->schedule("a", 0.2f, [&] { fired += "a"; });
  scene->schedule("b", 0.2f, [&] { fired += "b"; });
  scene->unschedule("a");
  h.wait(0.2f);
  EXPECT_EQ(fired, "b");
}

TEST(Scheduler, ACallOnASceneNotYetRunningCountsFromWhenItRuns) {
  Harness h;
  auto first = Scene::create();
  engine().runScene(first);
  auto next = Scene::create();
  double firedAt = -1;
  next->schedule("go", 1.0f, [&] { firedAt = engine().time(); });
  // These 2 s don't count for the waiting scene: it starts running at 2 s, so its 1 s timer fires
  // at 3 s.
  h.wait(2);
  engine().runScene(next);
  h.wait(1);
  EXPECT_NEAR(firedAt, 3.0, 1e-6);
}

TEST(FrameInterval, OnlyAnIntervalAboveZeroAndUpToASecondIsTaken) {
  Harness h;
  engine().setFrameInterval(1.0f / 30.0f);
  EXPECT_FLOAT_EQ(engine().frameInterval(), 1.0f / 30.0f);
  // The player's loop paces by it: none of these may reach it.
  for (float bad : {0.0f, -1.0f, 2.0f, std::nanf(""), INFINITY}) {
    // A refused value leaves the earlier 1/30 in place. NaN compares false with everything, so a
    // check that only looks for too small or too large would let it through.
    engine().setFrameInterval(bad);
    EXPECT_FLOAT_EQ(engine().frameInterval(), 1.0f / 30.0f) << bad;
  }
}

}  // namespace
