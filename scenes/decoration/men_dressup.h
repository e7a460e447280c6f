// Stage 12, the groom's dress: the groom in the middle, a tool for each of his three outfit parts
// on the left, and a side panel that slides in from the right with the tapped part's ten pieces,
// three at a time. A piece dresses the groom; once all three parts have been changed the
// settings panel opens. The close button sends the side panel back out; the next tool tap
// brings it in again.
#pragma once

#include <optional>

#include "app/scene_base.h"
#include "engine/sprite.h"
#include "scenes/decoration/groom_figure.h"
#include "scenes/kit/dresser.h"
#include "scenes/kit/item_panel.h"
#include "scenes/kit/stage_end.h"

class MenDressup final : public Screen<MenDressup, ListenerGated> {
 public:
  MenDressup();

  void CreateBottomPanel();
  void CreateSidePanel();
  // Dresses the groom in the panel's selected piece of its category and checks whether the
  // stage is done.
  void ChangeCharacterItem();

  // --- the stage's state, for tests and the state dump
  const kit::ItemPanel& itemPanel() const { return *panel_; }
  const kit::Dresser& dresser() const { return dresser_; }
  eng::Sprite* part(groom::Part p) const { return dresser_.part(p); }
  eng::Node* groomNode() const { return groom_; }
  eng::Sprite* background() const { return background_; }
  bool finished() const { return end_.done(); }
  SettingPanel* panel() const { return settingPanel; }

 private:
  void build() override;
  bool touchBegan(const eng::Touch&) override;

  std::optional<kit::ItemPanel> panel_;
  kit::Dresser dresser_;
  kit::StageEnd end_;
  eng::Sprite* background_ = nullptr;
  eng::Node* groom_ = nullptr;
};
