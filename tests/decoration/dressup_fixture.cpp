/*
 * Clears the player's choices, records host calls, and turns stage, category and item numbers into
 * taps, paging with the arrows until the target is on show. Each move waits for its animation, so
 * calls can follow one another directly.
 */
#include "tests/decoration/dressup_fixture.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/game_globals.h"
#include "app/host.h"
#include "app/navigation.h"
#include "game/scene_table.h"
#include "menus/level_screen.h"
#include "tests/harness/recording_host.h"

void DressupTest::SetUp() {
  DecorationTest::SetUp();
  // The match is case-sensitive, so whichLevel keeps its value. A global with this prefix must
  // hold an int pointer, or std::get throws.
  for (const GameGlobal& g : gameGlobals())
    if (std::string_view(g.name).starts_with("Which")) *std::get<int*>(g.value) = 0;
  setCurrentHost(std::make_unique<testkit::RecordingHost>(&hostCalls));
}

void DressupTest::TearDown() {
  // The recording host was given a pointer to hostCalls, a member of this fixture, so it is
  // replaced before the fixture goes.
  setCurrentHost(nullptr);
  DecorationTest::TearDown();
}

// The game picks the wider design area for such a window at launch.
void LandscapeDressupTest::SetUp() {
  DressupTest::SetUp();
  eng::engine().view().setDesignSize({1024, 768});
}

void DressupTest::tapOn(const eng::Node& node) {
  const eng::Rect box = node.boundingBox();
  h.tapAt(*node.parent(), {box.midX(), box.midY()});
}

void DressupTest::pickOnMap(int stage) {
  auto& map = runningLayer<LevelScreen>();
  // Map pages count from 0 and stages from 1: stage 11 is page 10.
  while (map.page() < stage - 1) {
    tapOn(*map.nextArrow());
    h.wait(kMapArrowPops);
  }
  while (map.page() > stage - 1) {
    tapOn(*map.previousArrow());
    h.wait(kMapArrowPops);
  }
  h.wait(1);
  tapOn(*map.card(stage - 1));
  h.wait(kCardStarts);
}

void DressupTest::openCategory(const kit::ItemPanel& panel, int category) {
  while (!panel.toolPages().shows(category)) {
    tapOn(*(panel.toolPages().first() < category ? panel.nextTools() : panel.previousTools()));
    h.wait(kPopEnds);
  }
  tapOn(*panel.tool(category));
  h.wait(kPanelSettles);
}

void DressupTest::tapItem(const kit::ItemPanel& panel, int item) {
  while (!panel.itemPages().shows(item)) {
    tapOn(*(panel.itemPages().first() < item ? panel.lowerArrow() : panel.upperArrow()));
    h.wait(kPanelSettles);
  }
  tapOn(*panel.thumbnail(panel.category(), item));
  h.wait(kPopEnds);
}

void DressupTest::apply(const kit::ItemPanel& panel, int category, int item) {
  openCategory(panel, category);
  tapItem(panel, item);
}

std::vector<int> DressupTest::shownItems(const kit::ItemPanel& panel) {
  std::vector<int> items;
  // Slots without a thumbnail give null, and thumbnails of other pages stand at scale 0; both are
  // left out.
  for (int n = 1; n <= kit::kItemSlots; ++n)
    if (const eng::Sprite* t = panel.thumbnail(panel.category(), n); t && t->scale() > 0)
      items.push_back(n);
  return items;
}
