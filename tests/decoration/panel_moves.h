// The player's moves on a stage's item panels, for every dress-up stage's tests: tap a node
// wherever it stands, open a category (turning the tool pages to it) and tap an item (turning the
// side panel's pages to it), each move followed by the time its animation takes.
#pragma once

#include <vector>

#include "engine/node.h"
#include "scenes/kit/item_panel.h"
#include "tests/harness/harness.h"

namespace panelmoves {

// The side panel's slide or the thumbnails' growth, and a frame to spare.
constexpr float kPanelSettles = 1.05f;
// A tapped button's or thumbnail's pop.
constexpr float kPopEnds = 0.45f;

// A tap on the middle of the node's box.
void tapOn(testkit::Harness& h, const eng::Node& node);
void openCategory(testkit::Harness& h, const kit::ItemPanel& panel, int category);
void tapItem(testkit::Harness& h, const kit::ItemPanel& panel, int item);
// The items of the open category whose thumbnails are shown.
std::vector<int> shownItems(const kit::ItemPanel& panel);

}  // namespace panelmoves
