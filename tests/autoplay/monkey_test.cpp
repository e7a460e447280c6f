#include "autoplay/monkey/monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/engine.h"
#include "player/runner.h"
#include "tests/player/probe_scene.h"

namespace {

// What the probe game does wrong, if anything, once touched or sent back.
enum class Fault { None, InputOffOnTouch, BareSceneOnTouch, GarbledStoreOnTouch, CrashOnBack };

Fault fault = Fault::None;

void misbehave() {
  auto& e = eng::engine();
  switch (fault) {
    case Fault::InputOffOnTouch:
      e.setDispatchEnabled(false);  // and nothing ever switches it on again
      break;
    case Fault::BareSceneOnTouch:
      e.runScene(eng::Scene::create());
      break;
    case Fault::GarbledStoreOnTouch:
      std::ofstream(e.store().path()) << "{\"Music\": ";
      break;
    default:
      break;
  }
}

// The probe screen, with a touch listener and a back key that misbehave as asked.
void launchFaultyProbe() {
  probe::launchProbe();
  auto touch = std::make_shared<eng::TouchListener>();
  touch->began = [](const eng::Touch&) {
    misbehave();
    return true;
  };
  auto back = std::make_shared<eng::KeyListener>();
  back->released = [](int) {
    if (fault == Fault::CrashOnBack) std::abort();
  };
  probe::layer().addTouchListener(touch);
  probe::layer().addKeyListener(back);
}

struct MonkeyRun {
  int status;
  std::string out;
};

MonkeyRun monkey(long events, uint32_t seed) {
  player::MonkeyConfig config{events, seed, {}, [] {
                                return std::make_unique<player::Session>(player::Display::Headless,
                                                                         probe::answeringHost(),
                                                                         launchFaultyProbe);
                              }};
  std::ostringstream out;
  const int status = player::runMonkey(config, out);
  return {status, out.str()};
}

// The first number the pattern's group matches in the output; -1 for none.
long numberIn(const std::string& out, const char* pattern) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex(pattern))) return -1;
  return std::stol(m[1]);
}

TEST(Monkey, AGameThatHoldsUpPassesEveryEventAndSaysSo) {
  fault = Fault::None;
  const MonkeyRun run = monkey(2000, 7);
  EXPECT_EQ(run.status, player::kRunOk) << run.out;
  EXPECT_NE(run.out.find("seed 7: 2000 events, 0 failures"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ProbeView"), std::string::npos) << run.out;
}

struct FaultCase {
  Fault fault;
  const char* report;  // what the failure line names
  long longestPrefix;  // the shrunk prefix has at most this many events; 0: fewer than the run's
};

TEST(Monkey, EachKindOfFaultIsCaughtAndShrunkToAShortPrefixWithItsSeed) {
  // Input off needs one touch and then more than 10 s of events, which each take some time.
  for (const FaultCase& c : {FaultCase{Fault::InputOffOnTouch, "input: off for", 0},
                             FaultCase{Fault::BareSceneOnTouch, "scene: the running scene", 1},
                             FaultCase{Fault::GarbledStoreOnTouch, "store: ", 1},
                             FaultCase{Fault::CrashOnBack, "crash: killed by signal 6", 1}}) {
    fault = c.fault;
    const MonkeyRun run = monkey(3000, 11);
    EXPECT_EQ(run.status, player::kRunExpectationFailed) << run.out;
    EXPECT_NE(run.out.find("seed 11: event "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.report), std::string::npos) << run.out;
    const long failedAt = numberIn(run.out, "event (\\d+) of");
    const long shortest = numberIn(run.out, "shortest failing prefix found has (\\d+) events");
    EXPECT_GE(shortest, 1) << run.out;
    EXPECT_LE(shortest, c.longestPrefix > 0 ? c.longestPrefix : failedAt - 1) << run.out;
  }
  fault = Fault::None;
}

}  // namespace
