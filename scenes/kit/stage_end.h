// The end of a stage: a phase burst, an appreciation sound and the settings panel folding out
// with its next button, exactly once however many times the last step is reached.
//
//   if (cycler_.allChosen()) end_.finish(*this, settingPanel);
#pragma once

#include "engine/node.h"

class SettingPanel;

namespace kit {

enum class EndStyle {
  BurstThenPanel,
  PanelThenBurst,
  // The panel alone: the last step has had its own reward.
  PanelOnly,
};

class StageEnd {
 public:
  // True on the call that ended the stage; later calls change nothing.
  bool finish(eng::Node& layer, SettingPanel* panel, EndStyle style = EndStyle::BurstThenPanel);
  bool done() const { return done_; }

 private:
  bool done_ = false;
};

}  // namespace kit
