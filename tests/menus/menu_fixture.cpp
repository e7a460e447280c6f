#include "tests/menus/menu_fixture.h"

#include <algorithm>

#include "app/game_state.h"
#include "app/host.h"
#include "app/navigation.h"
#include "menus/setting_panel.h"
#include "tests/harness/recording_host.h"

void StandInStage::build() {
  settingPanel = addChild(SettingPanel::make(), 10);
}

void MenuTest::SetUp() {
  StageTest::SetUp();
  Music = 1;
  for (StageRow& row : sceneTable().stages) {
    row.make = [this, stage = row.number]() -> std::shared_ptr<eng::Scene> {
      // Returns before the stage is noted, so stagesMade holds only stages that got a scene.
      if (std::ranges::find(unbuiltStages, stage) != unbuiltStages.end()) return nullptr;
      stagesMade.push_back(stage);
      return StandInStage::scene();
    };
  }
  setCurrentHost(std::make_unique<testkit::RecordingHost>(&hostCalls));
}

void MenuTest::TearDown() {
  // The recording host points into this fixture's hostCalls, so it must be gone before the fixture
  // is.
  setCurrentHost(nullptr);
  StageTest::TearDown();
}

StandInStage& MenuTest::playStage(int stage) {
  StandInStage& layer = play<StandInStage>(stage);
  h.wait(2.1f);  // the panel listens from 2 s on
  return layer;
}
