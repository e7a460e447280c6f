// The quit confirmation the main menu shows on the back key, over a sheet that dims the menu:
// no closes it, yes ends the game. The main menu adds it with tag 333 and removes it again on a
// second back key; while it is open the menu takes no touch.
#pragma once

#include "app/scene_base.h"
#include "engine/sprite.h"

class ExitPopup final : public Screen<ExitPopup, ListenerGated> {
 public:
  ExitPopup();

  eng::Sprite* panel() const { return panel_; }
  eng::Sprite* noButton() const { return no_; }
  eng::Sprite* yesButton() const { return yes_; }
  // The dark sheet that dims the menu behind the panel.
  eng::Sprite* dimSheet() const { return dimSheet_; }

 private:
  void build() override;
  bool touchBegan(const eng::Touch&) override;

  eng::Sprite* dimSheet_ = nullptr;
  eng::Sprite* panel_ = nullptr;
  eng::Sprite* no_ = nullptr;
  eng::Sprite* yes_ = nullptr;
};
