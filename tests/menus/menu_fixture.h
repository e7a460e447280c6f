// What the menu tests add to the stage fixture: a host that records the calls it gets, and
// stages that are stand-ins each embedding a settings panel, so a test can see which stage the
// menus started.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/scene_base.h"
#include "tests/harness/stage_test.h"

class SettingPanel;

// A stage as the menus see it: a wide screen holding a settings panel.
class StandInStage final : public Screen<StandInStage, ListenerGated> {
 public:
  StandInStage() : Screen({.name = "StandInStage", .registerAfter = 2.0f}) {}
  SettingPanel* panel() const { return settingPanel; }

 private:
  void build() override;
};

class MenuTest : public testkit::StageTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  template <class S>
  static S* runningLayer() {
    return dynamic_cast<S*>(eng::engine().runningScene()->mainLayer());
  }
  // The two shapes of window a screen is shown in.
  static constexpr std::array<eng::Size, 2> kShapes{{{768, 1024}, {1024, 768}}};
  // Runs the screen in a scene of its own in whatever window the current harness has, on the
  // design area the game picks for that window at launch.
  template <class S>
  static S& runInTheWindow() {
    eng::engine().view().setDesignSize(eng::engine().windowSize());
    isIphone5 = true;
    auto scene = S::scene();
    auto* layer = static_cast<S*>(scene->mainLayer());
    eng::engine().runScene(std::move(scene));
    return *layer;
  }
  // Starts a stand-in stage as if the player were playing it.
  StandInStage& playStage(int stage);
  // Host calls, as "method()V", since the last clear.
  std::vector<std::string> hostCalls;
  // The stages the scene table was asked for.
  std::vector<int> stagesMade;
  // Stages the table has no scene for.
  std::vector<int> unbuiltStages;
};
