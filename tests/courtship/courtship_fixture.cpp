/*
 * Installs the real scene table for each test, with its level map factory wrapped in a counter,
 * and answers questions about the running scene, the time and the sounds played.
 */
#include "tests/courtship/courtship_fixture.h"

#include <algorithm>

#include "app/navigation.h"
#include "game/scene_table.h"

void CourtshipTest::SetUp() {
  isIphone5 = true;
  whichLevel = 0;
  installSceneTable();
  auto levelMap = sceneTable().levelMap;
  // Calls the factory copied beforehand; going through the table here would call this wrapper
  // again without end.
  sceneTable().levelMap = [this, levelMap] {
    ++levelMapsMade;
    return levelMap();
  };
}

void CourtshipTest::TearDown() {
  // The wrapper holds this fixture's address, so it must leave the global table before the fixture
  // dies.
  sceneTable() = {};
}

std::string CourtshipTest::running() {
  const eng::Scene* scene = eng::engine().runningScene();
  const eng::Node* layer = scene ? scene->mainLayer() : nullptr;
  const char* name = layer ? layer->gameClass() : nullptr;
  return name ? name : "";
}

double CourtshipTest::sincePlay() const {
  return eng::engine().time() - playedAt_;
}

int CourtshipTest::effectCount(const std::string& name) {
  return int(std::ranges::count(h.audio().effectNames(), name));
}
