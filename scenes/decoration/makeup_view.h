// Stage 10, the bride's makeup: the bride in the middle, eleven category tools two at a time on
// the bottom panel, and a side panel that slides in with the tapped category's thumbnails. A
// thumbnail puts its item on the bride; once every category has had an item the settings panel
// opens. The first hair item is unlocked by a rewarded video, once for good.
#pragma once

#include <optional>

#include "app/scene_base.h"
#include "engine/sprite.h"
#include "scenes/decoration/bride_look.h"
#include "scenes/kit/dresser.h"
#include "scenes/kit/item_panel.h"
#include "scenes/kit/stage_end.h"

class MakeupView final : public Screen<MakeupView, ListenerGated> {
 public:
  MakeupView();

  void CreateCharacter();
  void CreateBottomPanel();
  void CreateSidePanel();
  // Puts the choices of earlier visits back on the bride.
  void InitMaintain();
  // Applies the panel's selected item of its category and checks whether the stage is done.
  void ChangeCharacterItem();

  // --- the stage's state, for tests and the state dump
  const kit::ItemPanel& itemPanel() const { return *panel_; }
  const kit::Dresser& dresser() const { return dresser_; }
  eng::Sprite* part(bride::FacePart p) const { return dresser_.part(p); }
  eng::Sprite* background() const { return background_; }
  eng::Node* character() const { return character_; }
  // The lock on the first hair item, null once it is unlocked.
  eng::Sprite* videoBadge() const { return badge_; }
  bool finished() const { return end_.done(); }
  SettingPanel* panel() const { return settingPanel; }

 private:
  void build() override;
  bool touchBegan(const eng::Touch&) override;
  void chooseItem(int category, int item);
  void unlockFirstHair();

  std::optional<kit::ItemPanel> panel_;
  kit::Dresser dresser_;
  kit::StageEnd end_;
  eng::Sprite* background_ = nullptr;
  eng::Node* character_ = nullptr;
  eng::Sprite* badge_ = nullptr;
};
