/*
 * Checks both directions of the bridge between game and host. Outgoing BridgeClass calls end in a
 * RecordingHost, which adds each one to the fixture's list. Incoming callbacks are called here as
 * a host would call them and wait for the next engine step, run by h.frames(1), before the log and
 * the settings store change. The store is read live and again from its path, which tells a flushed
 * value from one held only in memory.
 */
#include "app/bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/game_state.h"
#include "app/host.h"
#include "tests/harness/harness.h"
#include "tests/harness/recording_host.h"

namespace {

class Bridge : public ::testing::Test {
 protected:
  void SetUp() override { setCurrentHost(std::make_unique<testkit::RecordingHost>(&calls)); }
  // The recording host keeps a pointer to calls, so it is removed here, before the fixture's
  // members are destroyed.
  void TearDown() override { setCurrentHost(nullptr); }
  eng::SettingsStore& store() { return eng::engine().store(); }
  // What a later run would read.
  eng::SettingsStore onDisk() { return eng::SettingsStore(store().path()); }

  testkit::Harness h;
  std::vector<std::string> calls;
};

TEST_F(Bridge, EachCallReachesItsHostMethod) {
  struct Case {
    void (*call)();
    const char* method;
  };
  // The recorded text is the Java method name followed by its JNI signature, and that name can
  // differ from the C++ one: openRateUs arrives as RateUs()V.
  for (const Case& c :
       {Case{BridgeClass::openURL, "openURL()V"}, Case{BridgeClass::openRateUs, "RateUs()V"},
        Case{BridgeClass::RequestFullScreenAd, "requestNewInterstitial()V"},
        Case{BridgeClass::ShowFullScreenAd, "ShowFullScreenAd()V"},
        Case{BridgeClass::ShowRewardedVideo, "ShowRewardedVideo()V"}}) {
    // With the list emptied for each case, comparing all of it also catches a second or stray
    // call.
    calls.clear();
    c.call();
    EXPECT_EQ(calls, std::vector<std::string>{c.method});
  }
}

TEST_F(Bridge, WithoutAHostEveryCallDoesNothing) {
  setCurrentHost(nullptr);
  BridgeClass::ShowFullScreenAd();
  BridgeClass::ShowRewardedVideo();
  EXPECT_TRUE(calls.empty());
}

TEST_F(Bridge, ARewardedVideoClearsBothKeysUntilTheHostCallsBack) {
  // Both keys start as true on disk and the reads below default to true, so a false can only come
  // from ShowRewardedVideo writing and flushing it.
  store().setBool(keys::kVideoClosed, true);
  store().setBool(keys::kVideoCompleted, true);
  store().flush();
  BridgeClass::ShowRewardedVideo();
  EXPECT_FALSE(onDisk().boolValue(keys::kVideoClosed, true));
  EXPECT_FALSE(onDisk().boolValue(keys::kVideoCompleted, true));

  callSetRewardedVideoCompleted(true);
  callSetRewardedVideoClosed(true);
  EXPECT_FALSE(store().boolValue(keys::kVideoCompleted)) << "applied on the next step only";
  h.frames(1);
  EXPECT_TRUE(onDisk().boolValue(keys::kVideoCompleted));
  EXPECT_TRUE(onDisk().boolValue(keys::kVideoClosed));
  EXPECT_TRUE(h.log().contains("VideoCompletedRESULT == 1"));
  EXPECT_TRUE(h.log().contains("VideoCompleted"));
  EXPECT_TRUE(h.log().contains("RESULT == 1"));
}

TEST_F(Bridge, AFalseResultOnlyLogs) {
  callSetRewardedVideoCompleted(false);
  callSetRewardedVideoClosed(false);
  callScaleMyView(false);
  h.frames(1);
  EXPECT_TRUE(h.log().contains("VideoCompletedRESULT == 0"));
  // This can hold beside the entry VideoCompletedRESULT == 0 because contains matches a whole
  // entry, not part of one.
  EXPECT_FALSE(h.log().contains("VideoCompleted"));
  EXPECT_TRUE(h.log().contains("RESULT == 0"));
  // A false result must not even store a false, so the store stays without a single key.
  EXPECT_TRUE(store().values().empty());
}

TEST_F(Bridge, ALoadedAdIsRecordedWithoutAFlush) {
  callScaleMyView(true);
  h.frames(1);
  EXPECT_TRUE(store().boolValue(keys::kAdLoaded));
  EXPECT_FALSE(onDisk().boolValue(keys::kAdLoaded));
}

TEST_F(Bridge, CallbacksFromAnotherThreadLandOnTheEngineThread) {
  std::thread host([] {
    callSetRewardedVideoCompleted(true);
    callSetRewardedVideoClosed(true);
  });
  host.join();
  // The join guarantees that both calls have returned, so an empty store shows that they only
  // queued their results.
  EXPECT_TRUE(store().values().empty());
  h.frames(1);
  EXPECT_TRUE(store().boolValue(keys::kVideoCompleted));
  EXPECT_TRUE(store().boolValue(keys::kVideoClosed));
}

size_t linesSaying(testkit::Harness& h, const std::string& text) {
  size_t n = 0;
  for (const auto& e : h.log().entries()) n += e.text == text;
  return n;
}

// A host that calls back in a loop from its own thread is applied once in the next step: the
// queue holds one entry whatever the number of calls, and each result logs once.
TEST_F(Bridge, AFloodOfCallbacksIsAppliedOnceInTheNextStep) {
  std::thread host([] {
    // Even i sends true and odd i false, so the last call, i = 29999, sends false. The stored
    // value must still be true: a true outweighs a false in the same step, whatever their order.
    for (int i = 0; i < 30000; ++i) {
      callSetRewardedVideoCompleted(true);
      callSetRewardedVideoClosed(i % 2 == 0);
    }
  });
  host.join();
  h.frames(1);
  EXPECT_EQ(linesSaying(h, "VideoCompletedRESULT == 1"), 1u);
  EXPECT_EQ(linesSaying(h, "RESULT == 1"), 1u);
  EXPECT_EQ(linesSaying(h, "RESULT == 0"), 1u);
  EXPECT_TRUE(onDisk().boolValue(keys::kVideoCompleted));
  EXPECT_TRUE(onDisk().boolValue(keys::kVideoClosed)) << "a true and a false in one step: true";
  h.log().clear();
  h.frames(1);
  EXPECT_TRUE(h.log().entries().empty()) << "nothing is applied twice";
}

}  // namespace
