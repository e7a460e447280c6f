#include "tests/menus/menu_fixture.h"

#include <algorithm>

#include "app/game_state.h"
#include "app/host.h"
#include "app/navigation.h"
#include "game/scene_table.h"
#include "menus/setting_panel.h"
#include "tests/harness/recording_host.h"

void StandInStage::build() {
  settingPanel = addChild(SettingPanel::make(), 10);
}

void MenuTest::SetUp() {
  isIphone5 = true;
  whichLevel = 0;
  Music = 1;
  installSceneTable();
  for (StageRow& row : sceneTable().stages) {
    row.make = [this, stage = row.number]() -> std::shared_ptr<eng::Scene> {
      // A refused stage returns before it is recorded, so stagesMade lists only scenes really
      // built.
      if (std::ranges::find(unbuiltStages, stage) != unbuiltStages.end()) return nullptr;
      stagesMade.push_back(stage);
      return StandInStage::scene();
    };
  }
  setCurrentHost(std::make_unique<testkit::RecordingHost>(&hostCalls));
}

void MenuTest::TearDown() {
  setCurrentHost(nullptr);
  // The rows hold lambdas that captured this fixture, so they must not outlive it.
  sceneTable() = {};
}

std::string MenuTest::running() {
  const eng::Scene* scene = eng::engine().runningScene();
  const eng::Node* layer = scene ? scene->mainLayer() : nullptr;
  const char* name = layer ? layer->gameClass() : nullptr;
  return name ? name : "";
}

StandInStage& MenuTest::playStage(int stage) {
  whichLevel = stage;
  auto scene = StandInStage::scene();
  auto* layer = static_cast<StandInStage*>(scene->mainLayer());
  eng::engine().runScene(std::move(scene));
  h.wait(2.1f);  // the panel listens from 2 s on
  return *layer;
}
