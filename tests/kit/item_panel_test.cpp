// The item panel and the dresser on a plain layer: three categories, two tools a page, and
// side-panel pages of three slots (two for the third category).
#include "scenes/kit/item_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/layer.h"
#include "scenes/kit/dresser.h"
#include "tests/harness/harness.h"

namespace {

using eng::Vec2;
using kit::PanelTap;

// These stand at file scope because the constexpr category table holds their addresses. All tests
// share them, so the Panel constructor sets them back to 0, which means no choice made.
int firstChoice = 0, secondChoice = 0;

constexpr std::array<Vec2, 3> kThreeSlots{{{600, 700}, {600, 500}, {600, 300}}};
constexpr std::array<Vec2, 2> kTwoSlots{{{600, 650}, {600, 400}}};
// Categories are numbered from 1 in calls, so the first row is category 1. The rows differ on
// purpose: part indexes are not in category order, only the second limits its items to eight, and
// the third keeps no choice. Tools 1 and 3 share a position because they stand on different tool
// pages.
constexpr std::array<kit::ItemCategory, 3> kCategories{{
    {.tool = {.picture = "tool.png", .at = {100, 100}},
     .toolScale = 1.1f,
     .thumbnail = "thumb%d.png",
     .slots = kThreeSlots,
     .part = 1,
     .worn = "worn%d.png",
     .choice = &firstChoice},
    {.tool = {.picture = "tool.png", .at = {300, 100}},
     .thumbnail = "thumb%d.png",
     .items = 8,
     .slots = kThreeSlots,
     .part = 0,
     .worn = "worn%d.png",
     .choice = &secondChoice},
    {.tool = {.picture = "tool.png", .at = {100, 100}},
     .toolScale = 0.8f,
     .thumbnail = "thumb%d.png",
     .thumbnailScale = 0.3f,
     .slots = kTwoSlots,
     .part = 2,
     .worn = "worn%d.png"},
}};

constexpr Vec2 kNext{700, 100}, kPrevious{30, 100}, kLower{700, 150}, kUpper{700, 900},
    kClose{500, 900};

kit::ItemPanelConfig config() {
  return {.categories = kCategories,
          .stripZ = 4,
          .tray = {.picture = "tray.png", .at = {384, 0}, .anchor = {0.5f, 0}},
          .nextTools = {.picture = "arrow.png", .at = kNext},
          .previousTools = {.picture = "arrow.png", .at = kPrevious, .flipX = true},
          .toolsPerPage = 2,
          .sideZ = 1,
          .sideTray = {.picture = "tray.png", .at = {600, 500}},
          .lowerArrow = {.picture = "arrow.png", .at = kLower, .rotation = 90},
          .upperArrow = {.picture = "arrow.png", .at = kUpper, .rotation = -90},
          .closeButton = {.picture = "arrow.png", .at = kClose}};
}

// Builds a running scene with both panels on one layer. Members are made in order: the harness
// resets the engine before the scene exists, and holds is ready before the panel gets the callback
// that appends to it. That callback records how long the panel asks for touches to be held, and
// blocks nothing itself.
struct Panel {
  testkit::Harness h;
  std::shared_ptr<eng::Scene> scene = eng::Scene::create();
  eng::Layer* layer = scene->addChild(eng::Layer::create());
  std::vector<float> holds;
  kit::ItemPanel panel{config(), [this](float s) { holds.push_back(s); }};

