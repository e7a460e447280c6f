/*
 * Turns parsed commands into calls on the session. runScript hands them one by one to
 * CommandPlayer::perform, whose switch either stores a setting in the session's config, which
 * launch reads later, or acts at once. Gestures in layer space go through phase, so a frame runs
 * after each of their touches. A status other than kRunOk ends the run and is passed on; a stop
 * signal, a closed window or an ended game ends it too, but counts as success.
 */
#include "player/runner.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/host.h"
#include "player/state_dump.h"

namespace player {

namespace {

using eng::TouchPhase;
using eng::Vec2;

// Reads the numbers at i and i + 1 without a bounds check, so the command must hold enough of
// them, as checkArgs ensures for parsed scripts.
Vec2 point(const Command& c, size_t i) {
  return {float(c.numbers[i]), float(c.numbers[i + 1])};
}

}  // namespace

CommandPlayer::CommandPlayer(Session& session, std::string file, std::ostream& err)
    : s_(session), file_(std::move(file)), err_(err) {}

std::string CommandPlayer::where(const Command& c) const {
  return file_ + ":" + std::to_string(c.line) + ": ";
}

int CommandPlayer::fail(const Command& c, const std::string& message, int status) {
  err_ << where(c) << message << '\n';
  return status;
}

// A phase, then the frame that separates it from the next one.
void CommandPlayer::phase(TouchPhase p, Vec2 at) {
  s_.touchInLayer(p, at);
  s_.frame();
}

// Began at the first point, moved frame by frame along each leg, ended at the last point.
// A stop signal ends the stroke where it is, as a lifted finger would.
void CommandPlayer::stroke(const std::vector<Vec2>& points, std::optional<double> seconds) {
  Vec2 at = points.front();
  phase(TouchPhase::Began, at);
  const std::vector<double> moves = legMoves(points, seconds);
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1], to = points[i];
    // The script's limits keep every count far inside an int.
    const int steps = eng::clampToInt(moves[i - 1], 1, int(kMaxStrokeMoves));
    // Counting starts at 1 because the leg's start has already been sent. A leg from x 0 to 25 in
    // 3 steps sends about 8.3, 16.7 and 25. Assigning to at inside the call keeps the last
    // position sent for the end of the stroke.
    for (int k = 1; k <= steps && !s_.quitRequested(); ++k)
      phase(TouchPhase::Moved, at = from + (to - from) * (float(k) / float(steps)));
  }
  // Sent after a stop as well, so the touch does not stay down.
  phase(TouchPhase::Ended, at);
}

int CommandPlayer::perform(const Command& c) {
  auto& config = s_.config;
  switch (c.op) {
    case Op::Window:
      config.window = {float(c.numbers[0]), float(c.numbers[1])};
      return kRunOk;
    case Op::Seed:
      config.seed = static_cast<uint32_t>(c.numbers[0]);
      return kRunOk;
    case Op::Assets:
      config.assets = c.text;
      return kRunOk;
    case Op::Pack:
      config.pack = c.text;
      return kRunOk;
    case Op::Store:
      config.store = c.text;
      return kRunOk;
    case Op::Launch:
      if (auto bad = s_.launch()) return fail(c, *bad);
      return kRunOk;
    case Op::Wait:
      s_.wait(c.numbers[0]);
      return kRunOk;
    case Op::Tap:
      phase(TouchPhase::Began, point(c, 0));
      phase(TouchPhase::Ended, point(c, 0));
      return kRunOk;
    case Op::Down:
      phase(TouchPhase::Began, point(c, 0));
      return kRunOk;
    case Op::Move:
      phase(TouchPhase::Moved, point(c, 0));
      return kRunOk;
    case Op::Up:
      phase(TouchPhase::Ended, point(c, 0));
      return kRunOk;
    case Op::Cancel:
      phase(TouchPhase::Cancelled, point(c, 0));
      return kRunOk;
    case Op::Drag:
      // Without a fifth number the distance sets the pace: 0 0 30 40 is 50 units long and gets 5
      // moves. With 0.5 seconds it gets 30.
      stroke({point(c, 0), point(c, 2)},
             c.numbers.size() == 5 ? std::optional(c.numbers[4]) : std::nullopt);
      return kRunOk;
    case Op::Path: {
      std::vector<Vec2> points;
      for (size_t i = 0; i + 1 < c.numbers.size(); i += 2) points.push_back(point(c, i));
      stroke(points, std::nullopt);
      return kRunOk;
    }
    case Op::TapWindow:
      // These are window pixels, so they must bypass phase, which converts from layer space; each
      // touch therefore needs its own frame call here.
      s_.touch(TouchPhase::Began, point(c, 0));
      s_.frame();
      s_.touch(TouchPhase::Ended, point(c, 0));
      s_.frame();
      return kRunOk;
    case Op::Back:
      s_.back();
      return kRunOk;
    case Op::Background:
      if (auto* app = eng::engine().application()) app->enteredBackground();
      return kRunOk;
    case Op::Foreground:
      if (auto* app = eng::engine().application()) app->enteringForeground();
      return kRunOk;
    case Op::HostCompleted:
      callSetRewardedVideoCompleted(c.numbers[0] != 0);
      return kRunOk;
    case Op::HostClosed:
      callSetRewardedVideoClosed(c.numbers[0] != 0);
      return kRunOk;
    case Op::HostAdLoaded:
      callScaleMyView(c.numbers[0] != 0);
      return kRunOk;
    case Op::Screenshot:
      if (auto bad = s_.screenshot(c.text)) return fail(c, *bad);
      return kRunOk;
    case Op::Dump:
      if (auto bad = writeDump(s_, c.text)) return fail(c, *bad);
      return kRunOk;
    case Op::ExpectScene:
      // A mismatch returns 1 instead of 2, so a caller can tell it from bad input.
      if (const std::string running = s_.sceneName(); running != c.text)
        return fail(c, "expected scene " + c.text + ", running " + running, kRunExpectationFailed);
      return kRunOk;
  }
  return kRunOk;
}

int runScript(Session& session, const Script& script, std::ostream& err) {
  CommandPlayer player(session, script.file, err);
  for (const Command& c : script.commands) {
    if (const int status = player.perform(c); status != kRunOk) return status;
    // Tested before quitRequested, which is also true after a stop signal; in the other order the
    // message would blame a closed window.
    if (stopSignal()) {
      err << player.where(c) << "stopped by a signal; the rest of the script is skipped\n";
      return kRunOk;
    }
    if (session.quitRequested()) {
      err << player.where(c) << "the window was closed; the rest of the script is skipped\n";
      return kRunOk;
    }
    if (eng::engine().ended()) {
      err << player.where(c) << "the game ended here; the rest of the script is skipped\n";
      return kRunOk;
    }
  }
  return kRunOk;
}

}  // namespace player
