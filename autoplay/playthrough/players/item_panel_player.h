// How a player dresses a figure through the kit's item panel (the makeup and both dress-ups):
// turns the tool pages to each category, opens it, turns the side panel to the item and taps it.
#pragma once

#include <functional>

#include "autoplay/playthrough/finger.h"
#include "scenes/kit/item_panel.h"

namespace play {

// Every category from 1 to categories, in order, with the item itemFor gives it.
void dressEveryCategory(Finger& finger, const kit::ItemPanel& panel, int categories,
                        const std::function<int(int category)>& itemFor);

}  // namespace play
