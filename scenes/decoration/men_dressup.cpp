#include "scenes/decoration/men_dressup.h"

#include <array>
#include <span>

#include "app/choice_globals.h"
#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "menus/setting_panel.h"
#include "scenes/decoration/figure_frame.h"

namespace {
using eng::Vec2;

constexpr int kPanelZ = 10, kBurstZ = 10;
constexpr float kRegisterAfter = 2.0f;
// Smaller than his full size and raised, so that his feet stand inside the bottom edge and the
// top of his turban stays clear of the settings row along the top edge.
constexpr float kGroomScale = 0.85f;
constexpr Vec2 kGroomAt{0, 45};

// Items 1, 4, 7 and 10 in the top slot.
constexpr std::array<Vec2, 3> kSlots{{{678, 718}, {678, 533}, {678, 343}}};

// Kurtas and turbans are their own thumbnails, shrunk; the trousers have thumbnails of their own.
constexpr std::array<kit::ItemCategory, 3> kCategories{{
    {.tool = {.picture = "MDV_Panel_item_1.png", .at = {78, 671}},
     .thumbnail = groom::kKurtaWorn,
     .thumbnailScale = 0.2f,
     .slots = kSlots,
     .part = groom::Kurta,
     .worn = groom::kKurtaWorn,
     .choice = &WhichKurtaTouch},
    {.tool = {.picture = "MDV_Panel_item_2.png", .at = {78, 467}},
     .thumbnail = "MDV_Panel2_Thumb%d.png",
     .slots = kSlots,
     .part = groom::Trousers,
     .worn = groom::kTrousersWorn,
     .choice = &WhichTrousersTouch},
    {.tool = {.picture = "MDV_Panel_item_3.png", .at = {90, 319}},
     .thumbnail = groom::kTurbanWorn,
     .thumbnailScale = 0.5f,
     .slots = kSlots,
     .part = groom::Turban,
     .worn = groom::kTurbanWorn,
     .choice = &WhichTurbanTouch},
}};

constexpr const char* kTray = "DV_Bottompanel.png";
constexpr const char* kArrow = "setting_next.png";

// The three tools fit on one page, so the strip has no arrows.
kit::ItemPanelConfig panelConfig() {
  return {
      .categories = kCategories,
      .stripAt = {0, 0},
      .tray = {.picture = kTray, .at = {81, 512}},
      .nextTools = {},
      .previousTools = {},
      .toolsPerPage = 3,
      .sideTray = {.picture = kTray, .at = {677, 512}, .flipX = true},
      .lowerArrow = {.picture = kArrow, .at = {678, 190}, .rotation = 90},
      .upperArrow = {.picture = kArrow, .at = {678, 840}, .rotation = -90},
      .closeButton = {.picture = "setting_close.png", .at = {589, 780}},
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
  panel_.emplace(panelConfig(), [this](float seconds) { HoldTouchOFF(seconds); });
  background_ = createSprite(this, "GV_bg.png", screenCentre());
  guardNode = background_;
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  groom_ = figure::addFrame(*this, kGroomAt, 0, kGroomScale);
  dresser_.dress(kCategories, groom::addGroom(*groom_));
  groom::restoreOutfit(dresser_.parts());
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
  const eng::Sprite* worn = dresser_.part(kCategories[size_t(category - 1)].part);
  rewardStep(this, toNodeSpace(groom_->toWorldSpace(worn->position())), kBurstZ);
  if (dresser_.allApplied()) end_.finish(*this, settingPanel, kit::EndStyle::PanelThenBurst);
}