  Panel() {
    // The pictures are registered before the panels that name them are created, so their sprites
    // have sizes to be hit by.
    auto& assets = eng::engine().assets();
    assets.addPicture("tool.png", eng::blankPicture(120, 80));
    assets.addPicture("tray.png", eng::blankPicture(200, 200));
    assets.addPicture("arrow.png", eng::blankPicture(40, 40));
    for (int n = 1; n <= 10; ++n) {
      assets.addPicture("thumb" + std::to_string(n) + ".png", eng::blankPicture(100, 100));
      assets.addPicture("worn" + std::to_string(n) + ".png", eng::blankPicture(50, 50));
    }
    panel.CreateBottomPanel(*layer);
    panel.CreateSidePanel(*layer);
    eng::engine().runScene(scene);
    firstChoice = secondChoice = 0;
  }
  // Returns what the touch meant, then runs one frame so that the actions it started get going.
  // That frame adds to any wait that follows.
  PanelTap tap(Vec2 p) {
    const PanelTap t = panel.touch(p);
    h.frames(1);
    return t;
  }
  // Opens the category and lets its panel and thumbnails settle.
  void open(int category) {
    // The tap lands where the tool stands, so the tool has to be on the current tool page;
    // category 3 needs a page turn first.
    tap(panel.tool(category)->position());
    h.wait(1.2f);
  }
  std::vector<int> grownItems(int category) const {
    std::vector<int> items;
    // Slots without a thumbnail are skipped. Any scale above 0 counts, so a thumbnail still
    // growing or shrinking is listed too; let the panel settle before calling.
    for (int n = 1; n <= kit::kItemSlots; ++n)
      if (const eng::Sprite* t = panel.thumbnail(category, n); t && t->scale() > 0)
        items.push_back(n);
    return items;
  }
  int effects(const std::string& name) {
    return int(std::ranges::count(h.audio().effectNames(), name));
  }
};

TEST(ItemPanel, PagesTheToolsWithArrowsThatDimAtTheEnds) {
  Panel s;
  kit::ItemPanel& p = s.panel;
  // Tools start at scale 1 whatever their own scale is. Tool 1 reaches its 1.1 only when a page
  // turn grows it again, as the end of this test shows.
  EXPECT_EQ(p.tool(1)->scale(), 1);
  EXPECT_EQ(p.tool(2)->scale(), 1);
  EXPECT_EQ(p.tool(3)->scale(), 0);
  EXPECT_EQ(p.previousTools()->opacity(), 150);
  EXPECT_EQ(s.tap(kPrevious).kind, PanelTap::None) << "a dimmed arrow does nothing";

  EXPECT_EQ(s.tap(kNext).kind, PanelTap::ToolPage);
  s.h.wait(0.5f);
  EXPECT_EQ(p.toolPages().page, 1);
  EXPECT_EQ(p.tool(1)->scale(), 0);
  EXPECT_FLOAT_EQ(p.tool(3)->scale(), 0.8f) << "a tool grows to its own scale";
  EXPECT_EQ(p.nextTools()->opacity(), 150);
  EXPECT_EQ(p.previousTools()->opacity(), 255);
  EXPECT_EQ(s.tap(kNext).kind, PanelTap::None);
  EXPECT_EQ(p.toolPages().page, 1);

  s.tap(kPrevious);
  s.h.wait(0.5f);
  EXPECT_FLOAT_EQ(p.tool(1)->scale(), 1.1f);
  EXPECT_EQ(p.tool(3)->scale(), 0);
}

TEST(ItemPanel, TheFirstToolTapSlidesTheSidePanelInWithTouchesHeld) {
  Panel s;
  kit::ItemPanel& p = s.panel;
  EXPECT_EQ(s.tap(kUpper).kind, PanelTap::None) << "the arrows wait outside the screen";
  EXPECT_EQ(p.sidePanel()->position(), (Vec2{1300, 0}));

  EXPECT_EQ(s.tap({300, 100}).kind, PanelTap::Tool);
  EXPECT_EQ(p.category(), 2);
  // The slide asks for a single hold of one second. The panel counts as open only after the slide
  // has ended, hence the wait of 1.1 s before the next check.
  EXPECT_EQ(s.holds, (std::vector<float>{1.0f}));
  EXPECT_FALSE(p.sideOpen());
  s.h.wait(1.1f);
  EXPECT_TRUE(p.sideOpen());
  EXPECT_EQ(s.effects("object in.mp3"), 1);
  EXPECT_EQ(s.grownItems(2), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s.grownItems(1), std::vector<int>{});

  // Moves category 2 to its second page, so that the switch to category 1 can be seen to start
  // from page 0.
  s.tap(kLower);
  s.h.wait(1);
  EXPECT_EQ(p.itemPages().page, 1);
  s.tap({100, 100});
  EXPECT_EQ(p.category(), 1);
  EXPECT_EQ(p.itemPages().page, 0) << "a tool opens its category on the first page";
  EXPECT_EQ(s.holds.size(), 1u) << "no hold once the panel stands in place";
  s.h.wait(1);
  EXPECT_EQ(s.grownItems(2), std::vector<int>{});
  EXPECT_FLOAT_EQ(p.thumbnail(1, 1)->scale(), 1);
}

struct ItemPage {
  int category, page;
  std::vector<int> shown;
  bool lowerUsable;
};

class ItemPages : public testing::TestWithParam<ItemPage> {};

// Every category pages through ten slots: eight items leave the last page empty.
TEST_P(ItemPages, ShowTheirItemsAndDimTheLowerArrowOnTheLastPage) {
  const ItemPage& c = GetParam();
  Panel s;
  // With two tools a page, the third tool is on the second page and cannot be tapped until the
  // arrow has been used.
  if (c.category == 3) {
    s.tap(kNext);
    s.h.wait(0.5f);
  }
  s.open(c.category);
  for (int i = 0; i < c.page; ++i) {
    EXPECT_EQ(s.tap(kLower).kind, PanelTap::ItemPage);
    s.h.wait(1);
  }
  EXPECT_EQ(s.grownItems(c.category), c.shown);
  // Full opacity stands for a usable arrow; the tap below confirms that a dimmed one is really
  // refused.
  EXPECT_EQ(s.panel.lowerArrow()->opacity() == 255, c.lowerUsable);
  EXPECT_EQ(s.panel.upperArrow()->opacity() == 255, c.page > 0);
  if (!c.lowerUsable) {
    EXPECT_EQ(s.tap(kLower).kind, PanelTap::None);
  }
}

// Ten slots by threes make pages 0 to 3, the last holding only slot 10; by twos they make pages 0
// to 4. Category 2 can therefore still go down from page 2, which shows items 7 and 8, to an empty
// page 3.
INSTANTIATE_TEST_SUITE_P(Pages, ItemPages,
                         testing::Values(ItemPage{1, 0, {1, 2, 3}, true},
                                         ItemPage{1, 3, {10}, false}, ItemPage{2, 2, {7, 8}, true},
                                         ItemPage{2, 3, {}, false},
                                         ItemPage{3, 4, {9, 10}, false}));

TEST(ItemPanel, AThumbnailIsChosenOnlyOnceItHasGrown) {
  Panel s;
  s.tap({100, 100});
  s.h.wait(1.05f);
  s.tap(kLower);  // the next page starts growing
  s.h.wait(0.3f);
  // The top slot of page 1 holds item 1 * 3 + 1 = 4. This touch comes 19 frames after the page
  // turn and is refused; the next comes at frame 56 and is taken.
  EXPECT_EQ(s.tap({600, 700}).kind, PanelTap::None) << "item 4 is still growing";
  s.h.wait(0.6f);
  const PanelTap t = s.tap({600, 700});
  EXPECT_EQ(t.kind, PanelTap::Item);
  EXPECT_EQ(t.category, 1);
  EXPECT_EQ(t.item, 4);
  EXPECT_EQ(s.panel.selectedItem(), 4);
}

TEST(ItemPanel, CloseSendsTheSidePanelOutAndAToolBringsItBack) {
  Panel s;
  s.open(1);
  EXPECT_EQ(s.tap(kClose).kind, PanelTap::Closed);
  s.h.wait(0.6f);
  EXPECT_EQ(s.panel.sidePanel()->position(), (Vec2{1300, 0}));
  EXPECT_EQ(s.tap({600, 700}).kind, PanelTap::None) << "nothing is chosen off screen";
  s.open(2);
  EXPECT_TRUE(s.panel.sideOpen());
  // Sliding in again asks for a second hold, unlike switching category while the panel is in
  // place.
  EXPECT_EQ(s.holds.size(), 2u);
}

TEST(Dresser, WearsItemsKeepsChoicesAndCountsEachCategoryOnce) {
  Panel s;
  std::array<kit::FigurePart, 3> parts{{{.picture = "worn1.png", .at = {10, 10}},
                                        {.picture = "worn1.png", .at = {20, 20}, .shown = false},
                                        {.picture = "worn1.png", .at = {30, 30}, .z = 2}}};
  kit::Dresser d;
  // Panel is used here for its layer, its registered pictures and the zeroed choices; the side
  // panel itself plays no part.
  d.dress(kCategories, kit::addFigureParts(*s.layer, parts));
  EXPECT_FALSE(d.part(1)->visible());

  // Category 1 dresses part 1, which started hidden, so applying an item has to show the part as
  // well as change its picture.
  EXPECT_TRUE(d.apply(1, 4));
  EXPECT_TRUE(d.part(1)->visible());
  EXPECT_EQ(d.part(1)->pictureName(), "worn4.png");
  EXPECT_EQ(firstChoice, 4);
  EXPECT_FALSE(d.apply(1, 7)) << "the same category counts once";
  EXPECT_EQ(firstChoice, 7);
  // False is also the answer for a repeat, so the choice tells them apart: a repeat stores its
  // item, while a refused item leaves 0.
  EXPECT_FALSE(d.apply(2, 9)) << "category 2 has eight items";
  EXPECT_EQ(secondChoice, 0);
  // Category 3 has no choice to store into, yet it still counts as applied.
  EXPECT_TRUE(d.apply(3, 2));
  EXPECT_EQ(d.appliedCount(), 2);
  EXPECT_FALSE(d.allApplied());
  EXPECT_TRUE(d.apply(2, 8));
  EXPECT_TRUE(d.allApplied());
}

TEST(Dresser, RestoresKeptChoicesOnlyAndMarksNothing) {
  Panel s;
  std::array<kit::FigurePart, 2> parts{{{.picture = "worn1.png", .at = {10, 10}, .shown = false},
                                        {.picture = "worn1.png", .at = {20, 20}, .shown = false}}};
  kit::Dresser d;
  d.dress(kCategories, kit::addFigureParts(*s.layer, parts));
  // Set after Panel is built, because its constructor zeroes both choices.
  firstChoice = 6;
  const std::array<kit::Restore, 2> rows{
      {{&firstChoice, 0, "worn%d.png"}, {&secondChoice, 1, "worn%d.png"}}};
  // Each row names its own part, so firstChoice goes to part 0 here although category 1 dresses
  // part 1. The restore works on the parts directly and never passes through apply, which is why
  // the applied count stays 0.
  kit::restoreChoices(d.parts(), rows);
  EXPECT_TRUE(d.part(0)->visible());
  EXPECT_EQ(d.part(0)->pictureName(), "worn6.png");
  EXPECT_FALSE(d.part(1)->visible()) << "a choice never made leaves the start picture";
  EXPECT_EQ(d.appliedCount(), 0);
}

}  // namespace
