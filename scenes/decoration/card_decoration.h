// Stage 3, the invitation card: four thumbnails in a bottom panel, one for each part of the card
// (paper, pattern, border, floral band); every tap on a thumbnail shows the next of ten designs
// on its part. Once all four parts have been chosen the stage celebrates and the settings panel
// opens with its next button; the thumbnails go on working.
#pragma once

#include "app/scene_base.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "scenes/kit/design_picker.h"
#include "scenes/kit/stage_end.h"

class CardDecoration final : public Screen<CardDecoration, ListenerGated> {
 public:
  static constexpr int kParts = 4;

  CardDecoration();

  // --- the card, for tests and the state dump
  // The thumbnails (buttons) and the parts they change, with the design each part shows.
  const kit::DesignPicker& picker() const { return picker_; }
  eng::Label* names() const { return names_; }
  eng::Node* bottomPanel() const { return bottomPanel_; }
  eng::Node* background() const { return guardNode; }
  SettingPanel* panel() const { return settingPanel; }
  int selected() const { return selected_; }
  bool finished() const { return end_.done(); }

 private:
  void build() override;
  void CreateCardDecoration();
  void CreateBottomPanel();
  bool touchBegan(const eng::Touch&) override;

  kit::DesignPicker picker_;
  kit::StageEnd end_;
  eng::Label* names_ = nullptr;
  eng::Node* bottomPanel_ = nullptr;
  int selected_ = 0;
};
