// What the decoration tests share: a headless engine with the game's real scene table (so the
// settings panel and the back key lead where they do in the game), a count of the level maps
// made, a way to start a stage as the level map does, and taps on a stage's buttons.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game_state.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"
#include "scenes/decoration/decoration_stage.h"
#include "tests/harness/harness.h"

class DecorationTest : public ::testing::Test {
 protected:
  // The stages hear nothing for their first second; a press keeps its button busy for 0.2 s.
  static constexpr float kDeaf = 1.0f, kPress = 0.2f;

  DecorationTest() = default;
  // A window of that size; one wider than tall shows the portrait layout scaled down.
  explicit DecorationTest(eng::Size window) : h(window) {}
  void SetUp() override;
  void TearDown() override;

  // Runs the stage's scene and returns its layer.
  template <class S>
  S& play(int stage) {
    whichLevel = stage;
    auto scene = S::scene();
    auto* layer = static_cast<S*>(scene->mainLayer());
    eng::engine().runScene(std::move(scene));
    return *layer;
  }
  // Runs the stage and lets its deaf first second pass.
  template <class S>
  S& start(int stage) {
    S& s = play<S>(stage);
    h.wait(kDeaf + 0.05f);
    return s;
  }
  void tapButton(const DecorationStage& s, int part);
  // A tap on the part's button, and the press it starts played out.
  void choose(const DecorationStage& s, int part);
  static eng::Sprite* part(const DecorationStage& s, int i) { return s.picker().shown(i); }
  static int design(const DecorationStage& s, int part) {
    return s.picker().designs().design(part);
  }
  // The game class of the running scene's layer ("CardDecoration", "LevelScreen" …).
  static std::string running();
  // A tap on the middle of the node, in the layer the stage plays in.
  void tapOn(const eng::Node& layer, const eng::Node& node);
  void tapPanel(SettingPanel& panel, SettingPanel::Button b);
  int effectCount(const std::string& name);
  // The sparkles of finished items, whichever of the three sounds each drew.
  int sparkles();

  testkit::Harness h;
  int levelMapsMade = 0;
};
