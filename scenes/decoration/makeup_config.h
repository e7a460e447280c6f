// The makeup stage's table: its eleven categories (hair, nose ring, blush, earrings, eyes,
// lashes, shadow, lipstick, necklace, bindi, jewellery), where its panels stand, and the kept
// choices it puts back on the bride.
#pragma once

#include <span>

#include "scenes/kit/dresser.h"
#include "scenes/kit/item_panel.h"

namespace makeup {

constexpr int kCategoryCount = 11;
// Category numbers the stage treats on their own.
constexpr int kHairCategory = 1;

std::span<const kit::ItemCategory> categories();
// The bottom panel stands margin lower in the wide layout; its tray is centred on the design
// area's width.
kit::ItemPanelConfig panelConfig(float margin);

}  // namespace makeup
