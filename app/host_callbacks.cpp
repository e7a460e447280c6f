// The host's three callbacks. The host may call them from any thread, so each only notes its
// result in a fixed record and asks the engine thread, once, to apply what was noted at the
// start of its next step: a host calling in a loop costs no memory and one flush a step.
#include <array>
#include <atomic>
#include <utility>

#include "app/game_state.h"
#include "app/host.h"
#include "engine/engine.h"

namespace {

struct Callback {
  const char* resultLine;  // logged with 1 or 0, once a step for each result seen
  void (*onTrue)();
  bool flushes;
};

// The flushing ones first: a loaded advert's record, never flushed for its own sake, stays off
// the disk as it did when each callback was applied by itself.
const std::array<Callback, 3> kCallbacks{{
    {"VideoCompletedRESULT == %d",
     [] {
       eng::logf(eng::LogLevel::Debug, "bridge", "VideoCompleted");
       eng::engine().store().setBool(keys::kVideoCompleted, true);
     },
     true},
    {"RESULT == %d", [] { eng::engine().store().setBool(keys::kVideoClosed, true); }, true},
    // Only a record for the host: nothing is rescaled.
    {"RESULT == %d", [] { eng::engine().store().setBool(keys::kAdLoaded, true); }, false},
}};

enum Which { kCompleted, kClosed, kScaled };

// Which results each callback reported since the engine thread last looked. A true and a false
// in one step both log; the true one's effect stays.
struct Seen {
  std::atomic<bool> yes{false}, no{false};
};
std::array<Seen, kCallbacks.size()> seen;

// Logs what callback i reported; whether a true result took effect.
bool applyOne(size_t i) {
  const Callback& c = kCallbacks[i];
  if (seen[i].no.exchange(false)) eng::logf(eng::LogLevel::Debug, "bridge", c.resultLine, 0);
  if (!seen[i].yes.exchange(false)) return false;
  eng::logf(eng::LogLevel::Debug, "bridge", c.resultLine, 1);
  c.onTrue();
  return true;
}

void applySeen() {
  bool flush = false;
  for (size_t i = 0; i < kCallbacks.size(); ++i) {
    if (!kCallbacks[i].flushes && std::exchange(flush, false)) eng::engine().store().flush();
    flush = (applyOne(i) && kCallbacks[i].flushes) || flush;
  }
  if (flush) eng::engine().store().flush();
}

void note(Which which, bool result) {
  (result ? seen[which].yes : seen[which].no).store(true);
  eng::engine().post("host callbacks", applySeen);
}

}  // namespace

void callSetRewardedVideoCompleted(bool result) {
  note(kCompleted, result);
}

void callSetRewardedVideoClosed(bool result) {
  note(kClosed, result);
}

void callScaleMyView(bool result) {
  note(kScaled, result);
}
