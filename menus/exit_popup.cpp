#include "menus/exit_popup.h"

#include "app/effects.h"
#include "app/screen_shape.h"
#include "engine/actions.h"
#include "engine/engine.h"

namespace {
constexpr float kCloseAfter = 0.2f;
}  // namespace

ExitPopup::ExitPopup()
    : Screen({.name = "ExitPopup",
              .registerAfter = 0.1f,
              .back = BackKey::Ignored,  // the main menu's back key closes the popup
              .gate = TouchGate::GlobalDispatch}) {}

void ExitPopup::build() {
  panel_ = createSprite(this, "Exit_Popup.png", screenCentre());
  no_ = createSprite(panel_, "Main_Exit_Popup_No.png", {147.5f, 51.69f});
  yes_ = createSprite(panel_, "Main_Exit_Popup_Yes.png", {367.1f, 51.69f});
}

// The touch is claimed but not swallowed, so the menu beneath sees it too.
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
