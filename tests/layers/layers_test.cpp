/*
 * Runs the include check on two trees. On the real source tree any finding fails the test; on a
 * small tree written to a temporary folder the findings must equal the table's forbidden rows. The
 * second test also catches a check that reports too little, which the first would pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/harness/harness.h"
#include "tests/layers/include_check.h"

namespace {

namespace fs = std::filesystem;

TEST(Includes, NoneRunsUpwardsOrAcrossTheLayers) {
  const auto found = layers::forbiddenIncludes(WEDDING_SOURCE_DIR);
  std::string lines;
  for (const auto& line : found) lines += line + "\n";
  EXPECT_TRUE(found.empty()) << lines;
}

// A made-up tree with one include per file: which of them the check must report.
struct Include {
  const char* file;
  const char* target;
  bool forbidden;
};
// Each file may appear only once, as a second row would overwrite the first one's file. Targets
// need not exist, because the check reads only their paths, but they need a folder: a bare file
// name is skipped.
const std::vector<Include> kTree{
    {"engine/node.h", "app/scene_base.h", true},
    {"engine/sprite.h", "engine/node.h", false},
    {"app/effects.h", "engine/sprite.h", false},
    {"app/host.h", "android/jni_host.h", true},
    {"menus/level_screen.cpp", "scenes/kit/item_panel.h", true},
    {"scenes/kit/item_panel.h", "menus/level_screen.h", false},
    {"scenes/kit/stroke.cpp", "scenes/mehndi/mehndi_stage.h", true},
    {"scenes/mehndi/mehndi_stage.cpp", "scenes/kit/stroke.h", false},
    {"scenes/mehndi/mehndi_tools.cpp", "scenes/ritual/haldi.h", true},
    {"scenes/ritual/haldi.cpp", "scenes/ritual/haldi.h", false},
    {"game/scene_table.cpp", "scenes/ritual/haldi.h", false},
    {"game/stage_list.h", "player/session.h", true},
    {"player/session.cpp", "autoplay/monkey/monkey.h", true},
    {"autoplay/monkey/monkey.cpp", "player/session.h", false},
    {"desktop/demo.cpp", "autoplay/playthrough/whole_game.h", false},
    {"desktop/main.cpp", "android/device.h", true},
    {"android/device_main.cpp", "autoplay/monkey/monkey.h", true},
    {"android/device.cpp", "player/session.h", false},
    {"app/launch.cpp", "tests/harness/harness.h", true},
    {"bench/frame_bench.cpp", "tests/harness/harness.h", true},
    {"tests/app/launch_test.cpp", "bench/bench_support.h", true},
    {"tests/app/effects_test.cpp", "app/effects.h", false},
    {"bench/stroke_bench.cpp", "bench/bench_support.h", false},
    {"tools/robustness/sweep.cpp", "desktop/session.h", false},
};

TEST(Includes, TheCheckReportsEveryForbiddenOneInAMadeUpTree) {
  const fs::path root = testkit::makeTempFolder();
  std::vector<std::string> expected;
  for (const auto& include : kTree) {
    const fs::path file = root / include.file;
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    // The include stands on the third line, which is where the 3 in the expected text comes from.
    // The angle-bracket line must go unreported.
    out << "// a comment\n#include <vector>\n#include \"" << include.target << "\"\n";
    if (include.forbidden)
      expected.push_back(std::string(include.file) + ":3: includes " + include.target);
  }
  auto found = layers::forbiddenIncludes(root);
  // The check reports in path order and the table has its own order, so both are sorted and only
  // the content is compared.
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
  testkit::removeFolder(root.string());
}

}  // namespace
