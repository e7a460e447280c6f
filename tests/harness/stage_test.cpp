/*
 * Replaces the scene table's level-map maker with one that counts, and reads the running scene and
 * the started sounds.
 */
#include "tests/harness/stage_test.h"

#include <algorithm>

#include "app/navigation.h"
#include "game/scene_table.h"

namespace testkit {

void StageTest::SetUp() {
  isIphone5 = true;
  whichLevel = 0;
  installSceneTable();
  // Copied before the entry is replaced, so the wrapper calls the real maker and not itself. The
  // wrapper holds `this`, hence the emptied table in TearDown.
  auto levelMap = sceneTable().levelMap;
  sceneTable().levelMap = [this, levelMap] {
    ++levelMapsMade;
    return levelMap();
  };
}

void StageTest::TearDown() {
  sceneTable() = {};
}

std::string StageTest::running() {
  const eng::Scene* scene = eng::engine().runningScene();
  const eng::Node* layer = scene ? scene->mainLayer() : nullptr;
  const char* name = layer ? layer->gameClass() : nullptr;
  return name ? name : "";
}

int StageTest::effectCount(const std::string& name) {
  return int(std::ranges::count(h.audio().effectNames(), name));
}

int StageTest::sparkles() {
  return effectCount("Sparkle_2.mp3") + effectCount("Sparkle_3.mp3") + effectCount("Sparkle_4.mp3");
}

}  // namespace testkit
