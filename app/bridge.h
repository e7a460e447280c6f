// The game's only way to reach the host activity: adverts, the rewarded video, sharing,
// rating and the more-games link. Each call reaches one static method of the host; a host
// without that method (or no host at all) makes the call do nothing.
#pragma once

class BridgeClass {
 public:
  BridgeClass() = delete;

  static void openURL();
  static void openRateUs();
  // Saves the running scene as "imageNameToSave.png" in the writable folder, then asks the
  // host to share it.
  static void openShareDialog();
  static void RequestFullScreenAd();
  static void ShowFullScreenAd();
  // Clears "isVideoClosed" and "isVideoCompleted", then asks the host for a video.
  static void ShowRewardedVideo();
};
