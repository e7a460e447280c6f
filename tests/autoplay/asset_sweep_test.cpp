#include "autoplay/asset_sweep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/choice_globals.h"
#include "engine/engine.h"
#include "player/runner.h"
#include "tests/harness/harness.h"
#include "tests/player/probe_scene.h"

namespace {

namespace fs = std::filesystem;

TEST(AssetSweep, ASampleIsSpreadEvenlyOverTheNames) {
  const std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g", "h"};
  EXPECT_EQ(player::sweptNames(names, 0), names) << "0: every name";
  EXPECT_EQ(player::sweptNames(names, 20), names) << "more than there are: every name";
  EXPECT_EQ(player::sweptNames(names, 4), (std::vector<std::string>{"a", "c", "e", "g"}));
  EXPECT_EQ(player::sweptNames(names, 3), (std::vector<std::string>{"a", "c", "f"}));
}

// The probe game looks two files up: without the icon it is stuck on a bare scene unless it
// copes; the music it only looks for, and says nothing unless it reports.
bool copes = false;

void launchLookingUpTwoFiles() {
  auto& assets = eng::engine().assets();
  const bool icon = assets.exists("M_Icon.png");
  const bool music = assets.exists("music.mp3");
  if (copes && !icon) assets.reportMissing("M_Icon.png", "picture");
  if (copes && !music) assets.reportMissing("music.mp3", "sound");
  if (icon || copes)
    probe::launchProbe();
  else
    eng::engine().runScene(eng::Scene::create());
}

struct SweepCase {
  bool copes;
  int status;
  std::vector<const char*> lines;
};

// Sweeps a probe script over the game that launch starts, once for each case, with copes set.
void expectSweeps(bool damage, void (*launch)(), const std::vector<SweepCase>& cases) {
  // A folder of its own: the sweep tests may run at the same time.
  const std::string folder = testkit::makeTempFolder();
  const fs::path script = fs::path(folder) / "probe.script";
  std::ofstream(script) << "launch\nwait 0.1\nexpect-scene ProbeView\n";
  for (const SweepCase& c : cases) {
    copes = c.copes;
    player::SweepConfig config{{script.string()},
                               0,
                               [launch] {
                                 return std::make_unique<player::Session>(
                                     player::Display::Headless, probe::answeringHost(), launch);
                               },
                               damage};
    std::ostringstream out;
    EXPECT_EQ(player::runAssetSweep(config, out), c.status) << out.str();
    for (const char* line : c.lines)
      EXPECT_NE(out.str().find(line), std::string::npos) << out.str();
  }
  testkit::removeFolder(folder);
}

TEST(AssetSweep, AHiddenFileThatStrandsTheGameOrGoesUnreportedIsNamed) {
  expectSweeps(
      false, launchLookingUpTwoFiles,
      {{false,
        player::kRunExpectationFailed,
        {"without M_Icon.png, the script failed", "expected scene ProbeView",
         "without music.mp3, it is not in the missing list", "2 of 2 names", "2 failures"}},
       {true, player::kRunOk, {"2 of 2 names hidden one at a time, 0 failures"}}});
}

// Damaged, a file is still found: only a game that reads it can tell (and copes by saying so).
void launchWithTheIcon() {
  if (copes)
    eng::engine().assets().picture("M_Icon.png");
  else
    eng::engine().assets().exists("M_Icon.png");
  probe::launchProbe();
}

TEST(AssetSweep, ADamagedFileThatGoesUnreportedIsNamedForEachDamage) {
  expectSweeps(
      true, launchWithTheIcon,
      {{false,
        player::kRunExpectationFailed,
        {"with M_Icon.png emptied, it is not in the missing list",
         "with M_Icon.png cut to a third, it is not in the missing list",
         "with M_Icon.png replaced by noise, it is not in the missing list", "3 failures"}},
       {true,
        player::kRunOk,
        {"1 of 1 names damaged three ways one at a time, 0 failures", "3 runs"}}});
}

// A run that leaves a global changed must not change what the next run looks up.
void launchLookingUpTheIconOnce() {
  auto& assets = eng::engine().assets();
  if (WhichHairTouch == 0 && !assets.exists("M_Icon.png"))
    assets.reportMissing("M_Icon.png", "picture");
  WhichHairTouch = 1;
  probe::launchProbe();
}

TEST(AssetSweep, EveryRunStartsWithTheGlobalsOfAFreshProcess) {
  WhichHairTouch = 0;
  expectSweeps(false, launchLookingUpTheIconOnce,
               {{true, player::kRunOk, {"1 of 1 names hidden one at a time, 0 failures"}}});
  WhichHairTouch = 0;
}

}  // namespace
