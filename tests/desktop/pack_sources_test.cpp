// The whole wedding played headless by the demo's players, its sounds decoded as on a device,
// once on each kind of asset source: the pack's folder, the device's reads through
// SDL_RWFromFile, and a copy of the pack in memory with no folder behind it. Each run must reach
// the same stages in the same order, end on the same screen and miss nothing: code that found an
// asset anywhere but through its source has no file to find on the memory run.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game_state.h"
#include "autoplay/playthrough/running_scene.h"
#include "autoplay/playthrough/whole_game.h"
#include "desktop/session.h"
#include "desktop/session_finger.h"
#include "engine/engine.h"
#include "engine/sources/apk_source.h"
#include "engine/sources/folder_source.h"
#include "tests/harness/memory_source.h"

namespace {

using eng::engine;

struct Played {
  play::Outcome outcome;
  std::vector<std::pair<int, std::string>> arrivals;  // each stage and the scene it opened on
  std::string lastScene;
  std::vector<std::string> missing;
  std::set<std::string> found;
};

class Arrivals final : public play::Watcher {
 public:
  void arrived(int stage, play::Route) override { seen.emplace_back(stage, play::runningScreen()); }
  std::vector<std::pair<int, std::string>> seen;
};

void freshLaunch() {
  whichLevel = 0;  // as in a fresh process, whatever ran before in this one
  player::launchGame();
}

Played playOn(const eng::AssetSourcePtr& pack) {
  Played p;
  std::ostringstream printed;
  desktop::Session session(player::Display::Headless, printed, freshLaunch);
  engine().assets().setSources({pack});
  if (auto bad = session.launch()) {
    p.outcome.failure = *bad;
    return p;
  }
  desktop::SessionFinger finger(session, /*paced=*/false);
  Arrivals arrivals;
  p.outcome = play::playWholeGame(finger, arrivals);
  p.arrivals = arrivals.seen;
  p.lastScene = play::runningScreen();
  p.missing = engine().assets().missing();
  const auto& found = engine().assets().found();
  p.found = {found.begin(), found.end()};
  return p;
}

// The generated pack's folder, as a fresh engine reads it; null in a build without one.
std::shared_ptr<const eng::FolderSource> generatedPack() {
  eng::Engine::reset();
  const auto& sources = engine().assets().sources();
  return sources.empty() ? nullptr
                         : std::dynamic_pointer_cast<const eng::FolderSource>(sources.front());
}

std::string joined(const std::vector<std::string>& names) {
  std::string line;
  for (const std::string& n : names) line += n + " ";
  return line;
}

TEST(PackSources, TheWholeWeddingEndsAlikeOnTheFolderOnTheDevicesReadsAndInMemory) {
  const auto folder = generatedPack();
  ASSERT_NE(folder, nullptr) << "the build has no generated pack";
  const Played onFolder = playOn(folder);
  ASSERT_EQ(onFolder.outcome.failure, "");
  EXPECT_EQ(onFolder.outcome.lastFinished, 14);
  EXPECT_EQ(onFolder.arrivals.size(), 14u);
  EXPECT_EQ(joined(onFolder.missing), "");

  const std::pair<const char*, eng::AssetSourcePtr> others[] = {
      {"the device's reads", std::make_shared<eng::ApkSource>(folder->folder() + "/")},
      {"memory", testkit::MemorySource::copyOf(*folder, folder->names())},
  };
  for (const auto& [name, source] : others) {
    SCOPED_TRACE(name);
    const Played p = playOn(source);
    EXPECT_EQ(p.outcome.failure, "");
    EXPECT_EQ(p.outcome.lastFinished, onFolder.outcome.lastFinished);
    EXPECT_EQ(p.arrivals, onFolder.arrivals);
    EXPECT_EQ(p.lastScene, onFolder.lastScene);
    EXPECT_EQ(joined(p.missing), "");
    // Within one process a stage may look its files up in another order from one run to the
    // next; which files a run uses does not change.
    EXPECT_EQ(p.found, onFolder.found);
  }
}

}  // namespace
