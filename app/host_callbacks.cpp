// The host's three callbacks. The host may call them from any thread, so each only posts its
// work; the store and the log are written on the engine thread, at the start of the next step.
#include "app/game_state.h"
#include "app/host.h"
#include "engine/engine.h"

namespace {
void post(std::function<void()> work) {
  eng::engine().post(std::move(work));
}
void logResult(const char* format, bool result) {
  eng::logf(eng::LogLevel::Debug, "bridge", format, result ? 1 : 0);
}
}  // namespace

void callSetRewardedVideoCompleted(bool result) {
  post([result] {
    logResult("VideoCompletedRESULT == %d", result);
    if (!result) return;
    eng::logf(eng::LogLevel::Debug, "bridge", "VideoCompleted");
    storeAndFlush(keys::kVideoCompleted, true);
  });
}

void callSetRewardedVideoClosed(bool result) {
  post([result] {
    logResult("RESULT == %d", result);
    if (result) storeAndFlush(keys::kVideoClosed, true);
  });
}

void callScaleMyView(bool result) {
  post([result] {
    logResult("RESULT == %d", result);
    // Only a record for the host: nothing is rescaled, and this one is not flushed.
    if (result) eng::engine().store().setBool(keys::kAdLoaded, true);
  });
}
