/*
 * Runs the bride's dress-up by joining three helpers: the item panel turns touches into a category
 * and an item, the dresser puts that item on the matching sprite, and the stage end opens the
 * settings panel. build creates the panel and the figure before it restores her earlier choices. A
 * tap then goes from touchBegan through chooseItem to ChangeCharacterItem, which also checks for
 * the end.
 */
#include "scenes/decoration/dressup_view.h"

#include <array>

#include "app/choice_globals.h"
#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "menus/setting_panel.h"

namespace {
using eng::Vec2;

constexpr int kPanelZ = 10, kCharacterZ = 0;
constexpr float kRegisterAfter = 2.0f;
// Lowers the whole figure by 70; face, body and dress move together because they all hang from
// this frame.
constexpr Vec2 kCharacterAt{0, -70};

// Items 1, 4, 7 and 10 in the top slot; the dresses are shown two at a time.
constexpr std::array<Vec2, 3> kSlots{{{680, 710}, {680, 510}, {680, 310}}};
// With two slots, dresses 1, 3 and 5 come in the upper one and 2, 4 and 6 in the lower.
constexpr std::array<Vec2, 2> kDressSlots{{{680, 660}, {680, 410}}};

// Tools of the first page grow back to 0.8 after paging, those of the second to 1.
constexpr float kFirstPageTools = 0.8f;
// The side panel shows the dresses themselves, shrunk.
constexpr float kDressThumbnail = 0.3f, kDressPressed = 0.2f, kDressPressSeconds = 0.1f;

using enum bride::FacePart;
// Row order carries meaning. With three tools to a page, the first three rows form page one and
// the last three page two, which is why the y positions start over at the fourth row and only the
// first three set toolScale. Categories count from 1, so the dress in the second row is
// kDressCategory; moving it means changing that constant. The choice pointers are the globals the
// restore tables read too, which lets a look carry over between scenes.
constexpr std::array<kit::ItemCategory, 6> kCategories{{
    {.tool = {.picture = "MV_panel_tools_1.png", .at = {105, 707}},
     .toolScale = kFirstPageTools,
     .thumbnail = "MV_panelItem_1_%d.png",
     .slots = kSlots,
     .part = Hair,
     .worn = "MV_Hair%d.png",
     .choice = &WhichHairTouch},
    {.tool = {.picture = "DV_Panel_item_2.png", .at = {105, 544}},
     .toolScale = kFirstPageTools,
     .thumbnail = "DV_BRIDE_DRESS_USE_%d.png",
     .thumbnailScale = kDressThumbnail,
     .slots = kDressSlots,
     .part = bride::kDress,
     .worn = "DV_BRIDE_DRESS_USE_%d.png",
     .choice = &WhichDressTouch},
    {.tool = {.picture = "MV_panel_tools_9.png", .at = {105, 337}},
     .toolScale = kFirstPageTools,
     .thumbnail = "MV_panelItem_9_%d.png",
     .slots = kSlots,
     .part = Necklace,
     .worn = "MV_NACKLASH_SIDE_USE_%d.png",
     .choice = &WhichNecklaceTouch},
    {.tool = {.picture = "MV_panel_tools_4.png", .at = {105, 737}},
     .thumbnail = "MV_panelItem_4_%d.png",
     .slots = kSlots,
     .part = Earrings,
     .worn = "MV_EARRING_SIDE_USE_%d.png",
     .choice = &WhichEaringTouch},
    {.tool = {.picture = "MV_panel_tools_10.png", .at = {105, 524}},
     .thumbnail = "MV_panelItem_10_%d.png",
     .slots = kSlots,
     .part = Bindi,
     .worn = "MV_BINDI_SIDE_USE_%d.png",
     .choice = &WhichBindiTouch},
    {.tool = {.picture = "MV_panel_tools_2.png", .at = {105, 337}},
     .thumbnail = "MV_panelItem_2_%d.png",
     .items = 8,
     .slots = kSlots,
     .part = NoseRing,
     .worn = "MV_NOSERING_SIDE_USE_%d.png",
     .choice = &WhichNoseRingTouch},
}};

constexpr const char* kTray = "DV_Bottompanel.png";
constexpr const char* kArrow = "Panel_Next.png";

// Both panels stand upright: the tool strip on the left pages with a lower and an upper arrow.
const kit::ItemPanelConfig kPanels{
    .categories = kCategories,
    .tray = {.picture = kTray, .at = {106, 510}},
    .nextTools = {.picture = kArrow, .at = {101, 187}, .rotation = 90},
    .previousTools = {.picture = kArrow, .at = {101, 842}, .rotation = -90},
    .toolsPerPage = 3,
    .sideTray = {.picture = kTray, .at = {678, 510}},
    .lowerArrow = {.picture = kArrow, .at = {690, 187}, .rotation = 90},
    .upperArrow = {.picture = kArrow, .at = {690, 840}, .rotation = -90},
    .closeButton = {},
};
}  // namespace

