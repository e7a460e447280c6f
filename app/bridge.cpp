#include "app/bridge.h"

#include "app/game_state.h"
#include "app/host.h"
#include "app/share_picture.h"
#include "engine/log.h"

namespace {
void callHost(const char* method) {
  if (Host* host = currentHost()) host->callStatic(method, "()V");
}
}  // namespace

void BridgeClass::openURL() {
  callHost("openURL");
}
void BridgeClass::openRateUs() {
  callHost("RateUs");
}
void BridgeClass::RequestFullScreenAd() {
  callHost("requestNewInterstitial");
}
void BridgeClass::ShowFullScreenAd() {
  callHost("ShowFullScreenAd");
}

void BridgeClass::ShowRewardedVideo() {
  storeAndFlush(keys::kVideoClosed, false);
  storeAndFlush(keys::kVideoCompleted, false);
  callHost("ShowRewardedVideo");
}

void BridgeClass::openShareDialog() {
  // The picture is complete on disk before the host is asked. One that could not be written
  // (a full disk) is not offered: the host would share an empty or stale file.
  if (saveSharePicture().empty()) {
    eng::logf(eng::LogLevel::Error, "bridge", "the share picture could not be saved; not shared");
    return;
  }
  callHost("openShare");
}
