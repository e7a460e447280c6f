// Stage 4, the wedding stage: three tools in a bottom panel, one for each part of the stage
// (canopy, platform with the couple's sofa, backdrop); every tap on a tool shows the next design
// of its part. Once all three parts have been chosen the settings panel opens and the stage
// celebrates; the tools go on working.
#pragma once

#include "app/scene_base.h"
#include "engine/sprite.h"
#include "scenes/kit/design_picker.h"
#include "scenes/kit/stage_end.h"

class StageDecoration final : public Screen<StageDecoration, ListenerGated> {
 public:
  static constexpr int kParts = 3;

  StageDecoration();

  // --- the stage, for tests and the state dump
  // The tools (buttons) and the parts they change, with the design each part shows.
  const kit::DesignPicker& picker() const { return picker_; }
  eng::Node* background() const { return guardNode; }
  SettingPanel* panel() const { return settingPanel; }
  int selected() const { return selected_; }
  bool finished() const { return end_.done(); }

 private:
  void build() override;
  void CreateStageDecoration();
  void CreateBottomPanel();
  bool touchBegan(const eng::Touch&) override;

  kit::DesignPicker picker_;
  kit::StageEnd end_;
  int selected_ = 0;
};
