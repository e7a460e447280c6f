// The makeup's categories: tool n, thumbnails "MV_panelItem_n_%d.png" and what an item puts on
// the bride's face. Tools stand on the bottom panel with their feet on one line, two at a time;
// thumbnails three at a time in the side panel.
#include "scenes/decoration/makeup_config.h"

#include <array>

#include "app/choice_globals.h"
#include "scenes/decoration/bride_look.h"

namespace makeup {

namespace {
// Height of the tools' lower edges, as kFootAnchor puts the anchor at the bottom middle; pictures
// of different heights therefore line up at the feet.
constexpr float kToolY = 100;
constexpr float kToolScale = 1.1f, kThumbnailScale = 1.1f;
constexpr eng::Vec2 kFootAnchor{0.5f, 0};
// Slots lie 185 apart from the top down. Ten items leave item 10 alone on a fourth page, while the
// eight nose rings end with two on the third.
constexpr std::array<eng::Vec2, 3> kSlots{{{698, 816}, {698, 631}, {698, 446}}};

// Fills in what every makeup category shares, so a row states just its differences. Being
// constexpr, it lets the whole table be built at compile time.
constexpr kit::ItemCategory category(const char* tool, float x, const char* thumbnail, int items,
                                     bride::FacePart part, const char* worn, int* choice) {
  // The worn picture is passed apart from the thumbnail because their numbers need not agree:
  // blush shows "MV_panelItem_3_%d.png" but puts on "MV_UseItem_2_%d.png".
  return {.tool = {.picture = tool, .at = {x, kToolY}, .anchor = kFootAnchor},
          .toolScale = kToolScale,
          .thumbnail = thumbnail,
          .items = items,
          .thumbnailScale = kThumbnailScale,
          .slots = kSlots,
          .part = part,
          .worn = worn,
          .choice = choice};
}

using enum bride::FacePart;
// Row order is page order, two tools at a time, so x alternates between a left place near 220 and
// a right one near 510. The eleventh tool has the sixth page to itself and stands near the middle
// at 400. A new row shifts the pairs after it, and their x values must then be swapped over. Each
// choice pointer is also read by the face's restore table, so that row must name the same global
// and part.
constexpr std::array<kit::ItemCategory, kCategoryCount> kCategories{{
    category("MV_panel_tools_1.png", 213, "MV_panelItem_1_%d.png", 10, Hair, "MV_Hair%d.png",
             &WhichHairTouch),
    category("MV_panel_tools_2.png", 501, "MV_panelItem_2_%d.png", 8, NoseRing,
             "MV_NOSERING_SIDE_USE_%d.png", &WhichNoseRingTouch),
    category("MV_panel_tools_3.png", 245, "MV_panelItem_3_%d.png", 10, Blush, "MV_UseItem_2_%d.png",
             &WhichBlushTouch),
    category("MV_panel_tools_4.png", 508, "MV_panelItem_4_%d.png", 10, Earrings,
             "MV_EARRING_SIDE_USE_%d.png", &WhichEaringTouch),
    category("MV_panel_tools_5.png", 219, "MV_panelItem_5_%d.png", 10, Eyeballs,
             "MV_EYEBALL_SIDE_USE_%d.png", &WhichEyeBallTouch),
    category("MV_panel_tools_6.png", 504, "MV_panelItem_6_%d.png", 10, EyeLashes,
             "MV_EYELASH_SIDE_USE_%d.png", &WhichEyeLashTouch),
    category("MV_panel_tools_7.png", 221, "MV_panelItem_7_%d.png", 10, EyeShadow,
             "MV_EYESHADOW_SIDE_USE_%d.png", &WhichEyeShadowTouch),
    category("MV_panel_tools_8.png", 527, "MV_panelItem_8_%d.png", 10, Lipstick,
             "MV_LIPSTICK_SIDE_USE_%d.png", &WhichLipstickTouch),
    category("MV_panel_tools_9.png", 221, "MV_panelItem_9_%d.png", 10, Necklace,
             "MV_NACKLASH_SIDE_USE_%d.png", &WhichNecklaceTouch),
    category("MV_panel_tools_10.png", 527, "MV_panelItem_10_%d.png", 10, Bindi,
             "MV_BINDI_SIDE_USE_%d.png", &WhichBindiTouch),
    category("MV_panel_tools_11.png", 400, "MV_panelItem_11_%d.png", 10, Jewellery,
             "MV_JWELLERY_SIDE_USE_%d.png", &WhichJewelleryTouch),
}};
}  // namespace

// Gives out the same table that panelConfig passes to the panel, so category numbers mean the same
// to whoever uses either.
std::span<const kit::ItemCategory> categories() {
  return kCategories;
}

// Built on each call because the margin is a runtime value. It shifts the whole tool strip down:
// with a margin of 30 the tools' feet drop from y 100 to 70. One arrow picture serves both paging
// directions, mirrored for going back, while the side panel's arrows are turned a quarter circle.
// The strip's z of 4 keeps it above the side panel at 1.
kit::ItemPanelConfig panelConfig(float margin) {
  return {
      .categories = kCategories,
      .stripZ = 4,
      .stripAt = {0, -margin},
      .tray = {.picture = "MD_Panel.png", .at = {384, 0}, .anchor = kFootAnchor},
      .nextTools = {.picture = "Panel_Next.png", .at = {718, 210}},
      .previousTools = {.picture = "Panel_Next.png", .at = {49, 210}, .flipX = true},
      .toolsPerPage = 2,
      .sideZ = 1,
      .awayAt = {1300, 0},
      .sideTray = {.picture = "SidePanel.png", .at = {678, 635}},
      .lowerArrow = {.picture = "setting_next.png", .at = {704, 325}, .rotation = 90},
      .upperArrow = {.picture = "setting_next.png", .at = {704, 970}, .rotation = -90},
      // The side panel stays in once it has come.
      .closeButton = {},
  };
}

}  // namespace makeup
