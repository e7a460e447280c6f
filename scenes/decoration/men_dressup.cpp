#include "scenes/decoration/men_dressup.h"

#include <array>
#include <span>

#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "menus/setting_panel.h"
#include "scenes/decoration/figure_frame.h"

namespace {
using eng::Vec2;

constexpr int kPanelZ = 10, kBurstZ = 10;
constexpr float kRegisterAfter = 2.0f;

// In landscape both trays stand 128 lower, on the middle of the shorter screen, and the side
// panel 256 further right; what stands on a tray moves with it, so nothing falls off the screen.
constexpr Vec2 kLandscapeStrip{0, -128};
constexpr Vec2 onSide(Vec2 portrait, bool landscape) {
  return landscape ? Vec2{portrait.x + 256, portrait.y - 128} : portrait;
}

// Items 1, 4, 7 and 10 in the top slot.
constexpr std::array<Vec2, 3> slotsFor(bool landscape) {
  return {{onSide({678, 718}, landscape), onSide({678, 533}, landscape),
           onSide({678, 343}, landscape)}};
}
constexpr auto kPortraitSlots = slotsFor(false);
constexpr auto kLandscapeSlots = slotsFor(true);

// Kurtas and turbans are their own thumbnails, shrunk; the trousers have thumbnails of their own.
constexpr std::array<kit::ItemCategory, 3> categoriesIn(std::span<const Vec2> slots) {
  return {{
      {.tool = {.picture = "MDV_Panel_item_1.png", .at = {78, 671}},
       .thumbnail = "MDV_Panel1_UI%d.png",
       .thumbnailScale = 0.2f,
       .slots = slots,
       .part = groom::Kurta,
       .worn = "MDV_Panel1_UI%d.png"},
      {.tool = {.picture = "MDV_Panel_item_2.png", .at = {78, 467}},
       .thumbnail = "MDV_Panel2_Thumb%d.png",
       .slots = slots,
       .part = groom::Trousers,
       .worn = "MDV_Panel2_UI%d.png"},
      {.tool = {.picture = "MDV_Panel_item_3.png", .at = {90, 319}},
       .thumbnail = "MDV_Panel3_UI%d.png",
       .thumbnailScale = 0.5f,
       .slots = slots,
       .part = groom::Turban,
       .worn = "MDV_Panel3_UI%d.png"},
  }};
}
constexpr auto kPortraitCategories = categoriesIn(kPortraitSlots);
constexpr auto kLandscapeCategories = categoriesIn(kLandscapeSlots);

constexpr const char* kTray = "DV_Bottompanel.png";
constexpr const char* kArrow = "setting_next.png";

// The three tools fit on one page, so the strip has no arrows.
kit::ItemPanelConfig panelConfig(bool landscape) {
  return {
      .categories = landscape ? std::span(kLandscapeCategories) : std::span(kPortraitCategories),
      .stripAt = landscape ? kLandscapeStrip : Vec2{0, 0},
      .tray = {.picture = kTray, .at = {81, 512}},
      .nextTools = {},
      .previousTools = {},
      .toolsPerPage = 3,
      .sideTray = {.picture = kTray, .at = onSide({677, 512}, landscape), .flipX = true},
      .lowerArrow = {.picture = kArrow, .at = onSide({678, 190}, landscape), .rotation = 90},
      .upperArrow = {.picture = kArrow, .at = onSide({678, 840}, landscape), .rotation = -90},
      .closeButton = {.picture = "setting_close.png", .at = onSide({589, 780}, landscape)},
  };
}

// A chosen piece flashes gold and back.
constexpr eng::Color3 kChosenTint{243, 180, 1};
constexpr float kTintSeconds = 0.5f;
}  // namespace

MenDressup::MenDressup()
    : Screen({.name = "MenDressup",
              .registerAfter = kRegisterAfter,
              .back = BackKey::GuardedFade,
              .logTouchEnds = true}) {}

void MenDressup::build() {
  panel_.emplace(panelConfig(isLandscape()), [this](float seconds) { HoldTouchOFF(seconds); });
  background_ = createSprite(this, "GV_bg.png", screenCentre());
  guardNode = background_;
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  groom_ = figure::addFrame(*this, {0, 0}, 0);
  dresser_.dress(panelConfig(isLandscape()).categories, groom::addGroom(*groom_));
  CreateBottomPanel();
  CreateSidePanel();
}

void MenDressup::CreateBottomPanel() {
  panel_->CreateBottomPanel(*this);
}

void MenDressup::CreateSidePanel() {
  panel_->CreateSidePanel(*this);
}

bool MenDressup::touchBegan(const eng::Touch&) {
  if (panel_->touch(touchPoint).kind == kit::PanelTap::Item) ChangeCharacterItem();
  return true;
}

void MenDressup::ChangeCharacterItem() {
  using namespace eng::act;
  const int category = panel_->category(), item = panel_->selectedItem();
  panel_->thumbnail(category, item)
      ->run(sequence(tintTo(kTintSeconds, kChosenTint), tintTo(kTintSeconds, eng::kWhite)));
  dresser_.apply(category, item);
  const eng::Sprite* worn = dresser_.part(kPortraitCategories[size_t(category - 1)].part);
  rewardStep(this, toNodeSpace(groom_->toWorldSpace(worn->position())), kBurstZ);
  if (dresser_.allApplied()) end_.finish(*this, settingPanel, kit::EndStyle::PanelThenBurst);
}
