/*
 * Checks the host that answers the game's platform calls on the desktop. A call may put up an
 * overlay; passing time then ends it, and a video reports back through two callbacks. The first
 * test drives a bare host with its own clock, the next three go through a headless session with a
 * probe scene, and the last builds just the overlay to see how a bad caption font is reported.
 */
#include "desktop/desktop_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/bridge.h"
#include "desktop/host_overlay.h"
#include "desktop/session.h"
#include "engine/engine.h"
#include "engine/sources/folder_source.h"
#include "tests/player/probe_scene.h"

namespace {

TEST(DesktopHost, TheRewardedVideoCallsBackFromTheFrameLoopAfterFiveSeconds) {
  // Each callback notes its thread, so the test can tell the frame loop's from the one that asked.
  std::vector<std::pair<std::string, std::thread::id>> heard;
  std::ostringstream out;
  desktop::DesktopHost host(
      out,
      {[&](bool ok) { heard.emplace_back(ok ? "completed" : "no", std::this_thread::get_id()); },
       [&](bool ok) { heard.emplace_back(ok ? "closed" : "no", std::this_thread::get_id()); }});
  eng::Engine::reset();
  ASSERT_TRUE(host.callStatic("ShowRewardedVideo", "()V"));
  ASSERT_TRUE(host.overlay());
  EXPECT_EQ(host.overlay()->kind, desktop::DesktopHost::OverlayKind::Video);

  // The frame loop runs on a thread of its own here; the callbacks must come from it.
  std::thread::id loop;
  std::thread engineThread([&] {
    loop = std::this_thread::get_id();
    // update takes the time reached, not a step: the loop stops short of 4.99 s and the call at
    // 5.0 s ends the video.
    for (double t = 1.0 / 60; t < 4.99; t += 1.0 / 60) host.update(t);
    EXPECT_TRUE(heard.empty()) << "nothing before five seconds";
    host.update(5.0);
  });
  // heard and loop are written on the other thread, so they may be read here only after the join.
  engineThread.join();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].first, "completed");
  EXPECT_EQ(heard[1].first, "closed");
  EXPECT_EQ(heard[0].second, loop);
  EXPECT_EQ(heard[1].second, loop);
  EXPECT_FALSE(host.overlay());
}

TEST(DesktopHost, AVideoInTheGameSetsTheStoredKeysOnlyWhenItEnds) {
  std::ostringstream out;
  desktop::Session session(desktop::Display::Headless, out, probe::launchProbe);
  ASSERT_FALSE(session.launch());
  BridgeClass::ShowRewardedVideo();
  auto& store = eng::engine().store();
  session.wait(4.9);
  // The default is true, so false here means a stored false, not an absent key.
  EXPECT_FALSE(store.boolValue("isVideoCompleted", true));
  EXPECT_FALSE(store.boolValue("isVideoClosed", true));
  session.wait(0.2);
  EXPECT_TRUE(store.boolValue("isVideoCompleted"));
  EXPECT_TRUE(store.boolValue("isVideoClosed"));
  EXPECT_TRUE(eng::engine().log().contains("VideoCompletedRESULT == 1"));
  ASSERT_EQ(session.hostCalls().size(), 1u);
  EXPECT_EQ(session.hostCalls()[0].method, "ShowRewardedVideo");
}

TEST(DesktopHost, AnAdvertCoversTheGameForAMomentAndCancelsTheTouchUnderIt) {
  std::ostringstream out;
  desktop::Session session(desktop::Display::Headless, out, probe::launchProbe);
  ASSERT_FALSE(session.launch());
  session.touchInLayer(eng::TouchPhase::Began, {10, 10});
  BridgeClass::ShowFullScreenAd();
  session.touchInLayer(eng::TouchPhase::Moved, {20, 10});
  session.touchInLayer(eng::TouchPhase::Began, {30, 10});  // a tap on the advert itself
  session.touchInLayer(eng::TouchPhase::Ended, {30, 10});
  const auto& seen = probe::layer().seen;
  // Of four touches sent, the layer got the first Began and then a Cancelled; the three sent under
  // the advert never reached it.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].phase, eng::TouchPhase::Cancelled);

  session.wait(desktop::DesktopHost::kAdvertSeconds);
  EXPECT_FALSE(session.host().overlay()) << "the advert closes by itself";
  session.touchInLayer(eng::TouchPhase::Began, {40, 10});
  EXPECT_EQ(seen.size(), 3u);
}

TEST(DesktopHost, AnswersOnlyItsSixMethodsAndPrintsWhatItWouldOpen) {
  std::ostringstream out;
  desktop::Session session(desktop::Display::Headless, out, probe::launchProbe);
  ASSERT_FALSE(session.launch());
  auto& host = session.host();
  EXPECT_FALSE(host.callStatic("ShowBanner", "()V"));
  EXPECT_FALSE(host.callStatic("RateUs", "(I)V"));
  BridgeClass::openRateUs();
  BridgeClass::openURL();
  BridgeClass::RequestFullScreenAd();
  // The two refused calls are not counted, just the three made through the bridge.
  EXPECT_EQ(session.hostCalls().size(), 3u);
  EXPECT_NE(out.str().find("rate: would open"), std::string::npos);
  EXPECT_NE(out.str().find("more games: would open"), std::string::npos);
  EXPECT_FALSE(host.overlay()) << "requesting an advert shows nothing";
}

TEST(DesktopHost, TheOverlaysCaptionFontAbsentOrBrokenIsListedAsMissing) {
  namespace fs = std::filesystem;
  const fs::path pack = fs::temp_directory_path() / "wedding-overlay-font";
  eng::Engine::reset();
  std::string why;
  // The real font is read before the sources are swapped. Its first 40 << 10 = 40960 bytes make
  // the cut one, and the size check stops the test if fewer came.
  const std::string cut = eng::engine()
                              .assets()
                              .read(desktop::HostOverlay::kCaptionFont, 1 << 22, why)
                              .value_or("")
                              .substr(0, 40 << 10);
  ASSERT_EQ(cut.size(), 40u << 10) << why;
  struct Case {
    const char* what;
    std::optional<std::string> bytes;
  };
  // A font cut short opens, and would draw empty captions.
  for (const Case& c :
       {Case{"absent", std::nullopt}, Case{"not a font", "not a font"}, Case{"cut short", cut}}) {
    // A new engine for each case, so the count of 1 below belongs to that case alone.
    eng::Engine::reset();
    fs::remove_all(pack);
    fs::create_directories(pack);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the overlay looks for them.
    if (c.bytes)
      std::ofstream(pack / desktop::HostOverlay::kCaptionFont, std::ios::binary) << *c.bytes;
    eng::engine().assets().setSources({std::make_shared<eng::FolderSource>(pack.string())});
    desktop::HostOverlay overlay;
    const auto& missing = eng::engine().assets().missing();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), desktop::HostOverlay::kCaptionFont), 1)
        << c.what;
  }
  fs::remove_all(pack);
}

}  // namespace
