// The settings panel every stage embeds: a settings button in the top-left corner that folds
// out a row of replay, level-map, rewarded-video and next buttons. The next button stays
// hidden until the stage calls openSettingPanel; it then leads to the following stage.
//
//   settingPanel = addChild(SettingPanel::make(), 10);
//   …
//   settingPanel->openSettingPanel();  // the stage is finished
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/scene_base.h"
#include "engine/sprite.h"

class SettingPanel final : public Screen<SettingPanel, ListenerGated> {
 public:
  // How the buttons are laid out; the game uses one layout.
  enum orientation : std::int32_t {
    RowToTheRight = 2,  // a horizontal row growing to the right from the settings button
  };
  // The buttons in the order a tap tests them.
  enum Button { Toggle, Replay, LevelMap, Video, Next, kButtonCount };

  SettingPanel();

  // Places the buttons, all folded under the settings button.
  void createSettingPanel(orientation layout);
  // The stage is finished: the row folds out with the next button shown.
  void openSettingPanel();
  // Starts the scene of whichLevel through a 1 s fade; 15 or more plays the last stage again.
  void levelRedirect();

  eng::Sprite* button(Button b) const { return buttons_[b]; }
  bool isFoldedOut() const;
  orientation layout() const { return layout_; }
  eng::Vec2 foldOutPosition(Button b) const { return positions_[b]; }

 private:
  void build() override;
  bool touchBegan(const eng::Touch&) override;

  // The first shown button under the touch point, in tap order.
  std::optional<Button> hitButton() const;
  void foldOut();
  void foldIn();
  void replayStage();
  void openLevelMap();
  void watchVideo();
  void nextStage();
  void showWaitingOverlay();
  void removeWaitingOverlay();

  float yMargin_ = 0;
  orientation layout_ = RowToTheRight;
  std::array<eng::Sprite*, kButtonCount> buttons_{};
  std::array<eng::Vec2, kButtonCount> positions_{};
};