DressupView::DressupView()
    : Screen({.name = "DressupView",
              .registerAfter = kRegisterAfter,
              .back = BackKey::GuardedCut,
              .logTouchEnds = true}) {}

// Like the makeup, the stage starts in silence.
void DressupView::build() {
  eng::engine().audio().stopAllEffects();
  // Created here rather than in the constructor, so itemPanel(), which dereferences the optional,
  // may be called only after build. The callback lets the panel hold off touches on this scene for
  // a number of seconds; capturing this is fine because the scene owns the panel.
  panel_.emplace(kPanels, [this](float seconds) { HoldTouchOFF(seconds); });
  background_ = createSprite(this, "DV_BRIDE_Bg.png", screenCentre());
  guardNode = background_;
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  CreateCharacter();
  CreateBottomPanel();
  CreateSidePanel();
  // Comes after CreateCharacter, which hands the dresser the sprites that are restored here.
  InitMaintain();
}

void DressupView::CreateCharacter() {
  bride_ = bride::addFullLength(*this, kCharacterAt, kCharacterZ);
  // The sprite list is in FacePart order with the dress last, matching the .part index in each
  // category row.
  dresser_.dress(kCategories, bride_.parts);
}

void DressupView::CreateBottomPanel() {
  panel_->CreateBottomPanel(*this);
}

void DressupView::CreateSidePanel() {
  panel_->CreateSidePanel(*this);
}

void DressupView::InitMaintain() {
  // Bypasses dresser_.apply, so a fully restored bride does not finish the stage by herself.
  bride::restoreLook(dresser_.parts());
}

bool DressupView::touchBegan(const eng::Touch&) {
  const kit::PanelTap tap = panel_->touch(touchPoint);
  // Other kinds of tap need nothing more from the scene; the touch is claimed either way.
  if (tap.kind == kit::PanelTap::Item) chooseItem(tap.category, tap.item);
  return true;
}

// A dress thumbnail stands at 0.3, so it dips and comes back instead of popping to 1.
void DressupView::chooseItem(int category, int item) {
  using namespace eng::act;
  TapButtonSound();
  eng::Sprite* thumbnail = panel_->thumbnail(category, item);
  // The dip goes from 0.3 to 0.2 and back in 0.2 seconds altogether.
  if (category == kDressCategory)
    thumbnail->run(sequence(scaleTo(kDressPressSeconds, kDressPressed),
                            scaleTo(kDressPressSeconds, kDressThumbnail)));
  else
    ScaleInOutEffectOnce(thumbnail);
  // Takes category and item from the panel, not from this method's arguments, so it relies on
  // panel_->touch having handled the tap first.
  ChangeCharacterItem();
}

void DressupView::ChangeCharacterItem() {
  dresser_.apply(panel_->category(), panel_->selectedItem());
  // Checked after every item, so the tap that fills the last open category is the one that ends
  // the stage.
  if (dresser_.allApplied()) end_.finish(*this, settingPanel);
}
