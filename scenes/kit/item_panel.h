// The item panels of the dress-up stages: a strip of category tools shown a page at a time with
// next and previous arrows, and a side panel that slides in from the right with the thumbnails
// of the tapped category, a page at a time with an upper and a lower arrow. A stage gives its
// table of categories and where the pieces stand; the panel answers each touch with what it
// did, and the stage puts a chosen item on its figure (dresser.h).
//
//   panel_.CreateBottomPanel(*this);
//   panel_.CreateSidePanel(*this);
//   …
//   if (const kit::PanelTap tap = panel_.touch(touchPoint); tap.kind == kit::PanelTap::Item)
//     ChangeCharacterItem(tap.category, tap.item);
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/pager.h"
#include "engine/sprite.h"
#include "scenes/kit/item_category.h"

namespace kit {

struct ItemPanelConfig {
  // Category c (1-based) is row c - 1; its tool is tool c.
  std::span<const ItemCategory> categories;

  // The tool strip: a plain node at stripAt holding the tray, the two arrows and the tools.
  int stripZ = 0;
  eng::Vec2 stripAt{};
  PanelPiece tray, nextTools, previousTools;
  int toolsPerPage = 1;

  // The side panel: a plain node that waits at awayAt, outside the screen, until a tool is
  // tapped, and then stands at (0, 0).
  int sideZ = 0;
  eng::Vec2 awayAt{1300, 0};
  PanelPiece sideTray, lowerArrow, upperArrow, closeButton;
};

// What a touch did to the panel; at most one thing reacts to a touch.
struct PanelTap {
  enum Kind {
    None,
    ToolPage,  // the tool strip turned a page
    Tool,      // a category was opened in the side panel
    ItemPage,  // the side panel turned a page
    Item,      // a thumbnail was chosen: the stage applies it
    Closed,    // the side panel went back out
  };
  Kind kind = None;
  int category = 0, item = 0;
};

class ItemPanel {
 public:
  // Switches the stage's touches off for the given seconds (its HoldTouchOFF): nothing is
  // tapped while the side panel slides in.
  using HoldTouch = std::function<void(float seconds)>;

  ItemPanel(ItemPanelConfig config, HoldTouch holdTouch);

  // The tool strip, on the first page; and the side panel, waiting outside the screen.
  void CreateBottomPanel(eng::Node& layer);
  void CreateSidePanel(eng::Node& layer);

  // A touch began at the point, in the coordinates of the layer the panels were made in.
  PanelTap touch(eng::Vec2 point);

  // Shows the tools of the current tool page.
  void BPNextPreviousManage();
  // Brings the side panel in if it is not there, and shows the current category's thumbnails
  // of the current item page.
  void BottomPanelTouchManage();

  // --- state, for the stage, its tests and the state dump
  // The category tapped last, 0 until a tool is tapped.
  int category() const { return category_; }
  // The thumbnail chosen last, 0 until one is.
  int selectedItem() const { return selected_; }
  const ui::Pager& toolPages() const { return toolPages_; }
  const ui::Pager& itemPages() const { return itemPages_; }
  // Standing in place, not sliding: only then do its thumbnails and arrows take taps.
  bool sideOpen() const;
  eng::Node* toolStrip() const { return strip_; }
  eng::Node* sidePanel() const { return side_; }
  eng::Sprite* tool(int category) const;
  // Null where the category has no such item.
  eng::Sprite* thumbnail(int category, int item) const;
  eng::Sprite* nextTools() const { return next_; }
  eng::Sprite* previousTools() const { return previous_; }
  eng::Sprite* lowerArrow() const { return lower_; }
  eng::Sprite* upperArrow() const { return upper_; }
  eng::Sprite* closeButton() const { return close_; }

 private:
  eng::Vec2 inStrip(eng::Vec2 point) const;
  eng::Vec2 inSide(eng::Vec2 point) const;
  // An arrow or button at full opacity, idle, under the point.
  static bool pressable(const eng::Sprite* button, eng::Vec2 point);
  PanelTap turnToolPage(eng::Sprite* arrow, bool forward);
  PanelTap turnItemPage(eng::Sprite* arrow, bool forward);
  PanelTap openCategory(int category);
  PanelTap close();
  int toolUnder(eng::Vec2 point) const;
  int thumbnailUnder(eng::Vec2 point) const;
  void slideIn();

  ItemPanelConfig config_;
  HoldTouch holdTouch_;
  ui::Pager toolPages_, itemPages_;
  int category_ = 0, selected_ = 0;

  eng::Node* strip_ = nullptr;
  eng::Node* side_ = nullptr;
  eng::Sprite *next_ = nullptr, *previous_ = nullptr;
  eng::Sprite *lower_ = nullptr, *upper_ = nullptr, *close_ = nullptr;
  std::vector<eng::Sprite*> tools_;
  std::vector<std::array<eng::Sprite*, kItemSlots>> thumbnails_;
};

}  // namespace kit
