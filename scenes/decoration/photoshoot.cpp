#include "scenes/decoration/photoshoot.h"

#include "app/appearance.h"
#include "app/effects.h"
#include "app/screen_shape.h"
#include "menus/setting_panel.h"
#include "scenes/decoration/figure_frame.h"
#include "scenes/decoration/groom_figure.h"
#include "scenes/kit/numbered_picture.h"

namespace {
// The button stands over the couple, where the groom's sleeve would cover it.
constexpr int kPanelZ = 10, kFigureZ = 0, kButtonZ = 1;
constexpr float kRegisterAfter = 2.0f;
constexpr eng::Vec2 kButtonAt{708, 412};
// The couple side by side: the groom a little smaller and to the right, the bride in front;
// their feet stand on one line of the grass.
constexpr eng::Vec2 kGroomAt{170, 45}, kBrideAt{-180, -115};
constexpr float kGroomScale = 0.8f;
constexpr const char* kBackdrop = "PS_Bg_%d.png";
}  // namespace

Photoshoot::Photoshoot()
    : Screen({.name = "Photoshoot",
              .registerAfter = kRegisterAfter,
              .back = BackKey::UnguardedFade,
              .logTouchEnds = true}) {}

void Photoshoot::build() {
  backdrop_ = createSprite(this, kit::numberedPicture(kBackdrop, 0), screenCentre());
  settingPanel = addChild(SettingPanel::make(), kPanelZ);
  button_ = createSprite(this, "photoshoot next.png", kButtonAt, kButtonZ);
  createBoyCharacter();
  CreateCharacter();
  InitMaintain();
}

void Photoshoot::createBoyCharacter() {
  groom_ = figure::addFrame(*this, kGroomAt, kFigureZ, kGroomScale);
  groomParts_ = groom::addGroom(*groom_);
}

void Photoshoot::CreateCharacter() {
  bride_ = bride::addFullLength(*this, kBrideAt, kFigureZ);
}

void Photoshoot::InitMaintain() {
  bride::restoreLook(bride_.parts);
  groom::restoreOutfit(groomParts_);
}

bool Photoshoot::touchBegan(const eng::Touch&) {
  if (ui::touchable(*button_, touchPoint)) nextBackdrop();
  return true;
}

// The first tap ends the stage; every tap, the first too, shows the next backdrop.
void Photoshoot::nextBackdrop() {
  AppriciationSound(this);
  end_.finish(*this, settingPanel);
  const int number = cycler_.advance(0);
  TapButtonSound();
  ScaleInOutEffectOnce(button_);
  backdrop_->setPicture(kit::numberedPicture(kBackdrop, number));
}
