/*
 * Plays short scripts against a probe layer in a headless session and checks the touches it
 * recorded, the exit status and the error text. play() parses the text under the name t.script and
 * runs it, which is why messages begin with that name and a line number. Each session is handed a
 * launcher, and the script must launch before it can touch anything. Caught signals are state of
 * the whole process, so the tests that raise one install the handlers first and clear up
 * afterwards, or the next run would be affected.
 */
#include "player/runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <sstream>

#include "player/script.h"
#include "tests/harness/harness.h"
#include "tests/player/probe_scene.h"

namespace {

using eng::TouchPhase;

struct Outcome {
  int status;
  std::string errors;
};

Outcome play(player::Session& session, const std::string& text) {
  auto parsed = player::parseScript(text, "t.script");
  // The message is fetched only when the check fails, which is when parsed does hold an error. The
  // test cannot go on from there: the std::get below then throws.
  EXPECT_TRUE(std::holds_alternative<player::Script>(parsed))
      << std::get<player::ScriptError>(parsed).message;
  std::ostringstream err;
  const int status = player::runScript(session, std::get<player::Script>(parsed), err);
  return {status, err.str()};
}

struct Orientation {
  const char* window;
  // Pixels count down from the top while layer y counts up. In the portrait window x is 100 × 600
  // / 768 = 78.125 and y is 800 - 262.4 × 800 / 1024 = 595.
  eng::Vec2 pixels;  // where layer point (100, 200) lands in that window
};

TEST(ScriptTouches, TapInASqueezedLayerArrivesAtTheLayerPointInBothOrientations) {
  // Portrait 600 × 800: y squeezed about 512, so layer y 200 is world 262.4, pixel 595.
  // Landscape 1280 × 720: x squeezed about 512, so layer x 100 is world 182.4, pixel 228;
  // y 200 is pixel 720 - 200 × 720 / 768 = 532.5.
  for (const Orientation& o :
       {Orientation{"600 800", {78.125f, 595.0f}}, Orientation{"1280 720", {228.0f, 532.5f}}}) {
    player::Session session(player::Display::Headless, probe::answeringHost(), probe::launchProbe);
    // The window line must precede launch, because the probe picks its design size and squeeze
    // from the window's shape as it launches.
    const Outcome run =
        play(session, std::string("window ") + o.window + "\nlaunch\ntap 100 200\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto pixels = session.layerToWindow({100, 200});
    EXPECT_NEAR(pixels.x, o.pixels.x, 1e-3) << o.window;
    EXPECT_NEAR(pixels.y, o.pixels.y, 1e-3) << o.window;

    const auto& seen = probe::layer().seen;
    ASSERT_EQ(seen.size(), 2u) << o.window;
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
    for (const auto& s : seen) {
      EXPECT_NEAR(s.at.x, 100, 1e-3) << o.window;
      EXPECT_NEAR(s.at.y, 200, 1e-3) << o.window;
    }
    EXPECT_NEAR(seen[1].time - seen[0].time, 1.0 / 60, 1e-6) << "ended one frame later";
  }
}

TEST(ScriptTouches, DragMovesInStepsOfAtMostTenUnitsOneFrameApart) {
  player::Session session(player::Display::Headless, probe::answeringHost(), probe::launchProbe);
  ASSERT_EQ(play(session, "launch\ndrag 0 100 25 100\n").status, 0);
  const auto& seen = probe::layer().seen;
  // 25 units in steps of at most 10 need three moves, so 1 + 3 + 1 touches.
  ASSERT_EQ(seen.size(), 5u);  // began, three moves, ended
  EXPECT_EQ(seen.front().phase, TouchPhase::Began);
  EXPECT_EQ(seen.back().phase, TouchPhase::Ended);
  EXPECT_NEAR(seen.back().at.x, 25, 1e-3);
  // Covers the gaps on both ends too: the first move comes a frame after the touch began, and the
  // end a frame after the last move.
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_LE(seen[i].at.x - seen[i - 1].at.x, 10.0f + 1e-3f);
    EXPECT_NEAR(seen[i].time - seen[i - 1].time, 1.0 / 60, 1e-6);
  }
}

TEST(ScriptTouches, TimedDragAndPathSpreadTheirMoves) {
  player::Session session(player::Display::Headless, probe::answeringHost(), probe::launchProbe);
  ASSERT_EQ(play(session, "launch\ndrag 0 0 600 0 0.5\npath 0 0 10 0 10 10\n").status, 0);
  const auto& seen = probe::layer().seen;
  // The timed drag: began, 30 moves over half a second, ended; then the path's two legs.
  ASSERT_EQ(seen.size(), 32u + 4u);
  // Half a second is 30 frames, so each move covers 600 / 30 = 20 units: a given time sets the
  // step and the limit of 10 does not apply. The end comes one frame later, 31 frames after the
  // start.
  EXPECT_NEAR(seen[31].time - seen[0].time, 31.0 / 60, 1e-6);
  // The path's touches are 32 to 35: began, one move for each leg of 10 units, ended.
  EXPECT_NEAR(seen[33].at.x, 10, 1e-3);
  EXPECT_NEAR(seen[34].at.y, 10, 1e-3);
  EXPECT_EQ(seen[35].phase, TouchPhase::Ended);
}

TEST(ScriptRun, AFailedExpectationStopsWithStatusOneAndTheLine) {
  player::Session session(player::Display::Headless, probe::answeringHost(), probe::launchProbe);
  const Outcome run =
      play(session, "launch\nexpect-scene ProbeView\nexpect-scene MainScreen\ntap 1 1\n");
  EXPECT_EQ(run.status, player::kRunExpectationFailed);
  EXPECT_EQ(run.errors, "t.script:3: expected scene MainScreen, running ProbeView\n");
  EXPECT_TRUE(probe::layer().seen.empty()) << "nothing after the failed line runs";
}

TEST(ScriptRun, AMissingAssetsFolderStopsAtLaunch) {
  player::Session session(player::Display::Headless, probe::answeringHost(), probe::launchProbe);
  const Outcome run = play(session, "assets /nonexistent/art\nlaunch\n");
  EXPECT_EQ(run.status, player::kRunBadInput);
  EXPECT_EQ(run.errors, "t.script:2: assets: no folder /nonexistent/art\n");
}

TEST(ScriptRun, TheGameEndingItselfEndsTheRunWithStatusZero) {
  // The quitting listener is added after launchProbe(), since probe::layer() is reached through
  // the running scene.
  player::Session session(player::Display::Headless, probe::answeringHost(), [] {
    probe::launchProbe();
    auto quit = std::make_shared<eng::TouchListener>();
    quit->began = [](const eng::Touch&) {
      eng::engine().end();
      return false;
    };
    probe::layer().addTouchListener(quit);
  });
  // The last line would fail if it ran, as the scene is not MainScreen, so status zero also proves
  // that it was skipped.
  const Outcome run = play(session, "launch\ntap 1 1\nexpect-scene MainScreen\n");
  EXPECT_EQ(run.status, player::kRunOk);
  EXPECT_EQ(run.errors, "t.script:2: the game ended here; the rest of the script is skipped\n");
}

// The signal is raised from inside the game 1 s in, so it lands in the middle of the wait or
// the drag; the store's unflushed key must reach the disk all the same.
TEST(ScriptRun, AStopSignalEndsTheRunAtTheNextFrameAndFlushesTheStore) {
  for (int signal : {SIGTERM, SIGINT}) {
    // Both commands far outlast the signal: the drag alone is 1000000 / 10 = 100000 moves, about
    // 1667 s of frames.
    for (const char* command : {"wait 3600", "drag 0 0 1000000 0"}) {
      player::catchStopSignals();
      player::Session session(player::Display::Headless, probe::answeringHost(), [signal] {
        probe::launchProbe();
        eng::engine().store().setBool("isAdLoaded", true);
        probe::layer().schedule("stop", 1.0f, [signal] { std::raise(signal); });
      });
      const Outcome run = play(session, std::string("launch\n") + command + "\ntap 1 1\n");
      EXPECT_EQ(run.errors, "t.script:2: stopped by a signal; the rest of the script is skipped\n");
      // The signal comes at 1 s, so less than 1.1 s shows that the command was cut short and not
      // played to its end.
      EXPECT_LT(session.sinceLaunch(), 1.1) << command;
      // The usual shell form for death by signal: SIGTERM, 15, gives 143 and SIGINT, 2, gives 130.
      EXPECT_EQ(player::statusAfterRun(run.status), 128 + signal) << command;
      // A second store opened on the same path sees only what is on disk, so it proves the flush
      // and not just the value in memory.
      EXPECT_TRUE(eng::SettingsStore(eng::engine().store().path()).boolValue("isAdLoaded"));
      const auto& seen = probe::layer().seen;
      // The wait case records no touches, because the tap after it is skipped; the drag case must
      // not leave a finger down.
      if (!seen.empty()) {
        EXPECT_EQ(seen.back().phase, TouchPhase::Ended) << "the finger lifts";
      }
      // Both steps are needed before the next round: the remembered signal is dropped and the
      // system's own handling put back.
      player::forgetStopSignal();
      std::signal(signal, SIG_DFL);
    }
  }
}

// The monkey's parent never opens a store: a signal must not make it write one in its folder.
TEST(ScriptRun, AStopSignalWritesNoStoreTheRunNeverOpened) {
  testkit::Harness h;
  player::catchStopSignals();
  // Raised with no session at all, so the status can come only from the remembered signal, even
  // though the run is passed in as fine.
  std::raise(SIGTERM);
  EXPECT_EQ(player::statusAfterRun(player::kRunOk), 128 + SIGTERM);
  EXPECT_FALSE(std::filesystem::exists(h.storeFolder() + "/settings.json"));
  player::forgetStopSignal();
  std::signal(SIGTERM, SIG_DFL);
}

TEST(ScriptRun, WaitAdvancesWholeFrames) {
  player::Session session(player::Display::Headless, probe::answeringHost(), probe::launchProbe);
  ASSERT_EQ(play(session, "launch\nwait 1.5\n").status, 0);
  // 1.5 s is exactly 90 frames of 1/60 s, so whole frames add up to the time asked for.
  EXPECT_NEAR(session.sinceLaunch(), 1.5, 1e-6);
}

}  // namespace
