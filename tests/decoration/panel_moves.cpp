/*
 * Carries out the player's moves on an item panel by turning pages until the wanted tool or
 * thumbnail shows, tapping it and waiting out the animation.
 */
#include "tests/decoration/panel_moves.h"

namespace panelmoves {

void tapOn(testkit::Harness& h, const eng::Node& node) {
  // The box is in the parent's coordinates, so the tap is given there too, and the node must have
  // a parent.
  const eng::Rect box = node.boundingBox();
  h.tapAt(*node.parent(), {box.midX(), box.midY()});
}

void openCategory(testkit::Harness& h, const kit::ItemPanel& panel, int category) {
  // The panel must already be listening: ignored taps turn no page, and the loop would not end.
  while (!panel.toolPages().shows(category)) {
    tapOn(h, *(panel.toolPages().first() < category ? panel.nextTools() : panel.previousTools()));
    h.wait(kPopEnds);
  }
  tapOn(h, *panel.tool(category));
  h.wait(kPanelSettles);
}

void tapItem(testkit::Harness& h, const kit::ItemPanel& panel, int item) {
  while (!panel.itemPages().shows(item)) {
    tapOn(h, *(panel.itemPages().first() < item ? panel.lowerArrow() : panel.upperArrow()));
    h.wait(kPanelSettles);
  }
  tapOn(h, *panel.thumbnail(panel.category(), item));
  h.wait(kPopEnds);
}

std::vector<int> shownItems(const kit::ItemPanel& panel) {
  std::vector<int> items;
  for (int n = 1; n <= kit::kItemSlots; ++n)
    if (const eng::Sprite* t = panel.thumbnail(panel.category(), n); t && t->scale() > 0)
      items.push_back(n);
  return items;
}

}  // namespace panelmoves
