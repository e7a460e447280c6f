#include "tests/decoration/dressup_fixture.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/game_globals.h"
#include "app/host.h"
#include "app/navigation.h"
#include "game/scene_table.h"
#include "tests/decoration/panel_moves.h"
#include "tests/harness/recording_host.h"

void DressupTest::SetUp() {
  isIphone5 = true;
  whichLevel = 0;
  for (const GameGlobal& g : gameGlobals())
    if (std::string_view(g.name).starts_with("Which")) *std::get<int*>(g.value) = 0;
  installSceneTable();
  setCurrentHost(std::make_unique<testkit::RecordingHost>(&hostCalls));
}

void DressupTest::TearDown() {
  setCurrentHost(nullptr);
  sceneTable() = {};
}

// The game picks the landscape design for such a window at launch.
void LandscapeDressupTest::SetUp() {
  DressupTest::SetUp();
  eng::engine().view().setDesignSize({1024, 768});
}

std::string DressupTest::running() {
  const eng::Scene* scene = eng::engine().runningScene();
  const eng::Node* layer = scene ? scene->mainLayer() : nullptr;
  const char* name = layer ? layer->gameClass() : nullptr;
  return name ? name : "";
}

void DressupTest::tapOn(const eng::Node& node) {
  panelmoves::tapOn(h, node);
}

void DressupTest::openCategory(const kit::ItemPanel& panel, int category) {
  panelmoves::openCategory(h, panel, category);
}

void DressupTest::tapItem(const kit::ItemPanel& panel, int item) {
  panelmoves::tapItem(h, panel, item);
}

void DressupTest::apply(const kit::ItemPanel& panel, int category, int item) {
  openCategory(panel, category);
  tapItem(panel, item);
}

int DressupTest::effectCount(const std::string& name) {
  return int(std::ranges::count(h.audio().effectNames(), name));
}
