// Stage 7, the hair flowers: the bride seen from behind, and three buttons at the bottom for her
// bun, her gajra and her hair jewellery. Every tap on a button puts the next of ten designs of
// that kind in her hair; once each kind has been chosen the settings panel opens, and the
// player may go on changing designs.
#pragma once

#include "app/scene_base.h"
#include "engine/sprite.h"
#include "scenes/kit/design_picker.h"
#include "scenes/kit/stage_end.h"

class Gajra_View final : public Screen<Gajra_View, DispatchGated> {
 public:
  // The kinds, in the order of their buttons.
  enum Kind { Bun, Gajra, Jewellery, kKinds };

  Gajra_View();

  // Opens the settings panel once every kind has been chosen.
  void View_Done() override;

  // --- the stage, for tests and the state dump
  eng::Sprite* button(Kind k) const { return picker_.button(k); }
  eng::Sprite* hair(Kind k) const { return picker_.shown(k); }
  eng::Sprite* bride() const { return bride_; }
  SettingPanel* panel() const { return settingPanel; }
  // The design a kind shows, 0 while its button was never tapped.
  int design(Kind k) const { return picker_.designs().design(k); }
  bool chosen(Kind k) const { return picker_.designs().chosen(k); }
  // The kind tapped last; the bun until a button is tapped.
  Kind activeKind() const { return activeKind_; }
  bool finished() const { return end_.done(); }

 private:
  void build() override;
  void buildButtons();
  bool touchBegan(const eng::Touch&) override;

  kit::DesignPicker picker_;
  kit::StageEnd end_;
  eng::Sprite* bride_ = nullptr;
  Kind activeKind_ = Bun;
};
