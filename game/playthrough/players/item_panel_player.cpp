/*
 * Drives an item panel by touch alone: for each category it pages to the tool, taps it, then pages
 * to an item and taps that. The waits let each animation end before the panel is read or touched
 * again.
 */
#include "game/playthrough/players/item_panel_player.h"

namespace play {

namespace {
// A tool's or a thumbnail's pop, and the side panel's slide or the thumbnails' growth, ended.
constexpr double kPopEnds = 0.45, kPanelSettles = 1.05;

void openCategory(Finger& f, const kit::ItemPanel& panel, int category) {
  while (!panel.toolPages().shows(category) && !f.stopped()) {
    // The page is read afresh on each turn, so the direction follows what the panel shows now.
    const bool forward = panel.toolPages().first() < category;
    f.tapOn(*(forward ? panel.nextTools() : panel.previousTools()));
    f.wait(kPopEnds);
  }
  f.tapOn(*panel.tool(category));
  f.wait(kPanelSettles);
}

void tapItem(Finger& f, const kit::ItemPanel& panel, int item) {
  while (!panel.itemPages().shows(item) && !f.stopped()) {
    const bool forward = panel.itemPages().first() < item;
    f.tapOn(*(forward ? panel.lowerArrow() : panel.upperArrow()));
    f.wait(kPanelSettles);
  }
  // The thumbnail is looked up under the panel's current category, so openCategory has to come
  // first.
  if (const eng::Sprite* thumbnail = panel.thumbnail(panel.category(), item)) f.tapOn(*thumbnail);
  f.wait(kPopEnds);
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
