// The main menu: the animated title, the play button to the level map, the sound switch, the
// share, rate and more-games buttons that reach the host, two twinkles, and the back key that
// opens and closes the exit popup.
#pragma once

#include "app/scene_base.h"
#include "engine/sprite.h"

class MainScreen final : public Screen<MainScreen, ListenerGated> {
 public:
  // The exit popup's tag among the menu's children.
  static constexpr int kExitPopupTag = 333;
  // Above everything else on the menu.
  static constexpr int kExitPopupZ = 1000;

  MainScreen();

  eng::Sprite* background() const { return background_; }
  eng::Sprite* title() const { return title_; }
  eng::Sprite* playButton() const { return play_; }
  eng::Sprite* soundButton() const { return sound_; }
  eng::Sprite* shareButton() const { return share_; }
  eng::Sprite* rateButton() const { return rate_; }
  eng::Sprite* moreGamesButton() const { return moreGames_; }

 private:
  void build() override;
  void touchCancelled(const eng::Touch&) override;
  bool touchBegan(const eng::Touch&) override;
  void touchEnded(const eng::Touch&) override;
  void backPressed() override;

  void animateTitle();
  void addTwinkle(eng::Vec2 at, float scaleX, float scaleY);
  void play();
  void sparkleTitle();
  void switchSound();
  // Busy for the given seconds: no menu touch is handled meanwhile.
  void holdMenu(float seconds);

  eng::Sprite* background_ = nullptr;
  eng::Sprite* title_ = nullptr;
  eng::Sprite* play_ = nullptr;
  eng::Sprite* sound_ = nullptr;
  eng::Sprite* share_ = nullptr;
  eng::Sprite* rate_ = nullptr;
  eng::Sprite* moreGames_ = nullptr;
};
