// What the makeup tests share: a headless engine with the game's real scene table, a host that
// records its calls, the bride's choices cleared, and the player's moves: open a category
// (turning the tool pages to it), turn to an item's page and tap it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "scenes/decoration/makeup_view.h"
#include "tests/harness/harness.h"

class MakeupTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Stage 10 from the level map, listening (its listeners come 1 s after the build).
  MakeupView& start();
  // The scene as it is built, before it listens.
  MakeupView& build();
  static std::string running();

  // A tap on the middle of a node, whatever panel holds it.
  void tapOn(const eng::Node& node);
  // Pages the tools to the category, taps its tool and lets the thumbnails grow.
  void openCategory(MakeupView& m, int category);
  // Pages the side panel to the item and taps it, and lets its pop end.
  void tapItem(MakeupView& m, int item);
  void apply(MakeupView& m, int category, int item);

  int effectCount(const std::string& name);
  int hostCallCount(const std::string& call);

  testkit::Harness h;
  std::vector<std::string> hostCalls;
};
