// Stage 11, the bride's dress: the bride full length with her made-up face, six category tools
// (hair, dress, necklace, earrings, bindi, nose ring) three at a time on the left, and a side
// panel that slides in from the right with the tapped category's thumbnails. A thumbnail puts
// its item on the bride; once every category has had one the settings panel opens. Her kept
// choices come back when she is shown, the makeup's included.
#pragma once

#include <optional>

#include "app/scene_base.h"
#include "engine/sprite.h"
#include "scenes/decoration/bride_figure.h"
#include "scenes/kit/dresser.h"
#include "scenes/kit/item_panel.h"
#include "scenes/kit/stage_end.h"

class DressupView final : public Screen<DressupView, ListenerGated> {
 public:
  // Categories the stage treats on their own.
  static constexpr int kDressCategory = 2;

  DressupView();

  void CreateCharacter();
  void CreateBottomPanel();
  void CreateSidePanel();
  // Puts the choices of the makeup and of earlier visits back on the bride.
  void InitMaintain();
  // Applies the panel's selected item of its category and checks whether the stage is done.
  void ChangeCharacterItem();

  // --- the stage's state, for tests and the state dump
  const kit::ItemPanel& itemPanel() const { return *panel_; }
  const kit::Dresser& dresser() const { return dresser_; }
  // A face part (bride::FacePart) or the dress (bride::kDress).
  eng::Sprite* part(int p) const { return dresser_.part(p); }
  const bride::FullLength& bride() const { return bride_; }
  eng::Sprite* background() const { return background_; }
  bool finished() const { return end_.done(); }
  SettingPanel* panel() const { return settingPanel; }

 private:
  void build() override;
  bool touchBegan(const eng::Touch&) override;
  void chooseItem(int category, int item);

  std::optional<kit::ItemPanel> panel_;
  kit::Dresser dresser_;
  kit::StageEnd end_;
  bride::FullLength bride_;
  eng::Sprite* background_ = nullptr;
};
