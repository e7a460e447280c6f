// What the decoration tests add to the stage fixture: a stage started past its deaf first
// second, and taps on a stage's buttons and its settings panel.
#pragma once

#include "menus/setting_panel.h"
#include "scenes/decoration/decoration_stage.h"
#include "tests/harness/stage_test.h"

class DecorationTest : public testkit::StageTest {
 protected:
  // The stages hear nothing for their first second; a press keeps its button busy for 0.2 s.
  static constexpr float kDeaf = 1.0f, kPress = 0.2f;

  DecorationTest() = default;
  // A window of that size; one wider than tall shows the portrait layout scaled down.
  explicit DecorationTest(eng::Size window) : StageTest(window) {}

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
  // A tap on the middle of the node, in the layer the stage plays in.
  void tapOn(const eng::Node& layer, const eng::Node& node);
  void tapPanel(SettingPanel& panel, SettingPanel::Button b);
};
