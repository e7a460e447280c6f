/*
 * Launches headless player sessions and looks at what they leave behind. One test goes through
 * both engine start modes and expects a single GameApplication each time; the other checks which
 * host calls a session keeps. A falsy result from launch() means success, and wait() moves the
 * session's time on before its state is read.
 */
#include "player/session.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/bridge.h"
#include "app/game_application.h"
#include "tests/player/probe_scene.h"

namespace {

using player::EngineStart;

TEST(Session, TheAndroidLoadsStartHookIsTheOneThatLaunches) {
  for (EngineStart start : {EngineStart::AsLoaded, EngineStart::Fresh}) {
    eng::Engine::reset();
    wedding_main();  // what loading the library does
    const eng::Application* loaded = eng::engine().application();
    player::Session session(player::Display::Headless, probe::answeringHost(), player::launchGame,
                            start);
    ASSERT_FALSE(session.launch());
    EXPECT_EQ(GameApplication::instances(), 1);
    if (start == EngineStart::AsLoaded) {
      EXPECT_EQ(eng::engine().application(), loaded) << "the start hook ran once";
    }
    session.wait(0.5);
    EXPECT_EQ(session.sceneName(), "SplashScreen");
  }
}

// Answers only the more-games call.
class PickyHost final : public Host {
 public:
  bool callStatic(const char* method, const char*) override {
    return std::strcmp(method, "openURL") == 0;
  }
};

TEST(Session, RecordsTheHostCallsTheHostAnswered) {
  player::Session session(player::Display::Headless, std::make_unique<PickyHost>(),
                          probe::launchProbe);
  ASSERT_FALSE(session.launch());
  session.wait(1);
  // PickyHost returns false here, so no entry is kept; the openURL call that follows is answered
  // and stamped with the 1 s already waited.
  BridgeClass::openRateUs();
  BridgeClass::openURL();
  ASSERT_EQ(session.hostCalls().size(), 1u);
  EXPECT_EQ(session.hostCalls()[0].method, "openURL");
  EXPECT_NEAR(session.hostCalls()[0].time, 1.0, 1e-6);

  player::Session hostless(player::Display::Headless, nullptr, probe::launchProbe);
  ASSERT_FALSE(hostless.launch());
  // Even without a host, currentHost() can be called through, and it answers false.
  EXPECT_FALSE(currentHost()->callStatic("openURL", "()V"));
  EXPECT_TRUE(hostless.hostCalls().empty());
}

}  // namespace
