#include "scenes/mehndi/gajra_view.h"

#include <array>

#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "menus/setting_panel.h"

namespace {

using Kind = Gajra_View::Kind;

// Each kind sits on the back of the bride's head. From back to front: the gajra ring, the bun,
// the jewellery over it. Design 0 is her hair before any tap.
struct HairKind {
  kit::DesignRow design;
  eng::Vec2 at;
  int z;
  const char* button;
  eng::Vec2 buttonAt;
};
constexpr std::array<HairKind, Gajra_View::kKinds> kHair{{
    {.design = {"GV_Bun_Use_", 10},
     .at = {385, 584},
     .z = 2,
     .button = "GV_Thumb_1.png",
     .buttonAt = {180, 140}},
    {.design = {"GV_Gajra_Use_", 10},
     .at = {385, 589},
     .z = 1,
     .button = "GV_Thumb_2.png",
     .buttonAt = {398, 140}},
    {.design = {"GV_jwellery_Use_", 10},
     .at = {386, 592},
     .z = 3,
     .button = "GV_Thumb_3.png",
     .buttonAt = {618, 140}},
}};
// Made in this order, after the bride, so the gajra (at her z-order) draws over her.
constexpr std::array kMadeInOrder{Kind::Jewellery, Kind::Gajra, Kind::Bun};

constexpr float kBrideY = 397;
constexpr eng::Vec2 kTrayAt{384, 0};
constexpr eng::Vec2 kBurstAt{407, 674};
constexpr int kPanelZ = 10, kBrideZ = 1, kTrayZ = 4, kButtonZ = 4;

// The buttons pop in one after another once the stage has been seen for a second.
constexpr float kFirstPopIn = 1.0f, kPopInStagger = 0.25f, kPopInSeconds = 0.3f;
constexpr kit::DesignPicker::Press kPress{.dip = 0.9f};

}  // namespace

Gajra_View::Gajra_View()
    : Screen({.name = "Gajra_View", .back = BackKey::Leave, .logTouchEnds = true}),
      picker_(kit::designRowsOf(kHair), kPress) {}

void Gajra_View::build() {
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  createSprite(this, "GV_bg.png", screenCentre());
  bride_ = createSprite(this, "GV_Character.png", {screenCentre().x, kBrideY}, kBrideZ);
  for (Kind k : kMadeInOrder) {
    const HairKind& kind = kHair[k];
    picker_.setShown(
        k, createSprite(this, kit::designPicture(kind.design.prefix, 0), kind.at, kind.z));
  }
  createSprite(this, "MD_Panel.png", kTrayAt, kTrayZ);
  buildButtons();
}

void Gajra_View::buildButtons() {
  using namespace eng::act;
  for (int k = 0; k < kKinds; ++k) {
    eng::Sprite* button = createSprite(this, kHair[k].button, kHair[k].buttonAt, kButtonZ);
    button->setScale(0);
    button->run(sequence(delay(kFirstPopIn + kPopInStagger * float(k)),
                         call([] { PlaySound("Button_Scale.mp3"); }),
                         scaleTo(kPopInSeconds, 1.0f)));
    picker_.setButton(k, button);
  }
}

bool Gajra_View::touchBegan(const eng::Touch&) {
  const auto kind = picker_.buttonUnder(touchPoint);
  if (!kind) return true;
  Tap_Sound();
  activeKind_ = Kind(*kind);
  picker_.pick(*kind);
  rewardStep(this, kBurstAt);
  View_Done();
  return true;
}

// The last tap has had its own sparkle: the panel opens without a further burst.
void Gajra_View::View_Done() {
  if (picker_.allChosen()) end_.finish(*this, settingPanel, kit::EndStyle::PanelOnly);
}
