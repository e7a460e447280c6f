#include "autoplay/playthrough/players/item_panel_player.h"

#include "autoplay/playthrough/running_scene.h"

namespace play {

namespace {
// Time-outs: a tool's or a thumbnail's pop, and the side panel's slide or the thumbnails' growth.
constexpr double kPopEnds = 0.45, kPanelSettles = 1.05;
// More page turns than any panel has pages: taps that stop landing end the stage's play, and the
// run then says its panel never opened, instead of turning pages for ever.
constexpr int kMostPageTurns = 12;

void tapWhenIdle(Finger& f, const eng::Node& button, double timeout) {
  f.waitFor([&button] { return idle(button); }, timeout);
  f.tapOn(button);
}

void openCategory(Finger& f, const kit::ItemPanel& panel, int category) {
  for (int turns = 0; !panel.toolPages().shows(category) && turns < kMostPageTurns && !f.stopped();
       ++turns) {
    const bool forward = panel.toolPages().first() < category;
    tapWhenIdle(f, *(forward ? panel.nextTools() : panel.previousTools()), kPopEnds);
  }
  tapWhenIdle(f, *panel.tool(category), kPopEnds);
}

// The side panel stands open and the item's page has grown in.
void waitForItems(Finger& f, const kit::ItemPanel& panel, int item) {
  f.waitFor(
      [&panel, item] {
        const eng::Sprite* thumbnail = panel.thumbnail(panel.category(), item);
        return panel.sideOpen() &&
               (!panel.itemPages().shows(item) || (thumbnail && idle(*thumbnail)));
      },
      kPanelSettles);
}

void tapItem(Finger& f, const kit::ItemPanel& panel, int item) {
  waitForItems(f, panel, item);
  for (int turns = 0; !panel.itemPages().shows(item) && turns < kMostPageTurns && !f.stopped();
       ++turns) {
    const bool forward = panel.itemPages().first() < item;
    f.tapOn(*(forward ? panel.lowerArrow() : panel.upperArrow()));
    waitForItems(f, panel, item);
  }
  if (const eng::Sprite* thumbnail = panel.thumbnail(panel.category(), item)) f.tapOn(*thumbnail);
}
}  // namespace

void dressEveryCategory(Finger& finger, const kit::ItemPanel& panel, int categories,
                        const std::function<int(int category)>& itemFor) {
  for (int c = 1; c <= categories && !finger.stopped(); ++c) {
    openCategory(finger, panel, c);
    tapItem(finger, panel, itemFor(c));
  }
}

}  // namespace play
