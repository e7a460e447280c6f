// What the tests of the item-panel stages (the makeup, the dress-ups) and the photoshoot share: a
// headless engine with the game's real scene table, a host that records its calls, the bride's
// choices cleared, stages started as the level map starts them, and the player's moves on a
// stage's item panels.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_state.h"
#include "engine/engine.h"
#include "scenes/kit/item_panel.h"
#include "tests/harness/harness.h"

class DressupTest : public ::testing::Test {
 protected:
  DressupTest() = default;
  explicit DressupTest(eng::Size window) : h(window) {}
  void SetUp() override;
  void TearDown() override;

  // The stage's scene as it is built, before it listens.
  template <class S>
  S& build(int stage) {
    whichLevel = stage;
    auto scene = S::scene();
    auto* layer = static_cast<S*>(scene->mainLayer());
    eng::engine().runScene(std::move(scene));
    return *layer;
  }
  // The stage's scene once it listens (2 s after the build).
  template <class S>
  S& start(int stage) {
    S& s = build<S>(stage);
    h.wait(kListening);
    return s;
  }
  // The game class of the running scene's layer ("DressupView", "LevelScreen" …).
  static std::string running();

  // A tap on the middle of the node's box, whatever panel holds it.
  void tapOn(const eng::Node& node);
  // Pages the tools to the category, taps its tool and lets the thumbnails grow.
  void openCategory(const kit::ItemPanel& panel, int category);
  // Pages the side panel to the item and taps it, and lets its pop end.
  void tapItem(const kit::ItemPanel& panel, int item);
  void apply(const kit::ItemPanel& panel, int category, int item);
  // The items of the open category whose thumbnails are shown.
  static std::vector<int> shownItems(const kit::ItemPanel& panel);

  int effectCount(const std::string& name);

  static constexpr float kListening = 2.05f;
  // The side panel's slide or the thumbnails' growth, and a frame to spare.
  static constexpr float kPanelSettles = 1.05f;
  // A tapped button's or thumbnail's pop.
  static constexpr float kPopEnds = 0.45f;
  testkit::Harness h;
  std::vector<std::string> hostCalls;
};

// The same in a window wider than tall, which plays the landscape layout.
class LandscapeDressupTest : public DressupTest {
 protected:
  LandscapeDressupTest() : DressupTest({1024, 768}) {}
  void SetUp() override;
};
