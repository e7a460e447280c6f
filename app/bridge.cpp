#include "app/bridge.h"

#include "app/game_state.h"
#include "app/host.h"
#include "app/share_picture.h"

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
  // The picture is complete on disk before the host is asked; if it could not be written the
  // host is still asked, and shares what it can.
  saveSharePicture();
  callHost("openShare");
}
