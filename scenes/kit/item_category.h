// One row of a dress-up stage's table: a category of items, with its tool in the tool strip, its
// thumbnails in the side panel and what an item puts on the figure. The item panel
// (item_panel.h) shows the rows; the dresser (dresser.h) applies them.
#pragma once

#include <span>

#include "engine/math.h"

namespace kit {

// A category holds up to this many items, and the side panel pages through this many slots
// whatever the category holds: a category of eight shows an empty last page.
constexpr int kItemSlots = 10;

// A picture of a panel and how it stands in the panel's own space.
struct PanelPiece {
  // Null: the panel has no such piece.
  const char* picture = nullptr;
  eng::Vec2 at{};
  eng::Vec2 anchor{0.5f, 0.5f};
  // Degrees, clockwise.
  float rotation = 0;
  bool flipX = false;
};

struct ItemCategory {
  PanelPiece tool;
  // The scale the tool grows to when its page comes up (before any paging it stands at 1).
  float toolScale = 1;

  // "%d" stands for the item number, 1 to items.
  const char* thumbnail = nullptr;
  int items = kItemSlots;
  float thumbnailScale = 1;
  // Where thumbnails stand in the side panel: item n in slot (n - 1) mod the slot count, so a
  // page holds one item per slot.
  std::span<const eng::Vec2> slots;

  // The figure part an item dresses, the picture it shows there ("%d" the item) and the global
  // that keeps the choice for later scenes (null: the choice is not kept).
  int part = 0;
  const char* worn = nullptr;
  int* choice = nullptr;
};

}  // namespace kit
