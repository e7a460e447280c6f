// What the tests of the item-panel stages (the makeup, the dress-ups) and the photoshoot add to
// the decoration tests' fixture: a host that records its calls, the bride's choices cleared, and
// the player's moves on a stage's item panels.
#pragma once

#include <string>
#include <vector>

#include "scenes/kit/item_panel.h"
#include "tests/decoration/decoration_fixture.h"

class DressupTest : public DecorationTest {
 protected:
  using DecorationTest::DecorationTest;
  void SetUp() override;
  void TearDown() override;

  // The stage's scene once it listens (2 s after the build).
  template <class S>
  S& start(int stage) {
    S& s = play<S>(stage);
    h.wait(kListening);
    return s;
  }

  // A tap on the middle of the node's box, whatever panel holds it.
  void tapOn(const eng::Node& node);
  // On the running level map: turns to the stage's card, taps it and waits for the stage's
  // scene to run.
  void pickOnMap(int stage);
  // The running scene's layer, as the stage class it is.
  template <class S>
  static S& runningLayer() {
    return *static_cast<S*>(eng::engine().runningScene()->mainLayer());
  }
  // Pages the tools to the category, taps its tool and lets the thumbnails grow.
  void openCategory(const kit::ItemPanel& panel, int category);
  // Pages the side panel to the item and taps it, and lets its pop end.
  void tapItem(const kit::ItemPanel& panel, int item);
  void apply(const kit::ItemPanel& panel, int category, int item);
  // The items of the open category whose thumbnails are shown.
  static std::vector<int> shownItems(const kit::ItemPanel& panel);

  static constexpr float kListening = 2.05f;
  // The side panel's slide or the thumbnails' growth, and a frame to spare.
  static constexpr float kPanelSettles = 1.05f;
  // A tapped button's or thumbnail's pop.
  static constexpr float kPopEnds = 0.45f;
  // The map's arrow pop; a card's 0.5 s wait and 1 s fade into its stage.
  static constexpr float kMapArrowPops = 0.5f, kCardStarts = 1.6f;
  std::vector<std::string> hostCalls;
};

// The same in a window wider than tall, which shows the portrait layout scaled down.
class LandscapeDressupTest : public DressupTest {
 protected:
  LandscapeDressupTest() : DressupTest({1024, 768}) {}
  void SetUp() override;
};
