/*
 * Shows a picture with a filling bar, then moves on to the main menu by a timer set in build. The
 * settings panel also lays it over a running stage, where whichLevel is not 0 and the timer
 * changes nothing.
 */
#include "menus/splash_screen.h"

#include "app/effects.h"
#include "app/game_state.h"
#include "app/navigation.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/progress.h"

namespace {
constexpr float kIconScale = 0.8f;
constexpr float kIconY = 712;
constexpr float kBarY = 200;
constexpr float kFillSeconds = 2.5f;
// Leaves the full bar in view for 0.8 s after its 2.5 s fill.
constexpr float kLeaveAfter = 3.3f;
}  // namespace

// The splash squeezes itself whatever the wide-layout flag says.
SplashScreen::SplashScreen() : Screen({.name = "SplashScreen", .wideLayout = false}) {}

void SplashScreen::build() {
  const eng::Vec2 centre = screenCentre();
  setScaleY(kWideSqueeze);
  createSprite(this, "SPlash_Bg.jpg", centre);
  createSprite(this, "M_Icon.png", {centre.x, kIconY})->setScale(kIconScale);

  frame_ = createSprite(this, "M_P1.png", {centre.x, kBarY});
  const eng::Size frame = frame_->contentSize();
  auto bar = eng::Progress::create("M_P2.png", eng::ProgressType::Bar);
  bar->setMidpoint({0, 1});
  // Only the width changes, growing from the left edge set by the midpoint.
  bar->setBarChangeRate({1, 0});
  // The bar is the frame's child, so half the frame's size centres it.
  bar->setPosition({frame.width / 2, frame.height / 2});
  bar_ = frame_->addChild(std::move(bar));
  bar_->run(eng::act::progressFromTo(kFillSeconds, 0, 100));

  schedule("Replace", kLeaveAfter, [this] { Replace(); });
}

void SplashScreen::Replace() {
  if (whichLevel != 0) return;
  eng::engine().replaceScene(makeMainMenuScene());
}
