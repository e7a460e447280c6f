// The level map: a card per stage, one shown at a time, arrows to turn the pages, a home
// button back to the main menu, and a tap on the shown card to start its stage. Every stage
// can be played at any time; the map stores nothing.
#pragma once

#include <vector>

#include "app/pager.h"
#include "app/scene_base.h"
#include "engine/sprite.h"

class LevelScreen final : public Screen<LevelScreen, ListenerGated> {
 public:
  LevelScreen();

  // Shows the card of the current page and sets the arrows to match.
  void NextPreviousMethod();
  // Starts the scene of whichLevel through a 1 s fade; a stage without a scene stays here.
  void LevelRedirect();

  int page() const { return pages_.page; }
  int cardCount() const { return int(cards_.size()); }
  eng::Sprite* card(int index) const { return cards_[index]; }
  eng::Sprite* nextArrow() const { return next_; }
  eng::Sprite* previousArrow() const { return previous_; }
  eng::Sprite* homeButton() const { return home_; }

 private:
  void build() override;
  bool touchBegan(const eng::Touch&) override;
  void backPressed() override;

  // An arrow takes a tap only while it is active and not already popping.
  bool arrowTakesTap(const eng::Sprite* arrow) const;
  // Each arrow is active while there is a page its way.
  void showArrows();
  void turnPage(eng::Sprite* arrow, bool forward);
  void startStage(int index);

  std::vector<eng::Sprite*> cards_;
  eng::Sprite* next_ = nullptr;
  eng::Sprite* previous_ = nullptr;
  eng::Sprite* home_ = nullptr;
  // A card a page.
  ui::Pager pages_;
};
