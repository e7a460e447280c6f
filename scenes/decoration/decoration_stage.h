// A decoration stage: a background, parts drawn over one another and a bottom panel of buttons,
// one per part; each tap on a button shows the next design of its part, and once every part has
// been chosen the stage ends and the settings panel opens. The buttons go on working after it.
//
// The stage is written once; the invitation card and the wedding stage are two configurations:
//   class CardDecoration final : public Screen<CardDecoration, DecorationStage> {…};
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "app/scene_base.h"
#include "engine/sprite.h"
#include "scenes/kit/design_picker.h"
#include "scenes/kit/stage_end.h"

namespace decoration {

// One part and the button that changes it.
struct Part {
  kit::DesignRow design;
  int atStart;  // the design its sprite shows at build
  float x;
  float y;
  bool pushedUp;  // hangs from the top edge: the wide-layout margin pushes it up
  int z;
  std::uint8_t opacity;  // once chosen
  const char* button;
  float buttonX;
};

struct Config {
  const char* name;
  const char* background;
  std::span<const Part> parts;
  // The part seen from the start, one step short of the full opacity its first tap gives it.
  std::size_t shownAtStart;
  // The buttons stand on their lower edge, pushed below the bottom by the wide-layout margin.
  float buttonY;
  // Where a chosen part sparkles; none: at the part itself.
  std::optional<eng::Vec2> burstAt;
  kit::EndStyle end;
};

}  // namespace decoration

class DecorationStage : public ListenerGated {
 public:
  // --- the stage, for tests and the state dump
  // The buttons and the parts they change, with the design each part shows.
  const kit::DesignPicker& picker() const { return picker_; }
  eng::Node* background() const { return guardNode; }
  SettingPanel* panel() const { return settingPanel; }
  // The part whose button was tapped last.
  int selected() const { return selected_; }
  bool finished() const { return end_.done(); }

 protected:
  explicit DecorationStage(const decoration::Config& config);
  // What the stage adds over its parts, once they stand.
  virtual void decorate() {}

 private:
  void build() override;
  void createParts();
  void CreateBottomPanel();
  bool touchBegan(const eng::Touch&) override;

  const decoration::Config& config_;
  kit::DesignPicker picker_;
  kit::StageEnd end_;
  eng::Node* bottomPanel_ = nullptr;
  int selected_ = 0;
};
