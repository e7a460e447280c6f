// The whole wedding as a player plays it, headless: from the launch through the splash, the
// main menu and the level map to stage 1, then every stage in order through the settings
// panel's next button, and through the level map where the panel sends the player there, to
// the end of the last stage. The stage players are the self-playing demo's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "autoplay/playthrough/running_scene.h"
#include "autoplay/playthrough/whole_game.h"
#include "engine/engine.h"
#include "game/scene_table.h"
#include "tests/e2e/harness_finger.h"
#include "tests/harness/harness.h"
#include "tests/harness/recording_host.h"

namespace {

using eng::engine;
using play::Route;

constexpr const char* kShowAdvert = "ShowFullScreenAd()V";
constexpr const char* kRequestAdvert = "requestNewInterstitial()V";

// What a player meets at each stage: stage 5 opens from the map only, and stages 8 and 10 stay
// behind their video locks, which no run undoes, so the next button before each leads to the
// map; the main menu's play button and the arrivals at 7, 10 and 13 show a full-screen advert
// on the way.
struct Expected {
  int stage;
  Route route;
  // Adverts asked to load (the main menu's, then the next button's, and the card and the
  // wedding stage each ask for one more when built) and shown on the way.
  int requested;
  int shown;
};
constexpr std::array<Expected, 14> kStages{{
    {1, Route::LevelMap, 1, 1},
    {2, Route::NextButton, 1, 0},
    {3, Route::NextButton, 2, 0},
    {4, Route::NextButton, 2, 0},
    {5, Route::LevelMap, 1, 0},
    {6, Route::NextButton, 1, 0},
    {7, Route::NextButton, 1, 1},
    {8, Route::LevelMap, 1, 0},
    {9, Route::NextButton, 1, 0},
    {10, Route::LevelMap, 1, 1},
    {11, Route::NextButton, 1, 0},
    {12, Route::NextButton, 1, 0},
    {13, Route::NextButton, 1, 1},
    {14, Route::NextButton, 1, 0},
}};

// What the game showed and asked of the host at each stage's arrival and end.
struct Seen {
  std::string scene;
  int whichLevel = 0;
  Route route{};
  // Host calls since the previous stage ended.
  std::vector<std::string> hostCalls;
  std::map<std::string, bool> locks;
  bool finished = false;
  std::vector<std::string> missing;
};

class Recorder final : public play::Watcher {
 public:
  explicit Recorder(const std::vector<std::string>& calls) : calls_(calls) {}

  void arrived(int stage, Route route) override {
    Seen& s = seen[stage];
    s.scene = play::runningScreen();
    s.whichLevel = whichLevel;
    s.route = route;
    s.hostCalls.assign(calls_.begin() + long(fromCall_), calls_.end());
    for (const char* lock : keys::kVideoLocks) s.locks[lock] = engine().store().boolValue(lock);
  }
  void finished(int stage) override {
    Seen& s = seen[stage];
    s.finished = true;
    s.missing = engine().assets().missing();
    fromCall_ = calls_.size();
  }

  std::map<int, Seen> seen;

 private:
  const std::vector<std::string>& calls_;
  std::size_t fromCall_ = 0;
};

long count(const std::vector<std::string>& calls, const char* call) {
  return std::count(calls.begin(), calls.end(), call);
}

TEST(WholeWedding, PlaysEveryStageInOrderFromTheLaunchToTheLastPanel) {
  testkit::Harness h;
  whichLevel = 0;  // as in a fresh process, whatever test ran before in this one
  std::vector<std::string> calls;
  setCurrentHost(std::make_unique<testkit::RecordingHost>(&calls));
  installSceneTable();
  wedding_main();
  ASSERT_TRUE(engine().application()->launched());

  HarnessFinger finger(h);
  Recorder recorder(calls);
  const play::Outcome outcome = play::playWholeGame(finger, recorder);
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.lastFinished, stageCount());

  for (const Expected& e : kStages) {
    SCOPED_TRACE("stage " + std::to_string(e.stage));
    ASSERT_TRUE(recorder.seen.count(e.stage)) << "never reached";
    const Seen& s = recorder.seen[e.stage];
    EXPECT_EQ(s.scene, findStage(e.stage)->gameClass);
    EXPECT_EQ(s.whichLevel, e.stage);
    EXPECT_EQ(s.route, e.route);
    EXPECT_EQ(count(s.hostCalls, kRequestAdvert), e.requested);
    EXPECT_EQ(count(s.hostCalls, kShowAdvert), e.shown);
    for (const auto& [lock, value] : s.locks) EXPECT_FALSE(value) << lock;
    EXPECT_TRUE(s.finished) << "its settings panel never opened";
    std::string missing;
    for (const auto& name : s.missing) missing += name + " ";
    EXPECT_EQ(missing, "");
  }
  EXPECT_EQ(play::runningScreen(), "Photoshoot");
  EXPECT_TRUE(play::panelOpen());
  for (const auto& effect : h.audio().effects())
    EXPECT_TRUE(engine().assets().exists(effect.name)) << effect.name;
  ASSERT_TRUE(h.audio().music().has_value());
  EXPECT_TRUE(engine().assets().exists(h.audio().music()->name));
  setCurrentHost(nullptr);
}

}  // namespace
