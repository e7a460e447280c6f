#include "menus/exit_popup.h"

#include <SDL.h>

#include <memory>

#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"

namespace {
constexpr float kCloseAfter = 0.2f;
// The sheet under the panel: dark and see-through, and wide enough to cover the window in
// either shape, whatever the menu's squeeze.
constexpr uint8_t kSheetOpacity = 150;
constexpr float kSheetSide = 4096;
constexpr int kSheetZ = -1;

// One white pixel, tinted and stretched into the sheet, so the dimming needs no picture file.
eng::PicturePtr whitePixel() {
  SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!pixel) return nullptr;
  SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
  return std::make_shared<eng::Picture>(pixel);
}
}  // namespace

ExitPopup::ExitPopup()
    : Screen({.name = "ExitPopup",
              .registerAfter = 0.1f,
              .back = BackKey::Ignored,  // the main menu's back key closes the popup
              .gate = TouchGate::GlobalDispatch}) {}

void ExitPopup::build() {
  dimSheet_ = addChild(eng::Sprite::create(whitePixel(), "dim sheet"), kSheetZ);
  dimSheet_->setPosition(screenCentre());
  dimSheet_->setScale(kSheetSide);
  dimSheet_->setColor(eng::kBlack);
  dimSheet_->setOpacity(kSheetOpacity);
  panel_ = createSprite(this, "Exit_Popup.png", screenCentre());
  no_ = createSprite(panel_, "Main_Exit_Popup_No.png", {147.5f, 51.69f});
  yes_ = createSprite(panel_, "Main_Exit_Popup_Yes.png", {367.1f, 51.69f});
}

// The menu beneath takes no touch while the popup is open (see MainScreen::touchBegan), so no
// only closes it.
bool ExitPopup::touchBegan(const eng::Touch&) {
  using namespace eng::act;
  const eng::Vec2 inPanel = panel_->toNodeSpace(toWorldSpace(touchPoint));
  if (no_->boundingBox().contains(inPanel)) {
    TapSound();
    run(sequence(delay(kCloseAfter), removeSelf()));
  } else if (yes_->boundingBox().contains(inPanel)) {
    TapSound();
    run(call([] {
      auto& e = eng::engine();
      e.store().flush();
      e.end();
    }));
  }
  return true;
}
