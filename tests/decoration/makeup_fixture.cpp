/*
 * Gives the makeup tests stage 10 either just built or already listening, and passes the player's
 * moves to DressupTest with the scene's own item panel, so that a test hands over the scene and
 * not its panel.
 */
#include "tests/decoration/makeup_fixture.h"

#include <algorithm>

namespace {
constexpr float kListening = 1.05f;
constexpr int kStage = 10;
}  // namespace

MakeupView& MakeupTest::build() {
  return DressupTest::play<MakeupView>(kStage);
}

MakeupView& MakeupTest::start() {
  MakeupView& m = build();
  h.wait(kListening);
  return m;
}

void MakeupTest::openCategory(MakeupView& m, int category) {
  DressupTest::openCategory(m.itemPanel(), category);
}

void MakeupTest::tapItem(MakeupView& m, int item) {
  DressupTest::tapItem(m.itemPanel(), item);
}

void MakeupTest::apply(MakeupView& m, int category, int item) {
  DressupTest::apply(m.itemPanel(), category, item);
}

int MakeupTest::hostCallCount(const std::string& call) {
  return int(std::ranges::count(hostCalls, call));
}
